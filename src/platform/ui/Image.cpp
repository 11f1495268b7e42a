#include "platform/ui/Image.h"

#include "platform/ui/RectTransform.h"

namespace engine {

void Image::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (!_sprite || !rect) return;
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(_sprite->size);
}

}  // namespace engine
