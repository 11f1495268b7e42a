#pragma once
// The hint timer of a level whose goal takes objects of one type: it never decides that the player needs a
// hint, so its bubble stays hidden.
#include "level/QuestHelper.h"

class TypedObjectQuestHelper : public QuestHelper {
public:
    static void Describe(engine::json::Members<TypedObjectQuestHelper>& m) { m.Inherit<QuestHelper>(); }
};
