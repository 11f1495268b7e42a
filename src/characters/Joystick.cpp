/*
 * Turns one touch into a steering direction and, when the finger never left its hold, into a tap
 * that puts down a carried object. A press places the stick, a drag tilts the knob, and a release
 * centres it; the last two end in UpdateDirection, which tells the listeners. Presses and releases
 * also pass through SetPressed, which stops the demonstration and, on release, books the next one.
 * _tutorialTweener holds first the wait and then the loop, so one handle is enough to stop either.
 */
#include "characters/Joystick.h"

#include <algorithm>
#include <cmath>

#include "foundation/CheatMenu.h"
#include "foundation/extensions/ColorExtensions.h"
#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/RectTransformUtility.h"

using engine::RectTransformUtility;
using engine::Tweens;
using engine::Vector2;
using engine::Vector3;

namespace {

// A release waits this long before the stick demonstrates itself again.
constexpr float kTutorialDelay = 5.0f;
// One run of the demonstration: tilt up and to the left, turn, fade out, rest.
constexpr float kTiltSeconds = 1.0f;
constexpr float kTurnSeconds = 1.0f;
constexpr float kTurnDegrees = -45.0f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kRestSeconds = 1.0f;
// The knob may leave the centre by this share of the room between the base's rim and its own.
constexpr float kTiltShare = 0.7f;

}  // namespace

HOUSEDAYS_COMPONENT(Joystick);

void Joystick::Describe(engine::json::Members<Joystick>& m) {
    m.Field("_rectTransform", &Joystick::_rectTransform)
        .Field("_stick", &Joystick::_stick)
        .Field("_stickHandle", &Joystick::_stickHandle);
}

std::vector<std::string> Joystick::RequiredReferences() {
    return {"_rectTransform", "_stick", "_stickHandle"};
}

void Joystick::Awake() {
    SetPressed(false);
    // A knob wider than its base has no room to tilt (rather than tilting the wrong way).
    if (_stick && _stickHandle)
        _maxStickTilt = std::max(0.0f, (_stick->rect().width - _stickHandle->rect().width) * kTiltShare);
    engine::Ref<Joystick> self = this;
    _playerTookObject = PlayerCharacterServices::PlayerTakeObject.Subscribe([self] {
        if (self) self->PlayerTakeObject();
    });
    _playerDroppedObject = PlayerCharacterServices::PlayerDropObject.Subscribe([self] {
        if (self) self->PlayerDropObject();
    });
    _buttonState = GetButtonState::ReadyToGet;
    _isTouchHold = false;
}

void Joystick::OnDestroy() {
    _tutorialTweener.Kill();
}

void Joystick::OnPointerDown(engine::PointerEventData& eventData) {
    // Kept so that OnDrag can put the stick back where the touch began.
    _initPointerEventData = eventData;
    _isTouchHold = true;
    PlaceStick(eventData.position, eventData.pressEventCamera());
}

void Joystick::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
    // With the threshold on, the first small movements would not arrive as drags and the knob
    // would lag behind the finger.
    eventData.useDragThreshold = false;
}

void Joystick::OnDrag(engine::PointerEventData& eventData) {
    // Smaller movements still tilt the knob below, but leave the hold on, so a trembling finger
    // can still tap.
    if (_isTouchHold && eventData.delta.magnitude() > MaxIgnoreDelta) {
        // The finger leaves its hold: the stick stands where the touch began.
        PlaceStick(_initPointerEventData.position, _initPointerEventData.pressEventCamera());
        _isTouchHold = false;
    }
    Vector2 knob;
    if (!_stick || !_stickHandle ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(_stick.get(), eventData.position,
                                                                  eventData.pressEventCamera(), knob))
        return;
    // Clamped by length, so the reach is a circle. With a tilt of 70, a finger at (120, 50) is 130
    // away and the knob goes to about (64.6, 26.9); UpdateDirection makes that (0.92, 0.38), of
    // length 1.
    _stickHandle->SetLocalPosition(Vector3::ClampMagnitude({knob.x, knob.y, 0}, _maxStickTilt));
    UpdateDirection();
}

void Joystick::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    // However long the finger rested, lifting it without having dragged is a tap.
    if (!_lockDrop && _isTouchHold && _buttonState == GetButtonState::ReadyToPut) PutPressed.Raise();
    _isTouchHold = false;
    SetPressed(false);
    if (_stickHandle) _stickHandle->SetLocalPosition(Vector3::zero());
    // With the knob centred this reports zero, which stops whoever follows the stick.
    UpdateDirection();
}

void Joystick::PlaceStick(Vector2 screenPoint, const engine::Camera* camera) {
    Vector2 local;
    if (!_rectTransform || !RectTransformUtility::ScreenPointToLocalPointInRectangle(
                               _rectTransform.get(), screenPoint, camera, local))
        return;
    // Reached only when the screen point maps onto the area; otherwise the stick is neither
    // pressed nor moved.
    SetPressed(true);
    if (_stick) _stick->SetLocalPosition({local.x, local.y, _stick->localPosition().z});
}

void Joystick::UpdateDirection() {
    Vector3 offset = _stickHandle ? _stickHandle->localPosition() : Vector3::zero();
    // A base no wider than its knob cannot tilt: it steers nowhere rather than everywhere.
    _direction = _maxStickTilt > 0 ? Vector3(offset.x, offset.y, 0) / _maxStickTilt : Vector3::zero();
    // While motion is locked _direction still follows the knob; only the listeners hear nothing.
    if (!_lockMotion) RaiseDirection({_direction.x, _direction.y});
}

void Joystick::RaiseDirection(Vector2 direction) {
    DirectionUpdated.Raise(direction);
}

void Joystick::SetPressed(bool value) {
    // Comes first because it recentres the knob after a demonstration, and because a wait booked
    // earlier must not fire during a touch.
    StopTutorialAnimation();
    _pressed = value;
    if (!_isStickAlwaysVisible) ShowStick(_pressed && CheatMenu::DebugUI);
    if (!_pressed && _isStickTutorialAnimationActive) ScheduleTutorialAnimation(kTutorialDelay);
}

void Joystick::ShowStick(bool shown) {
    if (_stick) _stick->gameObject()->SetActive(shown);
}

void Joystick::SetLockMotion(bool value) {
    _lockMotion = value;
    // So that the hero stops, whichever way the lock went.
    RaiseDirection(Vector2::zero());
}

void Joystick::SetIsStickAlwaysVisible(bool value) {
    _isStickAlwaysVisible = value;
    if (value) {
        ShowStick(true);
    } else {
        // The same pressed state is applied again just to work out visibility anew; on a released
        // stick this also restarts the wait for the demonstration.
        SetPressed(_pressed);
    }
}

void Joystick::SetIsStickTutorialAnimationActive(bool value) {
    _isStickTutorialAnimationActive = value;
    if (value) ScheduleTutorialAnimation(kTutorialDelay);
}

void Joystick::ShowTutorial() {
    SetIsStickAlwaysVisible(true);
    // Set directly because the setter would book the usual 5 s wait, while here the demonstration
    // starts with no delay. The flag makes it return after later releases.
    _isStickTutorialAnimationActive = true;
    ScheduleTutorialAnimation(0);
    TutorialShown.Raise();
}

void Joystick::PlayerTakeObject() {
    // Only a stick waiting to get moves on, so a repeated event changes nothing; PlayerDropObject
    // is the mirror of this.
    if (_buttonState == GetButtonState::ReadyToGet) _buttonState = GetButtonState::ReadyToPut;
}

void Joystick::PlayerDropObject() {
    if (_buttonState == GetButtonState::ReadyToPut) _buttonState = GetButtonState::ReadyToGet;
}

void Joystick::SetCurrentPlayer(PlayerCharacterServices* player) {
    _currentPlayer = player;
    // Clearing the player leaves the touch and button state alone; a new player starts with
    // nothing to put down.
    if (!player) return;
    _buttonState = GetButtonState::ReadyToGet;
    _isTouchHold = false;
    // Skipped on a released stick, where SetPressed would cut off a running demonstration and
    // start the wait over.
    if (_pressed) SetPressed(false);
}

void Joystick::InterruptTouch() {
    SetPressed(false);
    _buttonState = GetButtonState::ReadyToGet;
    // The release that follows is then no tap and raises no PutPressed.
    _isTouchHold = false;
    // Even with motion locked: whoever walks on this touch must stop.
    RaiseDirection(Vector2::zero());
}

void Joystick::ResetStickLook() {
    // Undoes the three things the demonstration changes: the image's alpha, the parent's rotation
    // and the knob's place.
    if (engine::Image* image = StickImage())
        image->SetColor(Tolvar::Extensions::ColorExtensions::SetA(image->color(), 1));
    if (!_stickHandle) return;
    if (engine::Transform* parent = _stickHandle->parent())
        parent->SetLocalRotation(engine::Quaternion::identity());
    _stickHandle->SetLocalPosition(Vector3::zero());
}

void Joystick::StopTutorialAnimation() {
    // Without a demonstration there is nothing to undo, and the knob must stay where a drag has
    // put it.
    if (!_tutorialTweener) return;
    _tutorialTweener.Kill();
    _tutorialTweener = {};
    ResetStickLook();
}

void Joystick::ScheduleTutorialAnimation(float delay) {
    // A demonstration already on its way goes first: left running, nothing would stop it again.
    StopTutorialAnimation();
    engine::Ref<Joystick> self = this;
    _tutorialTweener = Tweens::NewSequence()
                           .AppendInterval(delay)
                           .AppendCallback([self] {
                               if (self) self->StartTutorialAnimation();
                           })
                           .SetTarget(this);
}

void Joystick::StartTutorialAnimation() {
    engine::Image* image = StickImage();
    engine::Transform* knobParent = _stickHandle ? _stickHandle->parent() : nullptr;
    // Nothing to fade or turn: the demonstration is left out, and the stick works without it.
    if (!image || !knobParent) return;
    // The move below goes equally far on three axes, so each gets the tilt over the root of three:
    // 70 gives 40.4. Seen flat, the knob travels about 57.
    float side = _maxStickTilt / std::sqrt(3.0f);
    engine::Ref<Joystick> self = this;
    engine::Sequence loop = Tweens::NewSequence();
    // The knob is moved without UpdateDirection, so the demonstration steers nobody. Turning the
    // parent by -45 degrees then swings the knob from the upper left to straight up. One round
    // takes 1 + 1 + 0.3 + 1 = 3.3 s.
    loop.Append(engine::DOLocalMove(_stickHandle.get(), {-side, side, side}, kTiltSeconds))
        .Append(engine::DOLocalRotate(knobParent, {0, 0, kTurnDegrees}, kTurnSeconds))
        .Append(engine::DOFade(image, 0, kFadeSeconds))
        .AppendInterval(kRestSeconds)
        .AppendCallback([self] {
            if (self) self->ResetStickLook();
        });
    // Loops without end until StopTutorialAnimation kills it; the callback restores the look after
    // each round. The handle replaces that of the wait, whose callback led here.
    _tutorialTweener = loop.SetLoops(-1).SetTarget(this);
}

engine::Image* Joystick::StickImage() {
    // Looked up on first use and kept; while none is found, each call looks again.
    if (!_stickImage && _stickHandle) _stickImage = _stickHandle->GetComponent<engine::Image>();
    return _stickImage.get();
}
