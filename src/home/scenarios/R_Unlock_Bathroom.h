#pragma once
// The unlocking of the bathroom: the couple walks in, the room unlocks and each says a word about it.
#include "home/scenarios/RoomUnlockScenario.h"

class R_Unlock_Bathroom : public RoomUnlockScenario {
public:
    R_Unlock_Bathroom()
        : RoomUnlockScenario(RoomType::Bathroom,
                             "Finally, proper morning showers! This room is huge, we can even have a bath!",
                             "Yeah... This bathtub needs to go, though. We'll lose all water through these "
                             "holes before we get in.") {}

    static void Describe(engine::json::Members<R_Unlock_Bathroom>& m) { m.Inherit<RoomUnlockScenario>(); }
};
