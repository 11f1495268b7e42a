/*
 * Ties one room object in the scene to the room model. Waking registers the room, the model
 * answers with Initialize, and the first TryUnlock paints the materials and reports the result
 * back. The hero's trigger events become enter and leave reports. The model pointer is null before
 * registration and after ForgetRoomsHandler, so later reports test it first.
 */
#include "home/HouseRoom.h"

#include "characters/PlayerCharacter.h"
#include "home/HomeHandler.h"
#include "home/HouseRoomsHandler.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MaterialTraits.h"
#include "platform/render/TextureTraits.h"

HOUSEDAYS_COMPONENT(HouseRoom);

void HouseRoom::Describe(engine::json::Members<HouseRoom>& m) {
    m.Field("_roomType", &HouseRoom::_roomType)
        .Field("_lockElementAnchor", &HouseRoom::_lockElementAnchor)
        .Field("_roomMaterial", &HouseRoom::_roomMaterial)
        .Field("_roomFloorMaterial", &HouseRoom::_roomFloorMaterial)
        .Field("_roomDisabledTexture", &HouseRoom::_roomDisabledTexture)
        .Field("_roomOldTexture", &HouseRoom::_roomOldTexture)
        .Field("_puffAnchor", &HouseRoom::_puffAnchor);
}

std::vector<std::string> HouseRoom::RequiredReferences() {
    return {"_lockElementAnchor", "_puffAnchor"};
}

// Without a home handler the room gets no threshold and stays locked, its materials untouched.
void HouseRoom::Awake() {
    if (HomeHandler* home = HomeHandler::Instance()) home->HouseRoomsHandler().AddRoom(this);
}

engine::Vector3 HouseRoom::PuffAnchor() const {
    return _puffAnchor ? _puffAnchor->position() : transform()->position();
}

engine::Vector3 HouseRoom::GetUILockPosition() const {
    return _lockElementAnchor ? _lockElementAnchor->position() : transform()->position();
}

engine::BoxCollider* HouseRoom::RoomCollider() {
    if (!_roomCollider) _roomCollider = GetComponent<engine::BoxCollider>();
    return _roomCollider.get();
}

void HouseRoom::Initialize(HouseRoomsHandler* houseRoomsHandler, int pointsToUnlock) {
    _houseRoomsHandler = houseRoomsHandler;
    _pointsToUnlock = pointsToUnlock;
    // Runs last because it compares with the threshold and reports through the pointer set above.
    // Without feedback, a room that is already open on loading raises no unlock event.
    TryUnlock(houseRoomsHandler->PointsToUnlockRooms(), false);
}

void HouseRoom::TryUnlock(int unlockRoomPoints, bool feedback) {
    InternalUnlock(unlockRoomPoints);
    // Reported after the look has changed, so the model and its listeners already read the new
    // IsUnlocked().
    if (_houseRoomsHandler) _houseRoomsHandler->RoomUnlocked(this, _isUnlocked, feedback);
}

void HouseRoom::InternalUnlock(int unlockRoomPoints) {
    // Reaching the threshold is enough: with a threshold of 15, 14 points show the disabled
    // texture and 15 the old one.
    _isUnlocked = unlockRoomPoints >= _pointsToUnlock;
    const engine::TexturePtr& texture = _isUnlocked ? _roomOldTexture : _roomDisabledTexture;
    for (const engine::MaterialPtr& material : {_roomMaterial, _roomFloorMaterial}) {
        if (material) material->SetTexture("_MainTex", texture);
    }
}

bool HouseRoom::ContainsPoint(engine::Vector3 point) {
    engine::BoxCollider* box = RoomCollider();
    if (!box) return false;
    engine::Bounds bounds = box->bounds();
    engine::Vector3 min = bounds.min(), size = bounds.size();
    // With min.x 0 and size.x 4, x = 0 is inside and x = 4 is not, so a point on the edge between
    // two adjoining rooms counts for one of them.
    return point.x >= min.x && point.x < min.x + size.x && point.z >= min.z && point.z < min.z + size.z;
}

void HouseRoom::SetIsActive(bool active) {
    // Dropping a repeated state keeps the model from listing this room twice among its active
    // rooms.
    if (_isActive == active) return;
    _isActive = active;
    if (_houseRoomsHandler) _houseRoomsHandler->RoomActivated(this, active);
}

bool HouseRoom::IsHero(const engine::Collider* other) const {
    HomeHandler* home = HomeHandler::Instance();
    PlayerCharacter* hero = home ? home->MainCharacter() : nullptr;
    // Compares the objects, so a collider on another object, even a child of the hero, does not
    // count.
    return hero && other && other->gameObject() == hero->gameObject();
}

void HouseRoom::OnTriggerEnter(engine::Collider* other) {
    if (IsHero(other)) SetIsActive(true);
}

void HouseRoom::OnTriggerExit(engine::Collider* other) {
    if (IsHero(other)) SetIsActive(false);
}
