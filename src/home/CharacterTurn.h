#pragma once
// Every scripted turn of the cast runs at one rate: the hero's, the girl's and the cat's turns all
// turn the character's own transform through the object turn of the scenes.
#include "platform/Quaternion.h"
#include "platform/Vector.h"
#include "platform/routines/Routine.h"

namespace engine {
class Component;
}

class ScenariosManager;

class CharacterTurn {
public:
    static constexpr float DegreesPerSecond = 300;

    // Turns the character to `rotation`, or to face `direction` (world up); ends at once without one.
    static engine::Routine Turn(ScenariosManager* runner, engine::Component* character,
                                engine::Quaternion rotation);
    static engine::Routine Turn(ScenariosManager* runner, engine::Component* character,
                                engine::Vector3 direction);
};
