/*
 * Cuts decimals by scaling them in front of the point, truncating and scaling back.
 */
#include "foundation/extensions/NumericExtensions.h"

#include <cmath>

namespace Tolvar::Extensions {

float NumericExtensions::Cut(float value, int tail) {
    float scale = std::pow(10.0f, static_cast<float>(tail));
    return std::trunc(value * scale) / scale;
}

}  // namespace Tolvar::Extensions
