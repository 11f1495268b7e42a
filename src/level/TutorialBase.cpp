/*
 * Gives the tutorials their shared start and their building blocks. Awake waits for the HUD to
 * report that the day announcer is gone, Start holds the hero still until then, and
 * OnStartTutorialInternal frees him and calls the subclass's OnStartTutorial. From there a
 * subclass chains its steps with the Show and Wait helpers, which listen to an event or run a
 * coroutine and then invoke a callback. The stick, HUD and highlighter are looked up on each use,
 * and where one is absent its part is skipped.
 */
#include "level/TutorialBase.h"

#include "level/HUDManagerServices.h"
#include "level/HintArrow.h"
#include "level/JoystickServices.h"
#include "level/PlayerCharacterServices.h"
#include "level/PortableObject.h"
#include "level/PortableObjectInteractionTutorial.h"
#include "level/TutorialHighlighter.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/routines/Coroutines.h"

void TutorialBase::Awake() {
    HUDManagerServices* hud = HUDManagerServices::Instance();
    if (!hud) {
        engine::Log::Warning(gameObject()->name() + ": no HUD, so the tutorial will not start.");
        return;
    }
    // The HUD's event may fire after this object is gone, so the handler goes through a ref.
    engine::Ref<TutorialBase> self = this;
    _levelAnnouncerHiden = hud->LevelAnnouncerHiden.Subscribe([self] {
        if (self) self->OnStartTutorialInternal();
    });
}

// The announcer may have gone before Start runs; locking then would hold a hero who has just been
// freed.
void TutorialBase::Start() {
    // The hero waits while the day announcer is on screen.
    if (!_tutorialStarted) SetAllowsMovement(false);
}

// Step callbacks capture the tutorial itself, so their listeners have to go before it does.
void TutorialBase::OnDestroy() {
    _levelAnnouncerHiden.Reset();
    _listeners.clear();
}

void TutorialBase::OnStartTutorialInternal() {
    // Dropped first, so that a later announcer does not start the tutorial again.
    _levelAnnouncerHiden.Reset();
    SetAllowsMovement(true);
    _tutorialStarted = true;
    OnStartTutorial();
}

JoystickServices* TutorialBase::Stick() {
    return JoystickServices::Instance();
}

bool TutorialBase::AllowsMovement() const {
    JoystickServices* stick = Stick();
    return !stick || !stick->LockMotion();
}

void TutorialBase::SetAllowsMovement(bool allows) {
    if (JoystickServices* stick = Stick()) stick->SetLockMotion(!allows);
}

bool TutorialBase::AllowsDropObject() const {
    JoystickServices* stick = Stick();
    return !stick || !stick->LockDrop();
}

void TutorialBase::SetAllowsDropObject(bool allows) {
    if (JoystickServices* stick = Stick()) stick->SetLockDrop(!allows);
}

void TutorialBase::ShowMessage(const std::string& message, float autohideAfterDelay) {
    if (HUDManagerServices* hud = HUDManagerServices::Instance())
        hud->SetTutorialText(message, autohideAfterDelay);
}

void TutorialBase::HideMessage() {
    ShowMessage("", 0);
}

HintArrow* TutorialBase::CreateHintArrow(engine::Vector3 worldPositon) {
    return HintArrow::Create(worldPositon);
}

// Clears the caller's ref as well, so a second call, or one for an arrow that was not made, does
// nothing.
void TutorialBase::RemoveHintArrow(engine::Ref<HintArrow>& arrow) {
    if (HintArrow* shown = arrow.get()) shown->Destroy();
    arrow = nullptr;
}

void TutorialBase::HighlightObject(engine::Transform* transform, engine::Vector3 offset) {
    if (TutorialHighlighter* highlighter = TutorialHighlighter::Instance())
        highlighter->Show(transform, offset);
    HideHighlighterAfterMovement();
}

void TutorialBase::HighlightObject(engine::Transform* transform) {
    HighlightObject(transform, engine::Vector3());
}

void TutorialBase::HighlightObject(engine::Vector3 worldPositon) {
    if (TutorialHighlighter* highlighter = TutorialHighlighter::Instance()) highlighter->Show(worldPositon);
    HideHighlighterAfterMovement();
}

void TutorialBase::HideHighlighterAfterMovement() {
    JoystickServices* stick = Stick();
    if (!stick) return;
    ListenUntil(stick->DirectionUpdated, [](engine::Vector2 direction) {
        // A resting stick keeps the listener: (0, 0) gives 0, while (0.3, 0.4) gives 0.25, which
        // hides the highlighter and ends the listening.
        if (direction.sqrMagnitude() == 0) return false;
        if (TutorialHighlighter* highlighter = TutorialHighlighter::Instance()) highlighter->Hide();
        return true;
    });
}

void TutorialBase::ShowJoystickTutorial(PlayerCharacterServices* playerCharacter,
                                        std::function<void()> callback) {
    // The highlight needs a transform, so it is shown only when the service is also a component.
    if (auto* hero = dynamic_cast<engine::Component*>(playerCharacter))
        HighlightObject(hero->transform(), engine::Vector3(0, 1, 0));
    JoystickServices* stick = Stick();
    if (!stick) return;
    stick->ShowTutorial();
    // The callback runs on the first real push of the stick; without a stick this point is not
    // reached and it does not run.
    ListenUntil(stick->DirectionUpdated, [callback = std::move(callback)](engine::Vector2 direction) {
        if (direction.sqrMagnitude() == 0) return false;
        if (callback) callback();
        return true;
    });
}

void TutorialBase::HideJoystickTutorial() {
    JoystickServices* stick = Stick();
    if (!stick) return;
    stick->SetIsStickAlwaysVisible(false);
    stick->SetIsStickTutorialAnimationActive(false);
}

void TutorialBase::ShowGoToObject(PlayerCharacterServices* playerCharacter, PortableObject* targetObject,
                                  std::function<void()> callback) {
    if (!callback || !playerCharacter) return;
    engine::Ref<PortableObject> target = targetObject;
    // Offers of other objects are passed over. The null test matters: a target that has been
    // destroyed reads null and would otherwise match an empty offer.
    ListenUntil(playerCharacter->PlayerHasPortableObjectNear,
                [target, callback = std::move(callback)](PortableObject* offered) {
                    if (!offered || offered != target.get()) return false;
                    callback();
                    return true;
                });
}

void TutorialBase::ShowTakeObject(PortableObject* targetObject, std::function<void()> callback) {
    if (!targetObject) return;
    ShowInteractionHand(targetObject);
    engine::Ref<PortableObject> target = targetObject;
    ListenOnce(targetObject->Taken, [target, callback = std::move(callback)](PortableObjectReciever*) {
        HideInteractionHand(target.get());
        if (callback) callback();
    });
}

void TutorialBase::ShowInteractionHand(PortableObject* targetObject) {
    if (!targetObject) return;
    if (auto* hand = targetObject->GetComponent<PortableObjectInteractionTutorial>()) hand->SetActive(true);
}

void TutorialBase::HideInteractionHand(PortableObject* targetObject) {
    if (!targetObject) return;
    if (auto* hand = targetObject->GetComponent<PortableObjectInteractionTutorial>()) hand->SetActive(false);
}

// The delay picks the path: 0 runs the action inside this call, a negative one such as -1 takes
// ActionCallingDefaultDelay, and 5 waits five seconds.
void TutorialBase::WaitAndInvoke(std::function<void()> action, float delay) {
    if (!action) return;
    if (delay == 0) {
        action();
        return;
    }
    engine::StartCoroutine(
        this, InvokeAfter(this, std::move(action), delay < 0 ? ActionCallingDefaultDelay : delay));
}

// An action whose predicate holds already, or that has none, runs before this returns, so set up
// what it needs before the call.
void TutorialBase::WaitAndInvoke(std::function<void()> action, std::function<bool()> predicate) {
    if (!action) return;
    if (!predicate || predicate()) {
        action();
        return;
    }
    engine::StartCoroutine(this, InvokeWhen(this, std::move(action), std::move(predicate)));
}

engine::Routine TutorialBase::InvokeAfter(engine::Ref<TutorialBase> self, std::function<void()> action,
                                          float seconds) {
    // Real time, so a paused or slowed game clock does not stretch the wait. The action may use
    // the tutorial, hence the test that follows.
    co_yield engine::WaitForSecondsRealtime(seconds);
    if (self) action();
}

engine::Routine TutorialBase::InvokeWhen(engine::Ref<TutorialBase> self, std::function<void()> action,
                                         std::function<bool()> predicate) {
    // The caller has tried it in this frame already.
    do {
        co_yield engine::NextFrame;
        // Tested before the predicate, which may read members of the tutorial.
        if (!self) co_return;
    } while (!predicate());
    action();
}

void TutorialBase::StopListening(ListenerId id) {
    std::erase_if(_listeners, [id](const Listener& listener) { return listener.id == id; });
}

// Frees the hero if a drop has not been reported after MissedDropDelay. The clock starts at once
// for an object nobody holds, else at its next drop. The report is read when the time is up, so
// one that comes in between counts.
void TutorialBase::AllowMovementAfterMissedDrop(PortableObject* targetObject,
                                                std::function<bool()> reported) {
    if (!targetObject || !reported) return;
    auto allowUnlessReported = [this, reported] {
        WaitAndInvoke(
            [this, reported] {
                // Not again when already free: that would stop a hero who walks on.
                if (!reported() && !AllowsMovement()) SetAllowsMovement(true);
            },
            MissedDropDelay);
    };
    if (!targetObject->Owner()) {
        allowUnlessReported();
        return;
    }
    ListenOnce(targetObject->Dropped,
               [allowUnlessReported](PortableObjectReciever*) { allowUnlessReported(); });
}
