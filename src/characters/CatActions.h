#pragma once
// Scripted moves of the home cat, shared by its zones and the home scenarios.
#include <functional>

#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/routines/Routine.h"

class CatController;

struct CatActions {
    // Walks the cat in a straight line to `point`, off the navigation mesh, at `speed` (the cat's own
    // speed for 0 or less), turning it smoothly towards where it goes; the walk state plays on the way
    // and an idle state once it is there, then `callback` (may be empty) runs. Run it on one of the
    // caller's components; it ends quietly if the cat is destroyed.
    static engine::Routine Move(engine::Ref<CatController> cat, engine::Vector3 point, float speed,
                                std::function<void()> callback);
};
