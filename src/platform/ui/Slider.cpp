/*
 * Keeps a value within its limits and shows it through the anchors of the fill and handle
 * rectangles. Pointer input becomes a fraction of the slider's own rectangle, then a value, and
 * reaches Place, as do the value and limit setters. Place is where the value is limited, stored,
 * shown and announced, in that order.
 */
#include "platform/ui/Slider.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/MathTraits.h"
#include "platform/render/SpriteTraits.h"

#include <cmath>

#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransformUtility.h"

namespace engine {
namespace {

bool Reversed(Slider::Direction direction) {
    return direction == Slider::Direction::RightToLeft || direction == Slider::Direction::TopToBottom;
}

int AxisOf(Slider::Direction direction) {
    return direction == Slider::Direction::LeftToRight || direction == Slider::Direction::RightToLeft ? 0 : 1;
}

}  // namespace

float Slider::Clamped(float value) const {
    // Taking the smaller and larger limit lets the minimum exceed the maximum. Whole numbers are
    // rounded after clamping; under the default rounding mode a tie goes to the even number, so
    // 2.5 becomes 2.
    float clamped = Mathf::Clamp(value, std::fmin(_minValue, _maxValue), std::fmax(_minValue, _maxValue));
    return _wholeNumbers ? std::nearbyint(clamped) : clamped;
}

void Slider::Place(float value, bool notify) {
    float next = Clamped(value);
    bool changed = next != _value;
    _value = next;
    // Runs even when the value is unchanged, since a new limit alters the fraction shown. It comes
    // before the event, so listeners find value and visuals already in step.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Raise(_value);
}

void Slider::SetValue(float value) {
    Place(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Place(value, false);
}

void Slider::SetMinValue(float value) {
    _minValue = value;
    // Places the current value again, which pulls it inside the new limit and raises the event if
    // that changes it.
    Place(_value, true);
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    Place(_value, true);
}

void Slider::SetWholeNumbers(bool value) {
    _wholeNumbers = value;
    Place(_value, true);
}

void Slider::SetDirection(Direction direction) {
    _direction = direction;
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // Equal limits leave no span to measure against, so the slider shows as empty.
    if (_minValue == _maxValue) return 0.0f;
    return Mathf::InverseLerp(_minValue, _maxValue, _value);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Mathf::Lerp(_minValue, _maxValue, value));
}

void Slider::SetFillRect(RectTransform* rect) {
    _fillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    _handleRect = rect;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    int axis = AxisOf(_direction);
    float t = normalizedValue();
    // Changes the anchors along the slider's axis and keeps those of the other axis.
    auto spanTo = [&](RectTransform* rect, float from, float to) {
        Vector2 anchorMin = rect->anchorMin(), anchorMax = rect->anchorMax();
        (axis == 0 ? anchorMin.x : anchorMin.y) = from;
        (axis == 0 ? anchorMax.x : anchorMax.y) = to;
        rect->SetAnchorMin(anchorMin);
        rect->SetAnchorMax(anchorMax);
    };
    if (_fillRect) {
        // A reversed slider fills from the far end: at t = 0.25 the fill covers 0.75 to 1 and the
        // handle sits at 0.75.
        if (Reversed(_direction)) {
            spanTo(_fillRect.get(), 1.0f - t, 1.0f);
        } else {
            spanTo(_fillRect.get(), 0.0f, t);
        }
    }
    if (_handleRect) {
        float at = Reversed(_direction) ? 1.0f - t : t;
        spanTo(_handleRect.get(), at, at);
    }
}

void Slider::FollowPointer(const PointerEventData& eventData) {
    auto* area = dynamic_cast<RectTransform*>(transform());
    Vector2 local;
    if (!area || !RectTransformUtility::ScreenPointToLocalPointInRectangle(
                     area, eventData.position, eventData.pressEventCamera(), local))
        return;
    Rect bounds = area->rect();
    int axis = AxisOf(_direction);
    float size = axis == 0 ? bounds.width : bounds.height;
    if (size <= 0.0f) return;
    // Subtracting the rectangle's origin allows for a pivot that is not at its low corner: x = -50
    // in a rectangle from -100 to 100 gives 50 / 200 = 0.25. Reversed, that becomes 0.75, which
    // UpdateVisuals mirrors back to 0.25, under the pointer.
    float t = Mathf::Clamp01(((axis == 0 ? local.x - bounds.x : local.y - bounds.y)) / size);
    SetNormalizedValue(Reversed(_direction) ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (isActiveAndEnabled() && IsInteractable()) FollowPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (isActiveAndEnabled() && IsInteractable()) FollowPointer(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    // Lets the handle follow small movements at once, without a minimum drag distance.
    eventData.useDragThreshold = false;
}

void Slider::Describe(json::Members<Slider>& m) {
    m.Inherit<Selectable>()
        .Field("_minValue", &Slider::_minValue)
        .Field("_maxValue", &Slider::_maxValue)
        .Field("_wholeNumbers", &Slider::_wholeNumbers)
        .Field("_direction", &Slider::_direction)
        .Field("_value", &Slider::_value)
        .Field("_fillRect", &Slider::_fillRect)
        .Field("_handleRect", &Slider::_handleRect);
}

HOUSEDAYS_COMPONENT(Slider);

}  // namespace engine
