#include "platform/ui/Graphic.h"

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

Canvas* Graphic::canvas() const {
    for (Transform* at = transform(); at; at = at->parent()) {
        if (auto* found = at->gameObject()->GetComponent<Canvas>(); found && found->isActiveAndEnabled())
            return found;
    }
    return nullptr;
}

}  // namespace engine
