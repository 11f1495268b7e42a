/*
 * Runs the hint panel from opening to closing. An opener installed at program start leads level
 * play to HintScreen::Show; OnLoaded then hides the panel and starts the pop-in, and a tap goes
 * through CloseHint to the pop-out, whose end calls Close. The touch button's enabled state tells
 * whether closing has begun, and the tweens are targeted at the screen so that one Kill stops them
 * together.
 */
#include "ui/HintScreen.h"

#include <functional>
#include <memory>
#include <utility>

#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/tween/TweenShortcuts.h"

using engine::Ease;
using engine::Vector3;

HOUSEDAYS_COMPONENT(HintScreen);

namespace {

constexpr float kShowDelay = 0.1f;

class HintScreenOpener : public HintScreenServices {
public:
    void Show(Parameters parameters, std::function<void()> closed) override {
        std::function<void(std::nullptr_t)> callback;
        // An empty `closed` stays an empty callback; wrapping it would make a callable that throws
        // when run.
        if (closed) callback = [closed = std::move(closed)](std::nullptr_t) { closed(); };
        HintScreen::Show(parameters, std::move(callback), false);
    }
};

// The flag exists for its initialiser, which installs the opener during static initialisation.
[[maybe_unused]] const bool installed = [] {
    HintScreenServices::SetInstance(std::make_shared<HintScreenOpener>());
    return true;
}();

}  // namespace

void HintScreen::Describe(engine::json::Members<HintScreen>& m) {
    DescribeScreen(m);
    m.Field("_canvasGroup", &HintScreen::_canvasGroup).Field("_touchBlocker", &HintScreen::_touchBlocker);
}

std::vector<std::string> HintScreen::RequiredReferences() {
    return {"_canvasGroup", "_touchBlocker"};
}

void HintScreen::Awake() {
    if (_touchBlocker) _touch = _touchBlocker->onClick.Subscribe([this] { CloseHint(); });
}

void HintScreen::OnLoaded(Parameters parameters) {
    _parameters = parameters;
    if (_touchBlocker) _touchBlocker->SetEnabled(true);
    if (!_canvasGroup) {
        engine::Log::Error("The hint screen has no panel; it waits for a tap.");
        return;
    }
    // Hidden before the routine starts, since the pop-in begins only after a 0.1 second wait.
    _canvasGroup->SetAlpha(0);
    _canvasGroup->transform()->SetLocalScale(Vector3::zero());
    _showRoutine = engine::StartCoroutine(this, ShowPanel(this));
}

void HintScreen::CloseHint() {
    // The button ignores taps once it is off; a click raised by other means is refused here too.
    if (!_touchBlocker || !_touchBlocker->enabled()) return;
    _touchBlocker->SetEnabled(false);
    // A tap before the panel has fully popped in plays it out from where it is.
    engine::StopCoroutine(_showRoutine);
    // The routine has to be stopped before this: one still in its opening wait would start the
    // pop-in after the Kill.
    engine::Tweens::Kill(this);
    engine::StartCoroutine(this, HidePanel(this));
}

engine::Routine HintScreen::ShowPanel(engine::Ref<HintScreen> self) {
    co_yield engine::WaitForSecondsRealtime(kShowDelay);
    if (!self || !self->_canvasGroup) co_return;
    engine::Transform* panel = self->_canvasGroup->transform();
    engine::DOFade(self->_canvasGroup.get(), 1.0f, 0.2f).SetUpdate(true).SetTarget(self.get());
    // Overshoots to 1.15, dips to 0.9 and settles at 1.0 in 0.41 seconds; the fade beside it ends
    // after 0.2.
    engine::Sequence pop = engine::Tweens::NewSequence();
    pop.Append(engine::DOScale(panel, 1.15f, 0.18f).SetEase(Ease::OutQuad))
        .Append(engine::DOScale(panel, 0.9f, 0.15f).SetEase(Ease::InOutQuad))
        .Append(engine::DOScale(panel, 1.0f, 0.08f).SetEase(Ease::InOutQuad));
    pop.SetUpdate(true).SetTarget(self.get());
}

engine::Routine HintScreen::HidePanel(engine::Ref<HintScreen> self) {
    co_yield engine::WaitForEndOfFrame();
    if (!self) co_return;
    if (!self->_canvasGroup) {
        self->Close();
        co_return;
    }
    engine::Transform* panel = self->_canvasGroup->transform();
    engine::DOFade(self->_canvasGroup.get(), 0.0f, 0.1f).SetUpdate(true).SetTarget(self.get());
    // The shrink takes 0.15 seconds and the fade 0.1, so Close hangs on the longer one.
    engine::Sequence shrink = engine::Tweens::NewSequence();
    shrink
        .Append(engine::DOScale(panel, self->transform()->localScale() * 1.15f, 0.05f).SetEase(Ease::OutQuad))
        .Append(engine::DOScale(panel, 0.0f, 0.1f))
        .AppendCallback([self] {
            if (self) self->Close();
        });
    shrink.SetUpdate(true).SetTarget(self.get());
}
