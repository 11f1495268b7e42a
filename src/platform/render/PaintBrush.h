#pragma once
// A disc of paint that render-texture cameras seeing its layer draw under it every frame: the
// headless stand-in for the materials that leave and remove paint on a floor picture (spilled water,
// the mop). Each texel whose centre lies within the disc gets the value added to its channels, or
// taken away from them when erasing, saturating at 0 and 255; a camera that never clears keeps what
// was stamped. On the object of a particle system the brush stamps at every live particle instead of
// under itself. A brush given a collider to be active with stamps only while that collider is enabled
// on an active object (never again once it is destroyed).
#include "platform/Color32.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/physics/Collider.h"

namespace engine {

class PaintBrush : public Behaviour {
public:
    // World units.
    float _radius = 0.5f;
    Color32 _value{255, 255, 255, 255};
    bool _erase = false;
    // Stamps in the first frame it is drawn in and never again (a puddle laid once).
    bool _onlyFirstFrame = false;
    Ref<Collider> _activeWith;

    // Whether it stamps in the frame being drawn; asked once a drawn frame by the renderer, the
    // first frame it is asked in being its first.
    bool StampsThisFrame();

    static void Describe(json::Members<PaintBrush>& m);

private:
    int _firstFrame = -1;
};

}  // namespace engine
