#pragma once
// Finds the graphics of its canvas under a screen point: raycast targets that are enabled, not in a
// group that stops raycasts, and whose rectangle holds the point as seen by the canvas's camera.
// Switch it off and its canvas takes no touches.
#include <vector>

#include "platform/Component.h"
#include "platform/Vector.h"
#include "platform/ui/RaycastResult.h"

namespace engine {

class Camera;
class Canvas;

class GraphicRaycaster : public Behaviour {
public:
    // The fields that scene and prefab files set.
    static void Describe(json::Members<GraphicRaycaster>& m);
    // The canvas on the same object; null when there is none.
    Canvas* canvas() const;
    // The camera screen points are seen through: null for overlay canvases.
    Camera* eventCamera() const;
    // Appends the hits, in no particular order.
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const;
};

}  // namespace engine
