#pragma once
// One room of the house in the home scene. Its object carries a box trigger over the room's floor:
// the room reports the hero entering and leaving it, and shows itself locked (the disabled texture on
// its materials, a lock badge over it) until the room points reach its threshold. It registers with
// the room model when it wakes; after that its look changes only when its unlock scene runs.
#include <string>
#include <vector>

#include "foundation/RoomType.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/json/Members.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace engine {
class BoxCollider;
class Collider;
class Transform;
}  // namespace engine

class HouseRoomsHandler;

class HouseRoom : public engine::Behaviour {
public:
    // Set in the scene.
    ::RoomType _roomType = ::RoomType::None;
    // Where the room's lock badge hangs.
    engine::Ref<engine::Transform> _lockElementAnchor;
    // Either may be empty.
    engine::MaterialPtr _roomMaterial;
    engine::MaterialPtr _roomFloorMaterial;
    engine::TexturePtr _roomDisabledTexture;
    engine::TexturePtr _roomOldTexture;
    // Where the unlock puff plays.
    engine::Ref<engine::Transform> _puffAnchor;

    ::RoomType RoomType() const { return _roomType; }
    engine::Vector3 PuffAnchor() const;
    bool IsActive() const { return _isActive; }
    // Reports a change to the room model.
    void SetIsActive(bool active);
    bool IsUnlocked() const { return _isUnlocked; }
    // The room's own box; looked up on first use. Null when the object has none.
    engine::BoxCollider* RoomCollider();

    void Initialize(HouseRoomsHandler* houseRoomsHandler, int pointsToUnlock);
    // The model is going away: the room keeps its look and reports to nobody.
    void ForgetRoomsHandler() { _houseRoomsHandler = nullptr; }
    // Shows the room for the points and tells the room model.
    void TryUnlock(int unlockRoomPoints, bool feedback);
    void InternalUnlock(int unlockRoomPoints);
    engine::Vector3 GetUILockPosition() const;
    // Whether the room's floor rectangle holds the point, height ignored: minimum edges inside,
    // maximum edges outside.
    bool ContainsPoint(engine::Vector3 point);

    void Awake() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    static void Describe(engine::json::Members<HouseRoom>& m);
    static std::vector<std::string> RequiredReferences();

private:
    bool IsHero(const engine::Collider* other) const;

    // Cleared by the model when it goes before the room.
    HouseRoomsHandler* _houseRoomsHandler = nullptr;
    int _pointsToUnlock = 0;
    bool _isActive = false;
    engine::Ref<engine::BoxCollider> _roomCollider;
    bool _isUnlocked = false;
};
