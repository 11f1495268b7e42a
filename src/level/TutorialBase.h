#pragma once
// The base of a level's scripted tutorial. Placed in the level scene, it keeps the hero from walking
// until the HUD's day announcer has gone, then starts the level's first step; each level's tutorial
// strings the step operations below together, every step starting the next from its completion
// callback. Per-step state lives in the listeners and waits a step starts, never in the tutorial.
//
// The stick and the HUD live in the main scene and outlive the level: every listener a step adds goes
// through ListenUntil or ListenOnce, which the tutorial removes when it is destroyed, so a level left
// halfway never calls a dead tutorial from the next level.
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/routines/Routine.h"

namespace engine {
class Transform;
}

class HintArrow;
class JoystickServices;
class PlayerCharacterServices;
class PortableObject;

class TutorialBase : public engine::Behaviour {
public:
    // What a negative delay of WaitAndInvoke waits instead.
    static constexpr float ActionCallingDefaultDelay = 1.0f;
    // How long a drop may go without a report from its place before the hero may walk again.
    static constexpr float MissedDropDelay = 1.0f;

    // Set once the announcer has gone and the first step has begun.
    bool TutorialStarted() const { return _tutorialStarted; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    // Names one listener added through ListenUntil or ListenOnce.
    using ListenerId = std::uint64_t;

    // The subclass's first step.
    virtual void OnStartTutorial() = 0;

    // The stick of the main scene; null when there is none (then locks and demonstrations do nothing).
    static JoystickServices* Stick();

    // The inverse of the stick's motion lock. Setting it always makes the stick raise a zero
    // direction, so the hero stops.
    bool AllowsMovement() const;
    void SetAllowsMovement(bool allows);
    // The inverse of the stick's drop lock: while false a tap does not put the carried object down.
    bool AllowsDropObject() const;
    void SetAllowsDropObject(bool allows);

    // The HUD's tutorial text: a delay of 0 keeps it, a negative one hides it after 2 s.
    void ShowMessage(const std::string& message, float autohideAfterDelay);
    void HideMessage();

    // A pooled arrow over a world point; the caller gives it back with its Destroy. Null without an
    // arrow factory.
    HintArrow* CreateHintArrow(engine::Vector3 worldPositon);
    // Gives a step's arrow back to its pool, if it still has one, and forgets it.
    static void RemoveHintArrow(engine::Ref<HintArrow>& arrow);

    // The world highlighter follows the transform (plus the offset), or marks a point once; either
    // way it hides at the first stick movement.
    void HighlightObject(engine::Transform* transform, engine::Vector3 offset);
    void HighlightObject(engine::Transform* transform);
    void HighlightObject(engine::Vector3 worldPositon);

    // Spotlights the hero and starts the stick's demonstration; the callback runs at the first
    // non-zero stick direction. The demonstration goes on until a later step stops it.
    void ShowJoystickTutorial(PlayerCharacterServices* playerCharacter, std::function<void()> callback);
    // Ends the demonstration: the stick is no longer kept shown nor animated.
    void HideJoystickTutorial();

    // The callback runs when the hero's offer changes to the target (an offer already standing when
    // the step begins does not count). A null callback makes the step do nothing.
    void ShowGoToObject(PlayerCharacterServices* playerCharacter, PortableObject* targetObject,
                        std::function<void()> callback);
    // Shows the target's pointing hand until anyone takes the target; then the callback, if any.
    void ShowTakeObject(PortableObject* targetObject, std::function<void()> callback);
    // The pointing hand of the target's interaction tutorial; a target without one is left alone.
    static void ShowInteractionHand(PortableObject* targetObject);
    static void HideInteractionHand(PortableObject* targetObject);

    // Runs the action after `delay` seconds of real time (ActionCallingDefaultDelay when negative),
    // or at once, inside the call, for exactly 0.
    void WaitAndInvoke(std::function<void()> action, float delay);
    // Runs the action in the first frame the predicate holds, inside the call when it already does;
    // a null predicate runs it at once.
    void WaitAndInvoke(std::function<void()> action, std::function<bool()> predicate);

    // Listens to `event` until the handler answers true (a raise that the handler itself causes still
    // reaches it). Removed at the latest when the tutorial is destroyed.
    template <class... Args>
    ListenerId ListenUntil(engine::Event<Args...>& event,
                           std::type_identity_t<std::function<bool(Args...)>> handler);
    // Listens to the first raise of `event` only.
    template <class... Args>
    ListenerId ListenOnce(engine::Event<Args...>& event,
                          std::type_identity_t<std::function<void(Args...)>> handler);
    // Nothing for a listener that has already gone.
    void StopListening(ListenerId id);

    // For a step that locks the hero until a drop reaches its place: once the target has been put down
    // (at once when it is already free) and `reported` still says no after MissedDropDelay, the hero
    // may walk again, so a drop beside the place never strands him. The step itself still ends at
    // its place's report.
    void AllowMovementAfterMissedDrop(PortableObject* targetObject, std::function<bool()> reported);

private:
    struct Listener {
        ListenerId id;
        engine::Subscription subscription;
    };

    void OnStartTutorialInternal();
    // Hides the world highlighter at the first non-zero stick direction.
    void HideHighlighterAfterMovement();
    ListenerId NextListenerId() { return ++_lastListenerId; }

    static engine::Routine InvokeAfter(engine::Ref<TutorialBase> self, std::function<void()> action,
                                       float seconds);
    static engine::Routine InvokeWhen(engine::Ref<TutorialBase> self, std::function<void()> action,
                                      std::function<bool()> predicate);

    bool _tutorialStarted = false;
    engine::Subscription _levelAnnouncerHiden;
    std::list<Listener> _listeners;
    ListenerId _lastListenerId = 0;
};

template <class... Args>
TutorialBase::ListenerId TutorialBase::ListenUntil(
    engine::Event<Args...>& event, std::type_identity_t<std::function<bool(Args...)>> handler) {
    ListenerId id = NextListenerId();
    engine::Ref<TutorialBase> self = this;
    engine::Subscription subscription =
        event.Subscribe([self, id, handler = std::move(handler)](Args... args) {
            // Removing the listener while its event is raised keeps this closure alive to the end of it.
            if (self && handler && handler(args...) && self) self->StopListening(id);
        });
    _listeners.push_back(Listener{id, std::move(subscription)});
    return id;
}

template <class... Args>
TutorialBase::ListenerId TutorialBase::ListenOnce(
    engine::Event<Args...>& event, std::type_identity_t<std::function<void(Args...)>> handler) {
    ListenerId id = NextListenerId();
    engine::Ref<TutorialBase> self = this;
    engine::Subscription subscription =
        event.Subscribe([self, id, handler = std::move(handler)](Args... args) {
            if (!self) return;
            // Gone before the handler runs, so that a raise the handler causes does not reach it again.
            self->StopListening(id);
            if (handler) handler(args...);
        });
    _listeners.push_back(Listener{id, std::move(subscription)});
    return id;
}
