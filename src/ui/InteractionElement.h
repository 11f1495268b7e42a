#pragma once
// One on-screen take button: it floats over a carryable object's screen point, pops in and out,
// can bounce to draw the eye, shows the hold-to-take progress on its ring, and turns a press into a
// take of the object it stands for. The take buttons' handler keeps it by the object's id.
#include <functional>
#include <string>
#include <vector>

#include "level/InteractionSettings.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "ui/AnimatedButton.h"

class InteractionElement : public engine::Behaviour {
public:
    // Set in the template.
    engine::Ref<AnimatedButton> _takeObjectButton;
    engine::Ref<engine::Image> _interactionProgressImage;
    engine::Ref<engine::GameObject> _hint;

    int ID() const { return _id; }
    void SetID(int value) { _id = value; }

    bool IsActive() const { return _isActive; }
    // Also switches the button's object on or off.
    void SetIsActive(bool value);
    bool IsInteractionCompleted() const { return _isInteractionCompleted; }
    // A completed button takes no presses.
    void SetIsInteractionCompleted(bool value);
    float InteractionProgress() const { return _interactionProgress; }
    // The ring's fill, 0 to 1.
    void SetInteractionProgress(float value);
    // The stick's touch-hold flag as of this frame.
    bool IsTouchHold() const { return _isTouchHold; }
    const InteractionSettings& Settings() const { return _interactionSettings; }

    void Initialize(int id, const InteractionSettings& interactionSettings);
    // Inactive, not bouncing, not completed, empty ring, hint hidden, scale 0.
    void Reset();
    void Show(bool animated);
    // Calls back with the id once the button has gone.
    void Hide(std::function<void(int id)> callback, bool animated);
    void SetBouncing(bool bouncing);
    // The world point the button follows from now on.
    void SetPosition(engine::Vector3 worldPosition) { _objectPosition = worldPosition; }
    // Follows the world point; the handler calls it every frame.
    void CustomUpdate(float deltaTime);

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    InteractionElement() = default;
    // Copies of the template take its editor fields; the run-time state starts fresh.
    InteractionElement(const InteractionElement& other)
        : Behaviour(other),
          _takeObjectButton(other._takeObjectButton),
          _interactionProgressImage(other._interactionProgressImage),
          _hint(other._hint),
          _interactionSettings(other._interactionSettings) {}

    static void Describe(engine::json::Members<InteractionElement>& m);
    static std::vector<std::string> RequiredReferences();

private:
    void OnTakePressed();
    void StartBouncing();

    InteractionSettings _interactionSettings;
    bool _isActive = false;
    bool _isBouncing = false;
    bool _isInteractionCompleted = false;
    bool _isTouchHold = false;
    float _interactionProgress = 0;
    engine::Vector3 _objectPosition;
    engine::Tween _elementTween;
    engine::Tween _elementBouncingTween;
    int _id = 0;
    engine::Subscription _press;
};
