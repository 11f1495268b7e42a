#pragma once
// A trigger zone told apart by the tag of its scene object: the collect goal reads the tag of every
// zone, of either class. It counts exactly as a plain zone does.
#include "level/ObjectTriggerZone.h"

class TaggedTriggerZone : public ObjectTriggerZone {
public:
    static void Describe(engine::json::Members<TaggedTriggerZone>& m);
};
