/*
 * Gives an image its sprite's own size on request, and describes its fields on top of those of
 * Graphic.
 */
#include "platform/ui/Image.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/MathTraits.h"
#include "platform/render/SpriteTraits.h"

#include "platform/ui/RectTransform.h"

namespace engine {

void Image::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (!_sprite || !rect) return;
    // Bringing the anchors together stops the rectangle stretching with its parent, so the size
    // delta set next is its whole size.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(_sprite->size);
}

void Image::Describe(json::Members<Image>& m) {
    m.Inherit<Graphic>()
        .Field("_sprite", &Image::_sprite)
        .Field("_type", &Image::_type)
        .Field("_fillMethod", &Image::_fillMethod)
        .Field("_fillAmount", &Image::_fillAmount)
        .Field("_fillOrigin", &Image::_fillOrigin)
        .Field("_fillClockwise", &Image::_fillClockwise)
        .Field("_preserveAspect", &Image::_preserveAspect);
}

HOUSEDAYS_COMPONENT(Image);

}  // namespace engine
