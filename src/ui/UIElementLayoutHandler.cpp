/*
 * Turns the engine's size-change callback into an event; an object without an interface rectangle
 * raises nothing.
 */
#include "ui/UIElementLayoutHandler.h"

#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(UIElementLayoutHandler);

engine::RectTransform* UIElementLayoutHandler::RectTransform() {
    // The cast yields null for a plain transform, and the lookup is then repeated on the next
    // call.
    if (!_rectTransform) _rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    return _rectTransform.get();
}

void UIElementLayoutHandler::OnRectTransformDimensionsChange() {
    if (engine::RectTransform* rect = RectTransform()) OnElementDimensionsChange.Raise(rect);
}
