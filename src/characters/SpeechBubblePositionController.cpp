#include "characters/SpeechBubblePositionController.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"

HOUSEDAYS_COMPONENT(SpeechBubblePositionController);

namespace {
// The least gap kept to either edge of the canvas, and the farthest shift.
constexpr float kEdgeGap = 40;
constexpr float kMaxShift = 300;
}  // namespace

void SpeechBubblePositionController::Describe(engine::json::Members<SpeechBubblePositionController>& m) {
    m.Field("_canvasRectTransform", &SpeechBubblePositionController::_canvasRectTransform);
}

std::vector<std::string> SpeechBubblePositionController::RequiredReferences() {
    return {"_canvasRectTransform"};
}

engine::RectTransform* SpeechBubblePositionController::RectTransform() {
    if (!_rectTransform) _rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    return _rectTransform.get();
}

// The gaps are measured from where the bubble's parent puts it, so a shift is never counted twice; a
// bubble that fits is left where an earlier shift put it.
void SpeechBubblePositionController::ResetPosition() {
    engine::RectTransform* bubble = RectTransform();
    if (!bubble || !_canvasRectTransform) return;
    float halfWidth = _canvasRectTransform->rect().width / 2;
    engine::Transform* parent = bubble->parent();
    float parentX = parent ? parent->localPosition().x : 0;
    engine::Rect own = bubble->rect();
    float y = bubble->localPosition().y;

    float leftGap = halfWidth + parentX + own.xMin();
    if (leftGap < kEdgeGap) bubble->SetLocalPosition({std::min(kEdgeGap - leftGap, kMaxShift), y, 0});
    float rightGap = halfWidth - (parentX + own.xMax());
    if (rightGap < kEdgeGap) bubble->SetLocalPosition({std::max(rightGap - kEdgeGap, -kMaxShift), y, 0});
}
