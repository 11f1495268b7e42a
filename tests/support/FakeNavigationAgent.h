#pragma once
// Someone the home's navigation can walk, without a body or an animator: it tells its own speed and
// writes down the walk animation calls in order ("move" for each frame of a walk, "stop" at its end).
#include <string>
#include <vector>

#include "characters/INavigationAgent.h"
#include "platform/Component.h"

class FakeNavigationAgent : public engine::Behaviour, public Home::Navigation::INavigationAgent {
public:
    float _defaultVelocity = 5;
    std::vector<std::string> calls;
    engine::Vector3 lastDirection;

    float DefaultVelocity() const override { return _defaultVelocity; }
    engine::GameObject* gameObject() const override { return Component::gameObject(); }
    using engine::Behaviour::GetComponent;
    void StopMoveAnimation() override { calls.push_back("stop"); }
    void PlayMoveAnimation(engine::Vector3 direction) override {
        lastDirection = direction;
        if (calls.empty() || calls.back() != "move") calls.push_back("move");
    }
    int Stops() const {
        int count = 0;
        for (const std::string& call : calls) count += call == "stop";
        return count;
    }
};
