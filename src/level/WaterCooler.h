#pragma once
// The volume of a water cooler: a bottle (a body tagged "Cooler") taken out of it spills. Entering
// does nothing; only leaving starts the spill of the water container on that body or below it.
#include "platform/Component.h"

namespace engine {
class Collider;
}

class WaterCooler : public engine::Behaviour {
public:
    void OnTriggerExit(engine::Collider* other) override;
};
