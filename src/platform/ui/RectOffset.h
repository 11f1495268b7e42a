#pragma once
// Space kept free inside each edge of a rectangle, in interface units: the padding of layout groups.
#include "platform/json/Members.h"
#include "platform/json/ValueTraits.h"

namespace engine {

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }

    static void Describe(json::Members<RectOffset>& m) {
        m.Field("left", &RectOffset::left)
            .Field("right", &RectOffset::right)
            .Field("top", &RectOffset::top)
            .Field("bottom", &RectOffset::bottom);
    }
};

}  // namespace engine
