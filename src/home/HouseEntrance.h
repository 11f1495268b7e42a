#pragma once
// The trigger at the front door: a collider tagged as leaving the house raises OnEntered.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/json/Members.h"

namespace engine {
class Collider;
}

class HouseEntrance : public engine::Behaviour {
public:
    // Set in the scene: the collider tags that count as leaving the house.
    std::vector<std::string> _tags;

    engine::Event<> OnEntered;

    bool IsAgentValid(const engine::Collider* collider) const;

    void OnTriggerEnter(engine::Collider* other) override;

    static void Describe(engine::json::Members<HouseEntrance>& m);
};
