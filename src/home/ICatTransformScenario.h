#pragma once
// A scene that says where the cat stands when it starts. Asked of the template itself, which is
// never placed in the scene, so the answer is one of the template's own marks.
namespace engine {
class Transform;
}

class ICatTransformScenario {
public:
    virtual ~ICatTransformScenario() = default;
    // The mark whose position and rotation the cat takes; null when the template leaves it unset.
    virtual engine::Transform* GetCatTransform() const = 0;
};
