#include "level/ObjectsInteractionsHandler.h"

#include <string>
#include <vector>

#include "level/JoystickServices.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(ObjectsInteractionsHandler);

void ObjectsInteractionsHandler::Describe(engine::json::Members<ObjectsInteractionsHandler>& /*m*/) {}

void ObjectsInteractionsHandler::AddObject(IInteractable* obj) {
    if (!obj) return;
    int id = obj->ID();
    if (const auto* known = _objects.Find(id); known && *known) {
        engine::Log::Error("ObjectsInteractionsHandler: a second take feedback under the id " +
                           std::to_string(id) + " is refused; the first one stays.");
        return;
    }
    _objects.Set(id, engine::Ref<IInteractable>(obj));
}

void ObjectsInteractionsHandler::RemoveObject(IInteractable* obj) {
    if (!obj) return;
    int id = obj->ID();
    const auto* known = _objects.Find(id);
    // A refused second object leaving must not take the first one's place with it.
    if (known && (known->get() == obj || !*known)) _objects.Remove(id);
}

void ObjectsInteractionsHandler::TakeObject(int id, bool interruptTouch) {
    const auto* known = _objects.Find(id);
    IInteractable* obj = known ? known->get() : nullptr;
    if (!obj) {
        engine::Log::Warning("ObjectsInteractionsHandler: no object to take under the id " +
                             std::to_string(id) + ".");
        return;
    }
    obj->ObjectHasTaken();
    // The touch that took the object must not be read as a put when it ends.
    if (interruptTouch) {
        if (JoystickServices* stick = JoystickServices::Instance()) stick->InterruptTouch();
    }
    ObjectReadyToTake.Raise();
}

void ObjectsInteractionsHandler::Update() {
    JoystickServices* stick = JoystickServices::Instance();
    bool touchHold = stick && stick->IsTouchHold();
    float deltaTime = engine::Time::deltaTime();
    // A take may add or remove objects: tick those registered when the frame's walk began.
    std::vector<engine::Ref<IInteractable>> objects;
    objects.reserve(_objects.size());
    for (const auto& entry : _objects) objects.push_back(entry.second);
    for (const auto& obj : objects) {
        if (!obj) continue;
        obj->SetIsTouchHold(touchHold);
        obj->CustomUpdate(deltaTime);
    }
}
