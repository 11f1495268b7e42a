/*
 * Shades the screen around a target, keeps the text clear of the hole where it can, and calls back
 * when closed. `_showOptions` is the shared state: it is set from Show to Hide, and it decides
 * whether a back-stack entry has to be added or removed and whether tracking goes on. Show focuses
 * the shade before it sets the text, because SetText reads the hole from the shade. A tap and the
 * back key both end in Hide.
 */
#include "ui/TutorialRectHighlighter.h"

#include <algorithm>
#include <utility>

#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/PointerEventData.h"
#include "services/BackButtonStack.h"

namespace Home::UI {

HOUSEDAYS_COMPONENT(TutorialRectHighlighter);

void TutorialRectHighlighter::Describe(engine::json::Members<TutorialRectHighlighter>& m) {
    m.Field("_shade", &TutorialRectHighlighter::_shade).Field("_text", &TutorialRectHighlighter::_text);
}

std::vector<std::string> TutorialRectHighlighter::RequiredReferences() {
    return {"_shade", "_text"};
}

bool TutorialRectHighlighter::Visible() const {
    return gameObject()->activeSelf();
}

void TutorialRectHighlighter::SetVisible(bool visible) {
    gameObject()->SetActive(visible);
}

void TutorialRectHighlighter::Show(engine::RectTransform* target, bool track, std::string text,
                                   std::function<void()> callback) {
    ShowOptions options;
    options.Target = target;
    options.TargetTrackingEnabled = track;
    options.Text = std::move(text);
    options.Callback = std::move(callback);
    Show(std::move(options));
}

void TutorialRectHighlighter::Show(std::optional<ShowOptions> options) {
    if (!options) return;
    // One entry however often it is shown: a second entry would outlive Hide and hold every later
    // press of the back key.
    if (!_showOptions) BackButtonStack::Instance().Add(this);
    // Otherwise showing again with tracking would leave two routines running.
    engine::StopCoroutine(_tracking);
    _showOptions = std::move(options);
    SetVisible(true);
    if (auto* shade = _shade.get()) {
        shade->SetPadding(_showOptions->Padding);
        shade->SetMargin(_showOptions->Margin);
        shade->FocusOn(_showOptions->Target.get());
    }
    SetText(_showOptions->Text);
    if (_showOptions->TargetTrackingEnabled) _tracking = engine::StartCoroutine(this, Track(this));
}

void TutorialRectHighlighter::Hide() {
    SetVisible(false);
    if (!_showOptions) return;
    engine::StopCoroutine(_tracking);
    BackButtonStack::Instance().Remove(this);
    // The callback is moved out and the state cleared before the call, so a callback may call Show
    // for a fresh showing, and a nested Hide does not call it again.
    std::function<void()> callback = std::move(_showOptions->Callback);
    _showOptions.reset();
    if (callback) callback();
}

void TutorialRectHighlighter::OnDestroy() {
    // Leaving no entry behind for a highlighter that goes with its scene while shown.
    if (_showOptions) BackButtonStack::Instance().Remove(this);
}

void TutorialRectHighlighter::SetText(const std::string& text) {
    engine::Text* label = _text.get();
    if (!label) return;
    label->SetText(text);
    // Back to the default band first, so that the overlap is not judged by a shift left from an
    // earlier text.
    SetTextAnchor(kTextAnchor);
    // The label's rectangle is measured below and must already fit the new text.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(label->transform());

    auto* own = dynamic_cast<engine::RectTransform*>(transform());
    engine::RectTransform* textRect = label->rectTransform();
    VantiqTools::UI::RectHoleShade* shade = _shade.get();
    if (!own || !textRect || !shade) return;

    engine::Rect hole = shade->MarnigRect();
    engine::Rect t = textRect->rect();
    engine::Vector3 at = textRect->localPosition();
    // Moves the label's own rectangle by its local position, into the space where it is compared
    // with the hole.
    t.x += at.x;
    t.y += at.y;
    engine::Rect view = own->rect();

    // Just the vertical ranges count, and touching is overlapping: a hole from 0 to 100 and text
    // from 100 to 160 give 100 <= 100. The height test below guards the divisions.
    bool overlapsVertically = std::max(hole.yMin(), t.yMin()) <= std::min(hole.yMax(), t.yMax());
    if (!overlapsVertically || view.height <= 0) return;

    auto tryAbove = [&] {
        if (!(view.yMax() > hole.yMax() + t.height)) return false;
        // Puts the anchor half a text height above the hole. In a view from -500 to 500, a hole
        // top at 100 and text 60 high give (100 + 30 + 500) / 1000 = 0.63.
        SetTextAnchor((hole.yMax() + t.height * 0.5f - view.yMin()) / view.height);
        return true;
    };
    auto tryBelow = [&] {
        if (!(view.yMin() < hole.yMin() - t.height)) return false;
        // The mirror case: a hole bottom at 100 gives (100 - 30 + 500) / 1000 = 0.57.
        SetTextAnchor((hole.yMin() - t.height * 0.5f - view.yMin()) / view.height);
        return true;
    };
    // Towards the larger half of the screen first.
    if (hole.center().y < 0) {
        // When neither side has room, the anchor stays at kTextAnchor.
        if (!tryAbove()) tryBelow();
    } else {
        if (!tryBelow()) tryAbove();
    }
}

void TutorialRectHighlighter::SetTextAnchor(float y) {
    if (engine::RectTransform* textRect = _text ? _text->rectTransform() : nullptr) {
        // Equal y in both anchors pins the band to one height, while x from 0 to 1 spans the full
        // width.
        textRect->SetAnchorMin({0, y});
        textRect->SetAnchorMax({1, y});
    }
}

void TutorialRectHighlighter::OnBackButtonPressed(IBackButtonPressedEventArgs& /*args*/) {
    // The answer stays unset, which holds the key here: nothing below hears it.
    Hide();
}

void TutorialRectHighlighter::OnPointerClick(engine::PointerEventData& eventData) {
    Hide();
    eventData.Use();
}

engine::Routine TutorialRectHighlighter::Track(engine::Ref<TutorialRectHighlighter> self) {
    // The options are tested again after each yield, since Hide may have cleared them in between.
    while (self && self->_showOptions) {
        if (self->_shade) self->_shade->FocusOn(self->_showOptions->Target.get());
        co_yield engine::NextFrame;
    }
}

}  // namespace Home::UI
