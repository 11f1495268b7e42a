#pragma once
// The scene's take registry: every carryable object's take feedback joins it under its id, and it
// ticks them all every frame with the stick's touch-hold state. A completed hold or a pressed take
// button becomes ObjectReadyToTake, which the hero answers by taking what it offers.
#include "level/IInteractable.h"
#include "level/ObjectsInteractionsHandlerServices.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/OrderedMap.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

class ObjectsInteractionsHandler : public engine::Behaviour, public ObjectsInteractionsHandlerServices {
public:
    // The cached registry, else the first one found in the loaded scenes; null when there is none.
    static ObjectsInteractionsHandler* Instance() { return engine::CachedInstance(_instance); }

    // A take was triggered; the hero takes the object it offers.
    engine::Event<> ObjectReadyToTake;

    // A second object under a registered id is refused (logged); the first stays.
    void AddObject(IInteractable* obj);
    // Only the object registered under its id leaves.
    void RemoveObject(IInteractable* obj);
    // An id that is not registered is logged and changes nothing.
    void TakeObject(int id, bool interruptTouch) override;
    bool Contains(int id) const { return _objects.Contains(id); }

    void Update() override;

    static void Describe(engine::json::Members<ObjectsInteractionsHandler>& m);

private:
    engine::OrderedMap<int, engine::Ref<IInteractable>> _objects;
    inline static engine::Ref<ObjectsInteractionsHandler> _instance;
};
