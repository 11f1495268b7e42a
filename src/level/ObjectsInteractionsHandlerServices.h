#pragma once
// What the HUD's take buttons use of the scene's take registry: a press hands the button's id over
// as a take. The registry of the level derives from this class.
#include "platform/Engine.h"
#include "platform/Ref.h"

class ObjectsInteractionsHandlerServices {
public:
    virtual ~ObjectsInteractionsHandlerServices() = default;

    // The cached registry, else the first one found in the loaded scenes; null when there is none.
    static ObjectsInteractionsHandlerServices* Instance() { return engine::CachedInstance(_instance); }

    // The object registered under `id` was taken; `interruptTouch` also ends the stick's touch.
    virtual void TakeObject(int id, bool interruptTouch) = 0;

private:
    inline static engine::Ref<ObjectsInteractionsHandlerServices> _instance;
};
