/*
 * Registers the marker component, names its two serialised fields and destroys the component, not
 * its game object, on Awake.
 */
#include "foundation/extensions/SphereGizmo.h"

#include "platform/Engine.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/json/MathTraits.h"

HOUSEDAYS_COMPONENT(SphereGizmo);

void SphereGizmo::Awake() {
    engine::Destroy(this);
}

void SphereGizmo::Describe(engine::json::Members<SphereGizmo>& m) {
    m.Field("_size", &SphereGizmo::_size).Field("_color", &SphereGizmo::_color);
}
