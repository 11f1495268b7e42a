#pragma once
// What the interface needs of the gameplay camera: the engine camera that shows the 3D world, which
// world points are projected through to follow them on screen. The gameplay camera component
// implements it; helpers find it by type.
namespace engine {
class Camera;
}

class IGameplayCamera {
public:
    virtual ~IGameplayCamera() = default;
    virtual engine::Camera* Camera() const = 0;
};
