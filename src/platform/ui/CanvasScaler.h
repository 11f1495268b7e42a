#pragma once
// Keeps a root canvas the size it was designed at: its scale factor follows the screen's height
// against the reference resolution, so an interface laid out for 1080x1920 fills a 540x960 window
// the same way.
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Vector.h"

namespace engine {

class CanvasScaler : public Behaviour {
public:
    Vector2 _referenceResolution{1080, 1920};

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(json::Members<CanvasScaler>& m);

private:
    void Apply();

    Subscription _screenChanged;
};

}  // namespace engine
