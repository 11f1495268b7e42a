#pragma once
// What every factory product offers: give itself back, have itself destroyed for good, and its
// scene object.
namespace engine {
class GameObject;
}

class IBaseFactoryProduct {
public:
    virtual ~IBaseFactoryProduct() = default;
    virtual void Destroy() = 0;
    virtual void Unload() = 0;
    virtual engine::GameObject* gameObject() const = 0;
};
