#pragma once
// The garbage truck that ends the garbage level: a quarter of a second after the level is won it
// takes every body standing in its loading box (the hero and its visible body included), holds them
// still and drives off to its right, 10 m in 2 s. Bodies of the truck's own hierarchy stay as they are.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/physics/BoxCollider.h"
#include "platform/routines/Routine.h"

class GarbageTruck : public engine::Behaviour {
public:
    static constexpr float kLoadDelay = 0.25f;
    static constexpr float kDriveDistance = 10;
    static constexpr float kDriveTime = 2;

    GarbageTruck() = default;
    // A copy (from a template) has the authored loading box and listens for the win on its own.
    GarbageTruck(const GarbageTruck& other) : engine::Behaviour(other), _bounds(other._bounds) {}

    // Set in the scene: the loading box. Its centre offset and its object's scale are not applied.
    engine::Ref<engine::BoxCollider> _bounds;

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::json::Members<GarbageTruck>& m);
    static std::vector<std::string> RequiredReferences();

private:
    engine::Routine LoadAndDriveOff();
    void Load();

    engine::Subscription _sceneCompleted;
};
