#pragma once
// The floating on-screen stick that steers the hero. It sits on a full-screen interface area: a
// press places the stick base under the finger, the knob follows the finger up to the largest tilt,
// and the knob's offset goes out as a direction of length at most 1. A touch that never turned into a
// drag is a tap, however long it rested; a tap while the hero carries something puts it down. While
// the finger rests the touch is a hold, which drives the hold-to-take timer. Tutorials lock motion or
// drops and play a demonstration of the stick. One per scene set; found by type on first use.
#include <string>
#include <vector>

#include "level/JoystickServices.h"
#include "level/PlayerCharacterServices.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/tween/Tween.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

class Joystick : public engine::Behaviour,
                 public JoystickServices,
                 public engine::IPointerDownHandler,
                 public engine::IInitializePotentialDragHandler,
                 public engine::IDragHandler,
                 public engine::IPointerUpHandler {
public:
    // Whether a tap means put down.
    enum class GetButtonState { ReadyToGet = 0, ReadyToPut = 1 };

    // Set in the scene: the full-screen input area, the stick base (a child of the area) and the knob
    // inside the base; the demonstration turns the knob's parent.
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::RectTransform> _stick;
    engine::Ref<engine::RectTransform> _stickHandle;

    // Drag steps up to this many screen pixels keep a touch a hold.
    inline static float MaxIgnoreDelta = 1;
    // A tunable the cheat panel shows and edits; the stick does not read it.
    inline static float LoadingTime = 0.5f;

    engine::Event<> PutPressed;
    engine::Event<> TutorialShown;
    // The home screen listens for a picked scene object here; the stick itself never raises it.
    engine::Event<engine::GameObject*> OnElementSelected;

    static Joystick* Instance() { return engine::CachedInstance(_instance); }

    // The last knob offset over the largest tilt (z is 0).
    engine::Vector3 Direction() const { return _direction; }
    GetButtonState ButtonState() const { return _buttonState; }
    float MaxStickTilt() const { return _maxStickTilt; }

    bool Pressed() const override { return _pressed; }
    bool LockMotion() const override { return _lockMotion; }
    void SetLockMotion(bool value) override;
    bool LockDrop() const override { return _lockDrop; }
    void SetLockDrop(bool value) override { _lockDrop = value; }
    bool IsStickAlwaysVisible() const override { return _isStickAlwaysVisible; }
    void SetIsStickAlwaysVisible(bool value) override;
    bool IsStickTutorialAnimationActive() const override { return _isStickTutorialAnimationActive; }
    // False only clears the flag: a demonstration already on its way stops at the next press.
    void SetIsStickTutorialAnimationActive(bool value) override;
    void ShowTutorial() override;
    void PlayerTakeObject() override;
    void PlayerDropObject();
    PlayerCharacterServices* CurrentPlayer() const override { return _currentPlayer.get(); }
    void SetCurrentPlayer(PlayerCharacterServices* player) override;
    bool IsTouchHold() const override { return _isTouchHold; }
    // The knob and the direction stay where they are.
    void InterruptTouch() override;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    // The stick's own presses drag from the first pixel, so that MaxIgnoreDelta decides holds alone.
    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::json::Members<Joystick>& m);
    static std::vector<std::string> RequiredReferences();

private:
    // Also stops a demonstration and shows or hides the base; a release schedules the next demonstration.
    void SetPressed(bool value);
    void ShowStick(bool shown);
    // Presses the stick with its base at a screen point of the area; nothing when the point cannot be
    // mapped into the area.
    void PlaceStick(engine::Vector2 screenPoint, const engine::Camera* camera);
    void UpdateDirection();
    void RaiseDirection(engine::Vector2 direction);
    void ResetStickLook();
    // Kills the remembered demonstration tween, if any, and puts the knob back at rest.
    void StopTutorialAnimation();
    void ScheduleTutorialAnimation(float delay);
    void StartTutorialAnimation();
    engine::Image* StickImage();

    inline static engine::Ref<Joystick> _instance;

    engine::Ref<engine::Image> _stickImage;
    float _maxStickTilt = 0;
    engine::Vector3 _direction;
    engine::PointerEventData _initPointerEventData;
    bool _isTouchHold = false;
    bool _pressed = false;
    bool _isStickAlwaysVisible = false;
    bool _isStickTutorialAnimationActive = false;
    engine::Tween _tutorialTweener;
    bool _lockMotion = false;
    bool _lockDrop = false;
    GetButtonState _buttonState = GetButtonState::ReadyToGet;
    engine::Ref<PlayerCharacterServices> _currentPlayer;
    engine::Subscription _playerTookObject;
    engine::Subscription _playerDroppedObject;
};
