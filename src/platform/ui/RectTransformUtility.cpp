/*
 * The hit tests form a chain: a screen point becomes a ray, the ray meets the rectangle's plane,
 * that point is taken into local space, and there it is compared with the rectangle. A failure at
 * the plane is passed up as false, with the output point left at zero. WorldToScreenPoint goes the
 * opposite way.
 */
#include "platform/ui/RectTransformUtility.h"

#include "platform/Plane.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectTransform.h"

namespace engine {

// Without a camera the ray keeps the point's x and y, so a plane at z = 0 facing the screen is met
// at distance 100.
Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, Vector2 screenPoint) {
    if (camera) return camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0));
    // Overlay: the ray comes from in front of the screen and runs into it.
    return Ray(Vector3(screenPoint.x, screenPoint.y, -100), Vector3::forward());
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    worldPoint = Vector3::zero();
    if (!rect) return false;
    Ray ray = ScreenPointToRay(camera, screenPoint);
    // The plane goes through the pivot and has no edges, so points outside the rectangle convert
    // too; only RectangleContainsScreenPoint checks the bounds.
    Plane plane(rect->rotation() * Vector3::back(), rect->position());
    float enter = 0;
    if (!plane.Raycast(ray, enter)) return false;
    worldPoint = ray.GetPoint(enter);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    localPoint = Vector2::zero();
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    Vector3 local = rect->InverseTransformPoint(world);
    localPoint = Vector2(local.x, local.y);
    return true;
}

// Comparing in local space takes the rectangle's rotation into account. A null rectangle fails in
// the first call, before rect() is reached.
bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
           rect->rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (!camera) return Vector2(worldPoint.x, worldPoint.y);
    Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    return Vector2(screen.x, screen.y);
}

}  // namespace engine
