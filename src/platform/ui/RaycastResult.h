#pragma once
// One interface element under a screen point, with what decides which of several is on top.
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Vector.h"

namespace engine {

class GraphicRaycaster;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<GraphicRaycaster> module;
    // From the event camera to the hit, along its ray; 0 on overlay canvases.
    float distance = 0;
    // Draw order within the canvas: later drawn, higher.
    int depth = 0;
    int sortingOrder = 0;
    Vector2 screenPosition;
    Vector3 worldPosition;

    bool isValid() const { return static_cast<bool>(gameObject); }
};

}  // namespace engine
