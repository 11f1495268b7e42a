#pragma once
// What the take interaction and the HUD's take buttons read of the on-screen stick: whether a touch
// rests on the screen without having turned into a drag, and ending that touch. The stick derives
// from this class.
#include "platform/Engine.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/Vector.h"

class PlayerCharacterServices;

class JoystickServices {
public:
    virtual ~JoystickServices() = default;

    // The cached stick, else the first one found in the loaded scenes; null when there is none.
    static JoystickServices* Instance() { return engine::CachedInstance(_instance); }

    // Level devices and tutorials steer, lock and demonstrate the stick through the rest.

    // The knob's offset as a direction of length at most 1: on every drag step and on release unless
    // motion is locked, and zero when motion is locked or unlocked and when a touch is interrupted.
    engine::Event<engine::Vector2> DirectionUpdated;

    // The stick is in use: a finger rests on it or drags it.
    virtual bool Pressed() const = 0;
    // While set no drag or release raises a direction; setting it to either value raises a zero one.
    virtual bool LockMotion() const = 0;
    virtual void SetLockMotion(bool value) = 0;
    // While set a tap does not put the carried object down.
    virtual bool LockDrop() const = 0;
    virtual void SetLockDrop(bool value) = 0;
    // Keeps the stick shown while it is not pressed (during its demonstration).
    virtual bool IsStickAlwaysVisible() const = 0;
    virtual void SetIsStickAlwaysVisible(bool value) = 0;
    // While set the stick demonstrates itself 5 s after every release.
    virtual bool IsStickTutorialAnimationActive() const = 0;
    virtual void SetIsStickTutorialAnimationActive(bool value) = 0;
    // Keeps the stick shown and starts its demonstration at once.
    virtual void ShowTutorial() = 0;
    // The hero took an object outside its own take, so a tap puts it down.
    virtual void PlayerTakeObject() = 0;
    // The hero this stick drives; null while none has been set or once it is destroyed.
    virtual PlayerCharacterServices* CurrentPlayer() const = 0;
    // A hero (not null) also resets the stick to taking and clears the touch.
    virtual void SetCurrentPlayer(PlayerCharacterServices* player) = 0;

    // From pointer down until the touch becomes a drag or ends.
    virtual bool IsTouchHold() const = 0;
    // Ends the current touch so that its release is not read as a put (a hold has just taken).
    virtual void InterruptTouch() = 0;

private:
    inline static engine::Ref<JoystickServices> _instance;
};
