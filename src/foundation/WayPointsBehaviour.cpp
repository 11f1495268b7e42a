/*
 * Registers the path as a component, describes its point list under the name "_points" and
 * supplies a default path.
 */
#include "foundation/WayPointsBehaviour.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/json/MathTraits.h"

HOUSEDAYS_COMPONENT(WayPointsBehaviour);

void WayPointsBehaviour::Reset() {
    // From x = -4 to x = 4, centred on zero.
    _points = {{-4.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}};
}

void WayPointsBehaviour::Describe(engine::json::Members<WayPointsBehaviour>& m) {
    m.Field("_points", &WayPointsBehaviour::_points);
}
