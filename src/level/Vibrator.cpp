/*
 * Displaces the body from its current position on a fixed step, taking the sign from the parity of
 * `_timer`.
 */
#include "level/Vibrator.h"

#include <limits>

#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/json/MathTraits.h"
#include "platform/physics/Rigidbody.h"

HOUSEDAYS_COMPONENT(Vibrator);

void Vibrator::Describe(engine::json::Members<Vibrator>& m) {
    m.Inherit<PortableObjectHelper>().Field("_value", &Vibrator::_value).Field("_timer", &Vibrator::_timer);
}

void Vibrator::OnFixedUpdate(engine::Rigidbody& rigidbody) {
    engine::Vector3 position = rigidbody.transform()->position();
    // From the default 1 the first move subtracts `_value` and the next, at 2, adds it. Comparing
    // with 0 also treats negative odd counts, whose remainder is -1, as odd.
    rigidbody.MovePosition(_timer % 2 != 0 ? position - _value : position + _value);
    // Past the largest count the parity goes on from 0 rather than overflowing.
    _timer = _timer == std::numeric_limits<int>::max() ? 0 : _timer + 1;
}
