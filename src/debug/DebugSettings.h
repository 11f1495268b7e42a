#pragma once
// A placeholder for debug settings of the panel scene; it does nothing.
#include "platform/Component.h"
#include "platform/json/Members.h"

class DebugSettings : public engine::Behaviour {
public:
    static void Describe(engine::json::Members<DebugSettings>&) {}
};
