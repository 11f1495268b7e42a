/*
 * Plays the title in and out with two coroutines joined by one flag. ShowRoutine brings in the
 * logo and the text and then sets _isTouchEnabled; a press clears the flag and starts
 * CloseRoutine, which shrinks both and closes the screen. The text's pulse runs apart from them,
 * from loading until CloseRoutine kills it. The tweens carry the screen as their id, and OnDisable
 * kills by it.
 */
#include "ui/StartScreen.h"

#include "foundation/TweenPresets.h"
#include "platform/Color.h"
#include "platform/Log.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/tween/CurveEase.h"
#include "platform/tween/TweenShortcuts.h"
#include "services/Analytics.h"

using engine::Ease;
using engine::Vector3;

HOUSEDAYS_COMPONENT(StartScreen);

namespace {

constexpr float kPopDuration = 0.2f;
constexpr float kPulseDuration = 1.5f;
constexpr float kPulseAlpha = 0.15f;

}  // namespace

void StartScreen::Describe(engine::json::Members<StartScreen>& m) {
    DescribeScreen(m);
    m.Field("_logo", &StartScreen::_logo)
        .Field("_tapToPlay", &StartScreen::_tapToPlay)
        .Field("_canvasGroup", &StartScreen::_canvasGroup)
        .Field("_tapToPlayCurve", &StartScreen::_tapToPlayCurve);
}

std::vector<std::string> StartScreen::RequiredReferences() {
    // The pulse curve is not listed, as it has a linear default.
    return {"_logo", "_tapToPlay", "_canvasGroup"};
}

void StartScreen::OnLoaded(std::nullptr_t) {
    Analytics::TrackTutorialEvent(2, "finish_loading", true);
    if (!_logo || !_tapToPlay) {
        // Nothing to show: the screen still closes at a press, once its show would have ended.
        engine::Log::Error("The start screen has no logo or no tap-to-play text.");
    }
    if (_logo) {
        // Shrunk and made clear before the first wait, or the logo would be seen at full size
        // until its pop begins.
        _logo->transform()->SetLocalScale(Vector3::zero());
        _logo->SetColor(_logo->color().WithAlpha(0));
    }
    if (_tapToPlay) _tapToPlay->transform()->SetLocalScale(Vector3::zero());
    BeginPulse();
    engine::StartCoroutine(this, ShowRoutine(this));
}

void StartScreen::BeginPulse() {
    // The pulse loops without end, so a second call would otherwise leave two loops working on the
    // same colour.
    TweenPresets::TryKill(_tapToPlayAnimation);
    if (!_tapToPlay) return;
    _tapToPlay->SetColor(engine::Color(1, 1, 1, kPulseAlpha));
    // Each beat starts again from the faint text.
    _tapToPlayAnimation = engine::Tweens::NewSequence()
                              .Append(engine::DOFade(_tapToPlay.get(), 1.0f, kPulseDuration)
                                          .SetEase(engine::CurveEase(_tapToPlayCurve)))
                              .SetLoops(-1)
                              .SetUpdate(true)
                              .SetTarget(_tapToPlay.get())
                              .SetId(this);
}

engine::Routine StartScreen::ShowRoutine(engine::Ref<StartScreen> self) {
    // The waits add up: the logo pops at 0.8 s, the text at 0.9 s, and presses count from 1.0 s,
    // about when the logo's 0.2 s pop ends.
    co_yield engine::WaitForSecondsRealtime(0.8f);
    // The screen may be destroyed during a wait, so each wait is followed by this test before
    // anything is touched.
    if (!self) co_return;
    if (engine::Image* logo = self->_logo.get()) {
        engine::DOScale(logo->transform(), 1.0f, kPopDuration)
            .SetEase(Ease::OutBack)
            .SetUpdate(true)
            .SetId(self.get());
        engine::DOFade(logo, 1.0f, kPopDuration).SetEase(Ease::OutBack).SetUpdate(true).SetId(self.get());
    }
    co_yield engine::WaitForSecondsRealtime(0.1f);
    if (!self) co_return;
    if (engine::Text* text = self->_tapToPlay.get()) {
        engine::DOScale(text->transform(), 1.0f, kPopDuration)
            .SetEase(Ease::OutBack)
            .SetUpdate(true)
            .SetId(self.get());
    }
    co_yield engine::WaitForSecondsRealtime(0.1f);
    if (!self) co_return;
    self->_isTouchEnabled = true;
}

void StartScreen::OnPointerDown(engine::PointerEventData&) {
    if (_isTouchEnabled) CloseWithAnimations();
}

void StartScreen::CloseWithAnimations() {
    Analytics::TrackTutorialEvent(3, "", false);
    // Cleared at once and not at the end of the routine, so a second press cannot start another
    // close.
    _isTouchEnabled = false;
    engine::StartCoroutine(this, CloseRoutine(this));
}

// The logo shrinks from 0 to 0.2 s and the text from 0.1 to 0.3 s; the screen closes at 0.3 s, as
// the text's tween ends.
engine::Routine StartScreen::CloseRoutine(engine::Ref<StartScreen> self) {
    if (engine::Image* logo = self->_logo.get()) {
        engine::DOScale(logo->transform(), 0.0f, kPopDuration)
            .SetEase(Ease::InBack)
            .SetUpdate(true)
            .SetId(self.get());
        engine::DOFade(logo, 0.0f, kPopDuration).SetEase(Ease::InBack).SetUpdate(true).SetId(self.get());
    }
    co_yield engine::WaitForSecondsRealtime(0.1f);
    if (!self) co_return;
    if (engine::Text* text = self->_tapToPlay.get()) {
        engine::DOScale(text->transform(), 0.0f, kPopDuration)
            .SetEase(Ease::InBack)
            .SetUpdate(true)
            .SetId(self.get());
    }
    co_yield engine::WaitForSecondsRealtime(0.2f);
    if (!self) co_return;
    // An endless loop does not finish by itself, so it is stopped before the screen goes.
    TweenPresets::TryKill(self->_tapToPlayAnimation);
    self->Close();
}

void StartScreen::OnDisable() {
    // The pulse has the text as its target but the screen as its id, which ties it to this call as
    // well. The base's OnDisable is replaced by this override and so has to be called by hand.
    engine::Tweens::Kill(this);
    UIScreen::OnDisable();
}
