#pragma once
// Marks the root of a level scene; it has no fields and does nothing of its own.
#include "platform/Component.h"

class Level : public engine::Behaviour {
public:
    // Adds the scene "Level {number}" to the open scenes. The level session loads levels by the scene
    // names of the settings instead.
    static void Load(int number);
};
