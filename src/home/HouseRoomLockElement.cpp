/*
 * Runs the badge that hangs over a locked room. Initialize stores the room's world point and
 * chooses the icon; LateUpdate then projects the point again, so the badge keeps its place as the
 * view moves. A click highlights the unlock bar. Unlock is a routine that waits for a tween
 * sequence, and the sequence and its tweens have the badge as their target, so OnDisable can end
 * them together.
 */
#include "home/HouseRoomLockElement.h"

#include "foundation/Helpers.h"
#include "home/HomeHandler.h"
#include "home/HomeLevelObjects.h"
#include "home/HouseRoomsHandler.h"
#include "home/UnlockRoomsProgressBar.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/render/Sprite.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/TutorialRectHighlighter.h"

HOUSEDAYS_COMPONENT(HouseRoomLockElement);

void HouseRoomLockElement::Describe(engine::json::Members<HouseRoomLockElement>& m) {
    m.Field("_roomIcon", &HouseRoomLockElement::_roomIcon)
        .Field("_lockIcon", &HouseRoomLockElement::_lockIcon);
}

std::vector<std::string> HouseRoomLockElement::RequiredReferences() {
    return {"_roomIcon", "_lockIcon"};
}

void HouseRoomLockElement::Initialize(RoomType roomType, engine::Vector3 worldPosition) {
    _roomType = roomType;
    _worldPosition = worldPosition;
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    HomeHandler* home = HomeHandler::Instance();
    if (home && _roomIcon) {
        const auto& visuals = home->HouseRoomsHandler().RoomVisualSettings();
        auto visual = visuals.find(roomType);
        // A room type without visual settings keeps the sprite the icon already has.
        if (visual != visuals.end())
            _roomIcon->SetSprite(engine::Sprite::Create(visual->second.RoomIcon(), {}));
    }
    // Places the badge at once instead of leaving it at its old position until the first
    // LateUpdate.
    FollowWorldPosition();
}

void HouseRoomLockElement::FollowWorldPosition() {
    auto* parent = dynamic_cast<engine::RectTransform*>(transform()->parent());
    engine::Vector2 local;
    // The projection is made in the parent's rectangle, so the result can be used directly as a
    // local position.
    if (!parent || !Helpers::WorldToScreenPoint(_worldPosition, parent, local)) return;
    transform()->SetLocalPosition({local.x, local.y, 0});
}

void HouseRoomLockElement::LateUpdate() {
    FollowWorldPosition();
}

void HouseRoomLockElement::OnDisable() {
    engine::Tweens::Kill(this);
}

void HouseRoomLockElement::OnPointerClick(engine::PointerEventData&) {
    HomeLevelObjects* objects = HomeLevelObjects::Current();
    if (!objects || !objects->TutorialRectHighlighter()) return;
    UnlockRoomsProgressBar* bar = objects->UnlockRoomsProgressBar();
    auto* target = bar ? dynamic_cast<engine::RectTransform*>(bar->transform()) : nullptr;
    objects->TutorialRectHighlighter()->Show(target, true,
                                             std::string(UnlockRoomsProgressBar::UnlockAreaMessage), nullptr);
}

engine::Routine HouseRoomLockElement::Unlock() {
    // Ends an unlock animation that is still running, so that two sequences do not drive the same
    // scale and fade.
    engine::Tweens::Kill(this);
    // The callbacks run later and may find the badge gone, so they hold this reference and test it
    // before use.
    engine::Ref<HouseRoomLockElement> self = this;
    auto sequence = engine::Tweens::NewSequence();
    sequence.SetTarget(this);
    sequence.AppendCallback([self] {
        if (!self || !self->_lockIcon) return;
        engine::Image* lock = self->_lockIcon.get();
        engine::DOScale(lock->transform(), 2.0f, 0.4f).SetEase(engine::Ease::OutBack).SetTarget(self.get());
        engine::DOFade(lock, 0.0f, 0.4f).SetEase(engine::Ease::OutBack).SetTarget(self.get());
    });
    // The callback only starts its tweens and returns; they are not part of the sequence. This
    // pause matches their 0.4 s, so the lock animates from 0 to 0.4 s and the whole badge from 0.4
    // to 0.8 s.
    sequence.AppendInterval(0.4f);
    sequence.AppendCallback([self] {
        if (!self) return;
        engine::DOScale(self->transform(), 1.2f, 0.4f).SetEase(engine::Ease::OutBack).SetTarget(self.get());
        if (self->_canvasGroup)
            engine::DOFade(self->_canvasGroup.get(), 0.0f, 0.4f)
                .SetEase(engine::Ease::OutBack)
                .SetTarget(self.get());
    });
    // Keeps the sequence playing while the badge fades. Without it the wait below would end at 0.4
    // s, before the fade had run.
    sequence.AppendInterval(0.4f);
    auto playing = [sequence] { return sequence.IsPlaying(); };
    co_yield engine::WaitWhile(playing);
}
