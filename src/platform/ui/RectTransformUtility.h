#pragma once
// Conversions between screen points and interface rectangles. The camera is the one that draws the
// rectangle's canvas; null means an overlay canvas, where screen pixels are world units.
#include "platform/Ray.h"
#include "platform/Vector.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    static Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint);
    // The point where the screen point's ray meets the rectangle's plane. False when the ray runs
    // along the plane or the plane is behind the camera.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    // The same point in the rectangle's local space (the pivot is the origin).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const Camera* camera);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
};

}  // namespace engine
