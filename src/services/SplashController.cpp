/*
 * Runs the loading splash from fade-in to its own destruction. Show is accepted once and starts
 * the entry animation and the Waiting routine side by side. Waiting holds until the SDK is ready,
 * applies settings, then hands the caller a shared context that can keep the splash open or change
 * its timing. Once that context allows closing and the times have passed, the exit animation plays
 * and the object is destroyed.
 */
#include "services/SplashController.h"

#include <utility>

#include "foundation/SettingsOverrideGate.h"
#include "foundation/TweenPresets.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/routines/Coroutines.h"
#include "platform/sdk/ZeloKit.h"
#include "platform/tween/TweenShortcuts.h"
#include "services/Analytics.h"

HOUSEDAYS_COMPONENT(SplashController);

namespace {

const engine::Vector3 kImageShift{0, -150, 0};

}  // namespace

void SplashController::Describe(engine::json::Members<SplashController>& m) {
    m.Field("_background", &SplashController::_background).Field("_images", &SplashController::_images);
}

std::vector<std::string> SplashController::RequiredReferences() {
    return {"_background"};
}

void SplashController::Show(Callback callback, std::function<void()> showCallback) {
    if (_shown) {
        engine::Log::Warning("The splash shows once per run; a second Show is ignored.");
        return;
    }
    _shown = true;
    _callback = std::move(callback);
    gameObject()->SetActive(true);
    PlayShowAnimation(std::move(showCallback));
    engine::StartCoroutine(this, Waiting());
}

void SplashController::PlayShowAnimation(std::function<void()> showCallback) {
    engine::Tween backgroundFade;
    if (_background) {
        _background->SetColor(_background->color().WithAlpha(0.0f));
        backgroundFade = engine::DOFade(_background.get(), 1.0f, 0.5f).SetEase(engine::Ease::OutExpo);
    }
    engine::Tween lastMove;
    // Each image starts 0.05 s after the one before, so image 3 starts at 0.15 s and ends at 0.65
    // s. A null entry is skipped but keeps its time slot; lastMove ends up as the latest move.
    for (std::size_t i = 0; i < _images.size(); ++i) {
        if (!_images[i]) continue;
        lastMove = TweenPresets::DOShow(_images[i].get(), kImageShift, 0.5f, engine::Ease::OutQuart,
                                        static_cast<float>(i) * 0.05f)
                       .first;
    }
    engine::Tween last = lastMove ? lastMove : backgroundFade;
    if (!showCallback) return;
    if (last) {
        last.OnComplete(std::move(showCallback));
    } else {
        showCallback();
    }
}

void SplashController::PlayHideAnimation(std::function<void()> hideCallback) {
    engine::Tween backgroundFade;
    if (_background)
        backgroundFade = engine::DOFade(_background.get(), 0.0f, 0.6f).SetEase(engine::Ease::InExpo);
    engine::Tween lastMove;
    int count = static_cast<int>(_images.size());
    for (int j = 0; j < count; ++j) {
        // Walks the images backwards, so the last to arrive leaves first: with 3 images, image 2
        // goes at 0 s and image 0 at 0.1 s.
        const auto& image = _images[static_cast<std::size_t>(count - 1 - j)];
        if (!image) continue;
        lastMove = TweenPresets::DOHide(image.get(), kImageShift, 0.4f, engine::Ease::InQuart,
                                        static_cast<float>(j) * 0.05f)
                       .first;
    }
    // A Ref is captured instead of this because the object may be gone when the tween completes;
    // then Destroy is skipped and hideCallback still runs.
    engine::Ref<SplashController> self(this);
    auto finish = [self, hideCallback = std::move(hideCallback)] {
        if (self) engine::Destroy(self->gameObject());
        if (hideCallback) hideCallback();
    };
    engine::Tween last = lastMove ? lastMove : backgroundFade;
    if (last) {
        last.OnComplete(std::move(finish));
    } else {
        finish();
    }
}

engine::Routine SplashController::Waiting() {
    // Taken before the SDK wait, so that wait counts towards the minimum duration: with a minimum
    // of 3 s and 2 s already spent, 1 s remains.
    const float start = engine::Time::realtimeSinceStartup();
    // Readiness is the SDK's promise: there is no time-out.
    co_yield engine::WaitUntil([] { return engine::ZeloKit::isInitialized(); });

    engine::ZeloKit::gameConfig()->ApplyGameSettings();
    SettingsOverrideGate::Pass();
    // The first-load question is the first use of the saved progress, now that its defaults are final.
    Analytics::TrackTutorialEvent(1, Analytics::StartLoadingEventDescription, true);

    _context = std::make_shared<SplashControllerContext>();
    // Defaults go in before the callback, so a caller that changes nothing gets a splash that
    // closes after MinDuration. One that needs longer sets AllowToClose to false and keeps the
    // context to set it true later.
    _context->SetAllowToClose(true);
    _context->SetMinDuration(MinDuration);
    _context->SetHoldTimeBeforeHide(0.0f);
    if (_callback) _callback(_context);

    while (!_context->AllowToClose()) co_yield engine::NextFrame;
    float remaining = _context->MinDuration() - (engine::Time::realtimeSinceStartup() - start);
    if (remaining > 0) co_yield engine::WaitForSecondsRealtime(remaining);
    float hold = _context->HoldTimeBeforeHide();
    if (hold > 0) co_yield engine::WaitForSeconds(hold);
    PlayHideAnimation({});
}
