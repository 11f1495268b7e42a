#pragma once
// The scripted walk of the hero or the girl to one point, along the navigation mesh. With camera
// follow the camera follows the walker for the walk's duration and then gets back its follow flag and
// target. A walk stopped half-way (the runner ending the scene) leaves its walker standing where it is
// instead of walking on by itself, and the camera as it found it.
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/routines/Routine.h"

class BaseCharacter;
class ScenariosManager;

class CharacterNavigationWalk {
public:
    // A speed of 0 or less is the walker's own; ends at once without a walker or navigation.
    static engine::Routine Walk(ScenariosManager* runner, BaseCharacter* character, engine::Vector3 point,
                                float speed, bool cameraFollow);

private:
    static engine::Routine Run(engine::Ref<ScenariosManager> runner, engine::Ref<BaseCharacter> character,
                               engine::Vector3 point, float speed, bool cameraFollow);
};
