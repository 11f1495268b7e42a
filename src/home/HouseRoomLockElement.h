#pragma once
// One room lock badge: the room's icon with a lock, following a world point of the room on screen.
// A tap points the player at the room-unlock bar; Unlock() plays the break-open animation, after
// which the badge stays invisible until the room model removes it.
#include <string>
#include <vector>

#include "foundation/RoomType.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/json/Members.h"
#include "platform/routines/Routine.h"
#include "platform/ui/EventInterfaces.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

class HouseRoomLockElement : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    // Set in the scene.
    engine::Ref<engine::Image> _roomIcon;
    engine::Ref<engine::Image> _lockIcon;

    void Initialize(RoomType roomType, engine::Vector3 worldPosition);
    // 0.8 s of game time: the lock grows and fades, then the whole badge.
    engine::Routine Unlock();

    RoomType GetRoomType() const { return _roomType; }
    engine::Vector3 WorldPosition() const { return _worldPosition; }

    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    static void Describe(engine::json::Members<HouseRoomLockElement>& m);
    static std::vector<std::string> RequiredReferences();

private:
    // Puts the badge over the world point as the gameplay camera sees it; leaves it where it is when
    // the point cannot be projected into the parent.
    void FollowWorldPosition();

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    RoomType _roomType = RoomType::None;
    engine::Vector3 _worldPosition;
};
