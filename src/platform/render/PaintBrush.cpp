/*
 * Decides whether a brush paints in the current frame, from its collider and the first frame it
 * could stamp in.
 */
#include "platform/render/PaintBrush.h"

#include "platform/Time.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/MathTraits.h"
#include "platform/json/ValueTraits.h"

namespace engine {

HOUSEDAYS_COMPONENT(PaintBrush);

void PaintBrush::Describe(json::Members<PaintBrush>& m) {
    m.Property("enabled", &PaintBrush::enabled, &PaintBrush::SetEnabled)
        .Field("_radius", &PaintBrush::_radius)
        .Field("_value", &PaintBrush::_value)
        .Field("_erase", &PaintBrush::_erase)
        .Field("_onlyFirstFrame", &PaintBrush::_onlyFirstFrame)
        .Field("_activeWith", &PaintBrush::_activeWith);
}

bool PaintBrush::StampsThisFrame() {
    // WasSet tells a collider that is gone from one never given. Returning here leaves _firstFrame
    // unset, so a one-frame brush keeps its stamp until the collider is active.
    if (_activeWith.WasSet() && !(_activeWith && _activeWith->isActiveAndEnabled())) return false;
    int now = Time::frameCount();
    if (_firstFrame < 0) _firstFrame = now;
    return !_onlyFirstFrame || now == _firstFrame;
}

}  // namespace engine
