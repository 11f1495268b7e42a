#pragma once
// Marks the socket a level's cable runs from.
#include "platform/Component.h"
#include "platform/json/Members.h"

class PlugSource : public engine::Behaviour {
public:
    static void Describe(engine::json::Members<PlugSource>&) {}
};
