#pragma once
// The unlocking of the bedroom: the couple walks in, the room unlocks and each says a word about it.
#include "home/scenarios/RoomUnlockScenario.h"

class R_Unlock_Bedroom : public RoomUnlockScenario {
public:
    R_Unlock_Bedroom()
        : RoomUnlockScenario(
              RoomType::Bedroom,
              "Fantastic! Now we have a full size bedroom! That's where all the magic happens.",
              "Great! But first we need to do it up. That sounds like a lot of work...") {}

    static void Describe(engine::json::Members<R_Unlock_Bedroom>& m) { m.Inherit<RoomUnlockScenario>(); }
};
