#pragma once
// What covers the view while screens change: the HUD's transit shadow. The screen framework reaches it
// only through this interface, so it needs nothing of the HUD; the HUD installs itself when it is
// created, and Current() reads null while none exists.
#include <functional>

#include "platform/Ref.h"

class IScreenCover {
public:
    virtual ~IScreenCover() = default;
    // Fades the cover in after `delay`, then calls back.
    virtual void ShowTransitShadow(std::function<void()> callback, float delay) = 0;
    // Fades the cover out, then calls back.
    virtual void HideTransitShadow(std::function<void()> callback) = 0;

    static IScreenCover* Current() { return _current.get(); }

protected:
    static void SetCurrent(IScreenCover* cover) { _current = cover; }

private:
    inline static engine::Ref<IScreenCover> _current;
};
