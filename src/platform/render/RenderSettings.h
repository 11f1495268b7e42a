#pragma once
// A scene's lighting settings; the active scene's ambient colour lights every camera's view.
#include "platform/Color.h"
#include "platform/Component.h"

namespace engine {

class RenderSettings : public Component {
public:
    Color _ambientLight{0.45f, 0.45f, 0.5f, 1};

    // The active scene's ambient colour, or the default one when it sets none.
    static Color ambientLight();

    static void Describe(json::Members<RenderSettings>& m);
};

}  // namespace engine
