/*
 * Keeps the bar in step with the room model. Start subscribes to the point changes and draws the
 * current points; each change then redraws the previous points and queues the way to the new ones
 * on one sequence. Some steps only start further tweens, which the sequence does not wait for, so
 * an interval after such a step gives them their time. The queued callbacks run in later frames
 * and therefore hold a handle to the bar and check it first.
 */
#include "home/UnlockRoomsProgressBar.h"

#include <array>
#include <string>

#include "foundation/GameSettings.h"
#include "home/HomeHandler.h"
#include "home/HomeLevelObjects.h"
#include "home/HomeScreenSceneServices.h"
#include "home/HouseRoomsHandler.h"
#include "home/UnlockRoomPointsVFX.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/render/Sprite.h"
#include "platform/tween/FillAndTurnTweens.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

HOUSEDAYS_COMPONENT(UnlockRoomsProgressBar);

void UnlockRoomsProgressBar::Describe(engine::json::Members<UnlockRoomsProgressBar>& m) {
    m.Field("_unlockRoomsLevel", &UnlockRoomsProgressBar::_unlockRoomsLevel)
        .Field("_progressBarFill", &UnlockRoomsProgressBar::_progressBarFill)
        .Field("_progressBarTempFill", &UnlockRoomsProgressBar::_progressBarTempFill)
        .Field("_lockIcon", &UnlockRoomsProgressBar::_lockIcon)
        .Field("_roomIcon", &UnlockRoomsProgressBar::_roomIcon)
        .Field("_pointsVfx", &UnlockRoomsProgressBar::_pointsVfx);
}

// Initialize and the animation use the number, the icon, the lock and both fills without a null
// check, so these have to be set.
std::vector<std::string> UnlockRoomsProgressBar::RequiredReferences() {
    return {"_unlockRoomsLevel", "_progressBarFill", "_progressBarTempFill",
            "_lockIcon",         "_roomIcon",        "_pointsVfx"};
}

std::array<engine::Graphic*, 2> UnlockRoomsProgressBar::NumberAndIcon() const {
    return {_unlockRoomsLevel.get(), _roomIcon.get()};
}

std::array<engine::Graphic*, 3> UnlockRoomsProgressBar::Parts() const {
    return {_unlockRoomsLevel.get(), _roomIcon.get(), _lockIcon.get()};
}

HouseRoomsHandler* UnlockRoomsProgressBar::Rooms() const {
    return _homeHandler ? &_homeHandler->HouseRoomsHandler() : nullptr;
}

void UnlockRoomsProgressBar::Start() {
    _homeHandler = HomeHandler::Instance();
    HouseRoomsHandler* rooms = Rooms();
    // Without a home handler the bar neither subscribes nor draws.
    if (!rooms) return;
    _pointsChanged = rooms->OnPointsToUnlockRoomsChanged.Subscribe(
        [this](int previousPoints, int points, engine::Vector3 position) {
            HouseRoomsHandler_PointsToUnlockChanged(previousPoints, points, position);
        });
    Initialize(rooms->PointsToUnlockRooms());
}

void UnlockRoomsProgressBar::OnDestroy() {
    // The subscribed callback holds a bare this, so the subscription must not outlast the bar.
    _pointsChanged.Reset();
    // This also ends the particle flights tagged with the bar, but not a scheduled story start,
    // which carries the game object's tag.
    engine::Tweens::Kill(this);
}

void UnlockRoomsProgressBar::ShowRoomIcon(int level) {
    const auto& settings = GameSettings::Instance().HouseRoomSettings();
    HouseRoomsHandler* rooms = Rooms();
    // A level outside the list leaves the icon as it was, while a room without visual settings
    // clears it.
    if (!_roomIcon || !rooms || level < 0 || level >= static_cast<int>(settings.size())) return;
    const auto& visuals = rooms->RoomVisualSettings();
    auto visual = visuals.find(settings[level].RoomType());
    _roomIcon->SetSprite(visual == visuals.end() ? nullptr
                                                 : engine::Sprite::Create(visual->second.RoomIcon(), {}));
}

void UnlockRoomsProgressBar::Initialize(int points) {
    HouseRoomsHandler* rooms = Rooms();
    if (!rooms) return;
    // An animation killed half-way may have left the number, the icon or the lock shrunk or faded.
    for (engine::Graphic* part : Parts()) {
        part->transform()->SetLocalScale(engine::Vector3::one());
        engine::Color color = part->color();
        color.a = 1;
        part->SetColor(color);
    }
    int level = rooms->GetCorrectLockRoomsLevel(points);
    _unlockRoomsLevel->SetText(std::to_string(level));
    ShowRoomIcon(level);
    _progressBarFill->SetFillAmount(rooms->GetRoomUnlockProgress(points));
    _progressBarTempFill->gameObject()->SetActive(false);
    if (!rooms->IsLockedRoomExist(points)) _lockIcon->gameObject()->SetActive(false);
}

engine::Vector3 UnlockRoomsProgressBar::ParticlesTarget(float endFill) const {
    engine::Transform* fill = _progressBarFill->transform();
    auto* rect = dynamic_cast<engine::RectTransform*>(fill);
    float width = rect ? rect->rect().width : 0;
    // The fill is read as it stands, so the target has to be worked out while the bar still shows
    // the previous points.
    float from = _progressBarFill->fillAmount();
    engine::Vector3 position = fill->localPosition();
    // For a width of 400 and a fill going from 0.2 to 0.6, the middle is at 0.4: 160 from the left
    // edge, or 160 - 200 = -40 from the centre. Taking the left edge as half a width from the
    // local position assumes a centred pivot.
    engine::Vector3 local{width * (from + (endFill - from) * 0.5f) - width * 0.5f + position.x,
                          position.y - 10, 0};
    return fill->parent() ? fill->parent()->TransformPoint(local) : local;
}

void UnlockRoomsProgressBar::StartBouncing() {
    engine::Transform* icon = _roomIcon->transform();
    engine::Sequence bounce = engine::Tweens::NewSequence();
    bounce.Append(engine::DOScale(icon, 1.05f, 0.15f).SetEase(engine::Ease::OutQuad))
        .Append(engine::DOScale(icon, 0.95f, 0.3f).SetEase(engine::Ease::InOutQuad))
        .Append(engine::DOScale(icon, 1.0f, 0.15f).SetEase(engine::Ease::InQuad));
    // One round takes 0.15 + 0.3 + 0.15 = 0.6 s and repeats until _bouncingTween or the bar's
    // tweens are killed.
    bounce.SetLoops(-1).SetTarget(this);
    _bouncingTween = bounce;
}

void UnlockRoomsProgressBar::ScheduleUnlockStory(int points) {
    // Tagged with the bar's object, not the bar: a later point kills the bar's tweens but must not
    // cancel a room's unlock story, while the bar's scene going away still does.
    engine::Ref<UnlockRoomsProgressBar> self = this;
    engine::Sequence start = engine::Tweens::NewSequence();
    start.AppendInterval(UnlockStoryDelay);
    start.AppendCallback([self, points] {
        HouseRoomsHandler* rooms = self ? self->Rooms() : nullptr;
        if (!rooms) return;
        // The room is looked up when the delay is over, but for the points of the change that
        // scheduled it.
        if (auto room = rooms->GetCurrentUnlockedRoom(points)) rooms->StartUnlockRoomScenario(*room);
    });
    start.SetTarget(gameObject());
}

void UnlockRoomsProgressBar::HouseRoomsHandler_PointsToUnlockChanged(int previousPoints, int points,
                                                                     engine::Vector3 position) {
    HouseRoomsHandler* rooms = Rooms();
    if (!rooms) return;
    // The kill comes first, so that no step of the old animation can touch the bar again and its
    // particles go back to the pool for the next burst. Initialize then puts the fill at the
    // previous points, where the tweens below and the particles' target start from.
    engine::Tweens::Kill(this);
    Initialize(previousPoints);
    int prevLevel = rooms->GetCorrectLockRoomsLevel(previousPoints);
    int nextLevel = rooms->GetCorrectLockRoomsLevel(points);

    engine::Image* fill = _progressBarFill.get();
    engine::Image* tempFill = _progressBarTempFill.get();
    // The second fill starts level with the main one and runs ahead to show the gain; the main one
    // catches up after it.
    tempFill->SetFillAmount(fill->fillAmount());
    tempFill->gameObject()->SetActive(true);
    engine::Sequence s = engine::Tweens::NewSequence();
    s.SetTarget(this);
    engine::Transform* vfxParent = _pointsVfx ? _pointsVfx->transform() : nullptr;
    // The particles leave as soon as this is called, while the sequence is still being built; only
    // the 0.1 s slot is queued. The first lands after 0.2 + 0.7 = 0.9 s, shortly after the main
    // fill starts to move at 0.7 + 0.1 = 0.8 s. Without the effect an equal slot keeps the timing.
    auto burst = [&](float endFill) {
        return _pointsVfx ? _pointsVfx->Spawn(10, position, ParticlesTarget(endFill), vfxParent, this)
                          : engine::Tweens::NewSequence().AppendInterval(0.1f);
    };
    engine::Ref<UnlockRoomsProgressBar> self = this;
    auto hideTempFill = [self] {
        if (self) self->_progressBarTempFill->gameObject()->SetActive(false);
    };

    // The second test catches a point that leaves no room locked although the level stays the
    // same. In that case the sequence ends after the bounce, as there is no next room to show.
    bool reached = prevLevel < nextLevel || !rooms->IsLockedRoomExist(points);
    if (!reached) {
        float progress = rooms->GetRoomUnlockProgress(points);
        s.Append(engine::DOFillAmount(tempFill, progress, 0.7f).SetEase(engine::Ease::InOutCubic));
        s.Append(burst(progress));
        s.Append(engine::DOFillAmount(fill, progress, 0.6f).SetEase(engine::Ease::InOutCubic));
        s.AppendCallback(hideTempFill);
        return;
    }

    if (HomeLevelObjects* objects = HomeLevelObjects::Current(); objects && objects->HomeScreen())
        objects->HomeScreen()->PrepareBeforeStoryStarted(nullptr);
    // The steps up to the end of the bounce take 0.7 + 0.1 + 0.6 + 0.4 + 1.0 = 2.8 s, which equals
    // UnlockStoryDelay, so a change to one of these lengths shifts the story against the
    // animation.
    ScheduleUnlockStory(points);
    s.Append(engine::DOFillAmount(tempFill, 1.0f, 0.7f).SetEase(engine::Ease::InOutCubic));
    s.Append(burst(1.0f));
    s.Append(engine::DOFillAmount(fill, 1.0f, 0.6f).SetEase(engine::Ease::InOutCubic));
    s.AppendCallback(hideTempFill);
    s.AppendCallback([self] {
        if (!self) return;
        engine::Image* lock = self->_lockIcon.get();
        // Started from a callback, these tweens are not part of the sequence and need the bar's
        // tag themselves, or a new point would not stop them.
        engine::DOScale(lock->transform(), 2.0f, 0.4f).SetEase(engine::Ease::OutBack).SetTarget(self.get());
        engine::DOFade(lock, 0.0f, 0.4f).SetEase(engine::Ease::OutBack).SetTarget(self.get());
    });
    s.AppendInterval(0.4f);
    s.AppendCallback([self] {
        if (self) self->StartBouncing();
    });
    // The bounce has no end of its own, so it is given 1 s here and then killed.
    s.AppendInterval(1.0f);
    s.AppendCallback([self] {
        if (self) self->_bouncingTween.Kill();
    });
    if (prevLevel == nextLevel) return;

    // The next room takes the bar's place.
    s.AppendCallback([self] {
        if (!self) return;
        // The lock is left out, as the pop has already faded it to 0.
        for (engine::Graphic* part : self->NumberAndIcon()) {
            engine::DOScale(part->transform(), 0.0f, 0.4f)
                .SetEase(engine::Ease::InBack)
                .SetTarget(self.get());
            engine::DOFade(part, 0.0f, 0.4f).SetEase(engine::Ease::InBack).SetTarget(self.get());
        }
        engine::DOFillAmount(self->_progressBarFill.get(), 0.0f, 0.4f)
            .SetEase(engine::Ease::InOutCubic)
            .SetTarget(self.get());
    });
    s.AppendInterval(0.4f);
    // The number and the icon change while they are shrunk and faded to 0, so the swap is not
    // seen.
    s.AppendCallback([self, nextLevel] {
        if (!self) return;
        self->_unlockRoomsLevel->SetText(std::to_string(nextLevel));
        self->ShowRoomIcon(nextLevel);
    });
    s.AppendCallback([self, points] {
        HouseRoomsHandler* rooms = self ? self->Rooms() : nullptr;
        if (!rooms) return;
        self->_bouncingTween.Kill();
        for (engine::Graphic* part : self->NumberAndIcon()) {
            engine::DOScale(part->transform(), 1.0f, 0.4f)
                .SetEase(engine::Ease::OutBack)
                .SetTarget(self.get());
            engine::DOFade(part, 1.0f, 0.4f).SetEase(engine::Ease::OutBack).SetTarget(self.get());
        }
        engine::Image* lock = self->_lockIcon.get();
        // The pop left the lock at scale 2, so it is set to zero first to grow in instead of
        // shrinking.
        lock->transform()->SetLocalScale(engine::Vector3::zero());
        engine::DOScale(lock->transform(), 1.0f, 0.4f).SetEase(engine::Ease::OutBack).SetTarget(self.get());
        engine::DOFade(lock, 1.0f, 0.4f).SetEase(engine::Ease::OutBack).SetTarget(self.get());
        float progress = rooms->GetRoomUnlockProgress(points);
        // With no progress toward the next room, the bar emptied above is already right.
        if (progress <= 0) return;
        engine::Image* fill = self->_progressBarFill.get();
        engine::Image* tempFill = self->_progressBarTempFill.get();
        tempFill->SetFillAmount(fill->fillAmount());
        tempFill->gameObject()->SetActive(true);
        // The two steps of 0.2 s fill the 0.4 s interval that closes the outer sequence.
        engine::Sequence grow = engine::Tweens::NewSequence();
        grow.Append(engine::DOFillAmount(tempFill, progress, 0.2f).SetEase(engine::Ease::InOutCubic));
        grow.Append(engine::DOFillAmount(fill, progress, 0.2f).SetEase(engine::Ease::InOutCubic));
        grow.AppendCallback([self] {
            if (self) self->_progressBarTempFill->gameObject()->SetActive(false);
        });
        grow.SetTarget(self.get());
    });
    s.AppendInterval(0.4f);
}
