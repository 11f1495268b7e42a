/*
 * Finds a graphic's rectangle and canvas from the object hierarchy on each call and caches
 * neither, so a graphic moved under another parent needs no update here.
 */
#include "platform/ui/Graphic.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/MathTraits.h"
#include "platform/render/MaterialTraits.h"
#include "platform/render/SpriteTraits.h"

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

Canvas* Graphic::canvas() const {
    for (Transform* at = transform(); at; at = at->parent()) {
        // A disabled canvas is passed over and the climb goes on, so a graphic below it reports
        // the next enabled canvas further up.
        if (auto* found = at->gameObject()->GetComponent<Canvas>(); found && found->isActiveAndEnabled())
            return found;
    }
    return nullptr;
}

void Graphic::Describe(json::Members<Graphic>& m) {
    m.Field("_color", &Graphic::_color)
        .Field("_raycastTarget", &Graphic::_raycastTarget)
        .Field("_material", &Graphic::_material);
}

}  // namespace engine
