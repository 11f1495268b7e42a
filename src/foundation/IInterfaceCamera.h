#pragma once
// What world-to-interface conversions need of the interface camera: the engine camera that draws the
// screen canvases. The interface camera component implements it; helpers find it by type.
namespace engine {
class Camera;
}

class IInterfaceCamera {
public:
    virtual ~IInterfaceCamera() = default;
    virtual engine::Camera* Camera() const = 0;
};
