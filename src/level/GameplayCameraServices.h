#pragma once
// What the level session uses of the gameplay camera, which lives with the characters above it: the
// camera's move when a level is won. The camera derives from this class and sets the instance when it
// is created; Instance() reads null while no camera exists.
#include "platform/Ref.h"

class GameplayCameraServices {
public:
    virtual ~GameplayCameraServices() = default;

    static GameplayCameraServices* Instance() { return _instance.get(); }

    virtual void OnCompleteScene() = 0;

protected:
    // `camera` must be an engine component, so that the handle reads null once it is destroyed.
    static void SetInstance(GameplayCameraServices* camera) { _instance = camera; }

private:
    inline static engine::Ref<GameplayCameraServices> _instance;
};
