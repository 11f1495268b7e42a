#pragma once
// The scripted walk of the hero or the girl along way points, without path finding: every frame the
// walker is given the way to its next point as its input direction, and its own movement turns and
// walks it there. Walkers move on the floor, so a point counts as reached on the ground plane,
// whatever its height. A walker that cannot get through (not there after three times the straight
// way's time plus 2 s) is put on the point, with a warning, and goes on from there.
//
// Whenever the walk ends, by itself or stopped by the runner, the walker gets the zero direction and,
// for a walk at a speed of its own, its own speed back.
#include <vector>

#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/routines/Routine.h"

class BaseCharacter;

class CharacterSteeringWalk {
public:
    // A point counts as reached within this squared distance on the ground plane.
    static constexpr float ReachSqrDistance = 0.2f;
    // A walker not at its point after this many times the straight way's time, plus the grace, is put
    // there.
    static constexpr float BlockedTimeFactor = 3;
    static constexpr float BlockedGraceSeconds = 2;

    // `speed` above 0 is the walk's speed, else the walker keeps its own. Ends at once without a walker.
    static engine::Routine Walk(engine::Ref<BaseCharacter> character, std::vector<engine::Vector3> points,
                                float speed);
};
