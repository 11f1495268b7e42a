#pragma once
// The loading screen of the main scene. Shown once at start-up, it waits for the publisher SDK, applies
// the remote settings override, sends the first funnel step and hands a context to the game, which may
// keep it up while it opens its first screen. It stays a minimum time, holds a moment, fades out and
// destroys itself. Nothing of the game's own start-up runs before the SDK is ready.
//
// The splash sits below the level session, so it calls the game back through the callback it is given.
#include <functional>
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/routines/Routine.h"
#include "platform/ui/Image.h"
#include "services/SplashControllerContext.h"

class SplashController : public engine::Behaviour {
public:
    static constexpr float MinDuration = 1.2f;

    using Callback = std::function<void(std::shared_ptr<SplashControllerContext>)>;

    // Set in the scene: the full-screen background, whose alpha fades, and the logos.
    engine::Ref<engine::Image> _background;
    std::vector<engine::Ref<engine::Image>> _images;

    // Shows the splash and starts waiting for the SDK. `callback` gets the context once the SDK is
    // ready; `showCallback` runs when the splash has finished appearing. Either may be empty.
    void Show(Callback callback, std::function<void()> showCallback);

    static void Describe(engine::json::Members<SplashController>& m);
    static std::vector<std::string> RequiredReferences();

private:
    void PlayShowAnimation(std::function<void()> showCallback);
    void PlayHideAnimation(std::function<void()> hideCallback);
    engine::Routine Waiting();

    Callback _callback;
    // Shared with the game, which may change it after the hand-over.
    std::shared_ptr<SplashControllerContext> _context;
    bool _shown = false;
};
