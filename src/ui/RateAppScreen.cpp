/*
 * Runs the rating pop-up from its pop-in to its unloading. OnLoaded starts the entry tweens, the
 * button handlers do their one action and call Close, and Close plays the exit before the base
 * class unloads the screen. The tweens started here carry this screen as their target, which lets
 * Close stop the whole entry at once, and the _closing flag makes the first close the only one
 * that counts.
 */
#include "ui/RateAppScreen.h"

#include <utility>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/sdk/ZeloKit.h"
#include "platform/tween/TweenShortcuts.h"
#include "services/Analytics.h"

HOUSEDAYS_COMPONENT(RateAppScreen);

using engine::Ease;

namespace {

constexpr float kShadeDuration = 0.2f;
constexpr float kPanelDuration = 0.3f;
constexpr float kContentShowDuration = 0.2f;
// The panel has shrunk away this long before the scene unloads.
constexpr float kUnloadDelay = 0.02f;

}  // namespace

void RateAppScreen::Describe(engine::json::Members<RateAppScreen>& m) {
    DescribeScreen(m);
    m.Field("_shade", &RateAppScreen::_shade)
        .Field("_content", &RateAppScreen::_content)
        .Field("_contentCanvasGroup", &RateAppScreen::_contentCanvasGroup)
        .Field("_closeButton", &RateAppScreen::_closeButton)
        .Field("_openStoreButton", &RateAppScreen::_openStoreButton);
}

std::vector<std::string> RateAppScreen::RequiredReferences() {
    return {"_shade", "_content", "_contentCanvasGroup", "_closeButton", "_openStoreButton"};
}

void RateAppScreen::Show(std::function<void(std::nullptr_t)> callback) {
    UIScreen::Show(nullptr, std::move(callback), false);
}

std::string RateAppScreen::StoreLink() {
    return "market://details?id=" + engine::Application::identifier();
}

void RateAppScreen::Awake() {
    if (_closeButton) _close = _closeButton->onClick.Subscribe([this] { CloseButton_OnClick(); });
    if (_openStoreButton)
        _openStore = _openStoreButton->onClick.Subscribe([this] { OpenStoreButton_OnClick(); });
}

void RateAppScreen::OnLoaded(std::nullptr_t) {
    if (_shade) {
        // Both shadow colours share the same red, green and blue, so only the alpha moves, from 0
        // to 0.86.
        _shade->SetColor(ShadowColorHide);
        engine::DOColor(_shade.get(), ShadowColorShow, kShadeDuration).SetUpdate(true).SetTarget(this);
    }
    if (_content) {
        // Starts from nothing; the OutBack ease carries the panel a little past full size before
        // it settles at 1.
        _content->SetLocalScale(engine::Vector3::zero());
        engine::DOScale(_content.get(), 1.0f, kPanelDuration)
            .SetEase(Ease::OutBack)
            .SetUpdate(true)
            .SetTarget(this);
    }
    if (_contentCanvasGroup) {
        // Its buttons take taps once the panel has grown: a tap on a button still growing would miss it.
        _contentCanvasGroup->SetAlpha(0);
        _contentCanvasGroup->SetInteractable(false);
        engine::DOFade(_contentCanvasGroup.get(), 1.0f, kContentShowDuration).SetUpdate(true).SetTarget(this);
        // The fade is over after 0.2 s but the panel grows for 0.3 s, so the wait follows the
        // panel. The callback holds its own reference to the group and checks it, as the group may
        // be gone by then.
        engine::Tweens::NewSequence()
            .AppendInterval(kPanelDuration)
            .AppendCallback([group = _contentCanvasGroup] {
                if (group) group->SetInteractable(true);
            })
            .SetUpdate(true)
            .SetTarget(this);
    }
}

void RateAppScreen::CloseButton_OnClick() {
    // Close has the same guard, but it would come too late here: the event and the prompt go out
    // before Close is called.
    if (_closing) return;
    Analytics::TrackTutorialEvent(RateAppTutorialStep, "", false);
    engine::ZeloKit::showCustomRateAppPopup();
    Close();
}

void RateAppScreen::OpenStoreButton_OnClick() {
    if (_closing) return;
    engine::Application::OpenURL(StoreLink());
    Close();
}

void RateAppScreen::Close(std::nullptr_t result) {
    if (_closing) return;
    // Set before the exit starts, so taps and back keys during the animation are ignored.
    _closing = true;
    // The pop-in may still be playing: the hide takes over from where it is.
    engine::Tweens::Kill(this);
    if (_shade)
        engine::DOColor(_shade.get(), ShadowColorHide, kShadeDuration).SetUpdate(true).SetTarget(this);
    if (_contentCanvasGroup)
        engine::DOFade(_contentCanvasGroup.get(), 0.0f, kPanelDuration)
            .SetEase(Ease::OutExpo)
            .SetUpdate(true)
            .SetTarget(this);
    engine::Sequence hide = engine::Tweens::NewSequence();
    if (_content) {
        hide.Append(engine::DOScale(_content.get(), 0.0f, kPanelDuration));
    } else {
        // Without a panel the same 0.3 s still passes, which leaves the shade time to fade out in
        // 0.2 s.
        hide.AppendInterval(kPanelDuration);
    }
    engine::Ref<RateAppScreen> self = this;
    // Runs 0.32 s after the close began. The call names UIScreen because a plain Close would reach
    // this class's override, return at the _closing check and never unload the screen.
    hide.AppendInterval(kUnloadDelay).AppendCallback([self, result] {
        if (self) self->UIScreen::Close(result);
    });
    hide.SetUpdate(true).SetTarget(this);
}

void RateAppScreen::OnBackButtonPressed(IBackButtonPressedEventArgs&) {
    // The back key does not depend on the canvas group, so it can close the pop-up while its
    // buttons are still not interactable.
    CloseButton_OnClick();
}
