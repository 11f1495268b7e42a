#pragma once
// The hint timer of a fire level: it never decides that the player needs a hint, so its
// bubble stays hidden.
#include "level/QuestHelper.h"

class FireQuestHelper : public QuestHelper {
public:
    static void Describe(engine::json::Members<FireQuestHelper>& m) { m.Inherit<QuestHelper>(); }
};
