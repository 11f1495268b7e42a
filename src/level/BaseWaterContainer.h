#pragma once
// What every water container shares: its first spill makes the level's bystanders react to water
// (through the paint camera); later spills of the same container do not.
#include "platform/Component.h"

class BaseWaterContainer : public engine::Behaviour {
public:
    BaseWaterContainer() = default;
    // A copy (from a template) has not spilled yet.
    BaseWaterContainer(const BaseWaterContainer& other) : engine::Behaviour(other) {}

    bool HasSpilled() const { return _spilledFirstTime; }

protected:
    // Tells the paint camera on the first call only.
    void SpilledFirstTime();

private:
    bool _spilledFirstTime = false;
};
