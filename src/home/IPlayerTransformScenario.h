#pragma once
// A scene that says where the hero stands when it starts. Asked of the template itself, which is
// never placed in the scene, so the answer is one of the template's own marks.
namespace engine {
class Transform;
}

class IPlayerTransformScenario {
public:
    virtual ~IPlayerTransformScenario() = default;
    // The mark whose position and rotation the hero takes; null when the template leaves it unset.
    virtual engine::Transform* GetPlayerTransform() const = 0;
};
