/*
 * Keeps a map from room type to that room's lock badge, cloned from one template under this
 * object's transform. Adding, removing and unlocking all look the badge up by room type. Unlocking
 * only plays the animation, so the map entry stays until the badge is removed.
 */
#include "home/HouseRoomsUIHandler.h"

#include "home/HouseRoomLockElement.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"

HOUSEDAYS_COMPONENT(HouseRoomsUIHandler);

void HouseRoomsUIHandler::Describe(engine::json::Members<HouseRoomsUIHandler>& m) {
    m.Field("_lockElementTemplate", &HouseRoomsUIHandler::_lockElementTemplate);
}

std::vector<std::string> HouseRoomsUIHandler::RequiredReferences() {
    return {"_lockElementTemplate"};
}

void HouseRoomsUIHandler::AddLockElement(RoomType roomType, engine::Vector3 worldPosition) {
    if (!_lockElementTemplate) {
        engine::Log::Error("The room badge layer has no badge template.");
        return;
    }
    // A map entry whose badge was destroyed elsewhere reads as null here, so the room gets a fresh
    // badge and the assignment below replaces the dead entry.
    if (GetLockElement(roomType)) return;
    auto* element = engine::Instantiate(*_lockElementTemplate, transform());
    element->gameObject()->SetActive(true);
    element->Initialize(roomType, worldPosition);
    _roomsLockElements[roomType] = element;
}

void HouseRoomsUIHandler::RemoveLockElement(RoomType roomType) {
    auto it = _roomsLockElements.find(roomType);
    if (it == _roomsLockElements.end()) return;
    // The badge may already be gone; its entry is erased all the same.
    if (it->second) engine::Destroy(it->second->gameObject());
    _roomsLockElements.erase(it);
}

HouseRoomLockElement* HouseRoomsUIHandler::GetLockElement(RoomType roomType) const {
    auto it = _roomsLockElements.find(roomType);
    return it == _roomsLockElements.end() ? nullptr : it->second.get();
}

engine::Routine HouseRoomsUIHandler::UnlockElement(RoomType roomType) {
    // A room without a badge (it registered unlocked, or its badge went) has nothing to break open.
    engine::Ref<HouseRoomLockElement> element = GetLockElement(roomType);
    if (!element) co_return;
    co_yield element->Unlock();
}
