#pragma once
// What the take interaction and the HUD's take buttons read of the on-screen stick: whether a touch
// rests on the screen without having turned into a drag, and ending that touch. The stick derives
// from this class.
#include "platform/Engine.h"
#include "platform/Ref.h"

class JoystickServices {
public:
    virtual ~JoystickServices() = default;

    // The cached stick, else the first one found in the loaded scenes; null when there is none.
    static JoystickServices* Instance() { return engine::CachedInstance(_instance); }

    // From pointer down until the touch becomes a drag or ends.
    virtual bool IsTouchHold() const = 0;
    // Ends the current touch so that its release is not read as a put (a hold has just taken).
    virtual void InterruptTouch() = 0;

private:
    inline static engine::Ref<JoystickServices> _instance;
};
