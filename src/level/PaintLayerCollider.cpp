/*
 * Ties the mesh link to the field name it is described under; there is no per-frame work.
 */
#include "level/PaintLayerCollider.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"

HOUSEDAYS_COMPONENT(PaintLayerCollider);

void PaintLayerCollider::Describe(engine::json::Members<PaintLayerCollider>& m) {
    m.Field("_meshRenderer", &PaintLayerCollider::_meshRenderer);
}
