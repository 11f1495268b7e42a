/*
 * Registers the area component and binds its authored points to scene data; it computes nothing
 * from them.
 */
#include "characters/NavMeshArea.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/json/MathTraits.h"
#include "platform/json/ValueTraits.h"

namespace Home::Navigation {

HOUSEDAYS_COMPONENT(NavMeshArea);

void NavMeshArea::Describe(engine::json::Members<NavMeshArea>& m) {
    m.Field("_points", &NavMeshArea::_points);
}

}  // namespace Home::Navigation
