#pragma once
// The hint timer of a floor-cleaning level: it never decides that the player needs a hint, so its
// bubble stays hidden.
#include "level/QuestHelper.h"

class WaterCleanQuestHelper : public QuestHelper {
public:
    static void Describe(engine::json::Members<WaterCleanQuestHelper>& m) { m.Inherit<QuestHelper>(); }
};
