#pragma once
// What level code uses of the gameplay camera, which lives with the characters above it: the engine
// camera that shows the level, what it follows (a goal may point it at its own target), and its move
// when a level is won. The camera derives from this class; Instance() finds it on first use and reads
// null while no camera exists.
#include "platform/Engine.h"
#include "platform/Ref.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

class GameplayCameraServices {
public:
    virtual ~GameplayCameraServices() = default;

    // The cached camera, else the first one found in the loaded scenes; null when there is none.
    static GameplayCameraServices* Instance() { return engine::CachedInstance(_instance); }

    // Null for a camera object set up without its engine camera.
    virtual engine::Camera* Camera() const = 0;
    // What the camera follows; null for nothing, and then it stands still.
    virtual engine::Transform* Target() const = 0;
    virtual void SetTarget(engine::Transform* target) = 0;
    virtual void OnCompleteScene() = 0;

private:
    inline static engine::Ref<GameplayCameraServices> _instance;
};
