#pragma once
// The hint timer of a restroom level: it never decides that the player needs a hint, so its
// bubble stays hidden.
#include "level/QuestHelper.h"

class RestroomQuestHelper : public QuestHelper {
public:
    static void Describe(engine::json::Members<RestroomQuestHelper>& m) { m.Inherit<QuestHelper>(); }
};
