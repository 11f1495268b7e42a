#include "foundation/extensions/SphereGizmo.h"

#include "platform/Engine.h"

void SphereGizmo::Awake() {
    engine::Destroy(this);
}
