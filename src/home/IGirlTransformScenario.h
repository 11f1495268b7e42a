#pragma once
// A scene that says where the girl stands when it starts. Asked of the template itself, which is
// never placed in the scene, so the answer is one of the template's own marks.
namespace engine {
class Transform;
}

class IGirlTransformScenario {
public:
    virtual ~IGirlTransformScenario() = default;
    // The mark whose position and rotation the girl takes; null when the template leaves it unset.
    virtual engine::Transform* GetGirlTransform() const = 0;
};
