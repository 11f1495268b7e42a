#pragma once
// What the hero hears of the look shop, a screen of the interface above it: the shop has closed, so
// the worn hat and suit may have changed in the saved progress.
#include "platform/Event.h"

class LookShopScreenServices {
public:
    virtual ~LookShopScreenServices() = default;

    // Raised as the shop closes, before the screen's own closing.
    inline static engine::Event<> LookShopWasClosed;
};
