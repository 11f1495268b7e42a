#pragma once
// The unlocking of the kitchen: the couple walks in, the room unlocks and each says a word about it.
#include "home/scenarios/RoomUnlockScenario.h"

class R_Unlock_Kitchen : public RoomUnlockScenario {
public:
    R_Unlock_Kitchen()
        : RoomUnlockScenario(
              RoomType::Kitchen,
              "Big proper kitchen... Every darling's dream. Dreams come true! Can't wait to start cooking.",
              // The hero's line starts with a blank, as written.
              " I'd think twice before using this stove... Looks like it needs thorough fixing.") {}

    static void Describe(engine::json::Members<R_Unlock_Kitchen>& m) { m.Inherit<RoomUnlockScenario>(); }
};
