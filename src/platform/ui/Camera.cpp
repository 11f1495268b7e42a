/*
 * Converts points between world, viewport and screen space and registers the camera's scene
 * fields. Viewport space runs from 0 to 1 across the camera's pixel rectangle, with z as the
 * distance in front of the camera, and it is the middle step: the screen conversions are chained
 * through it. Both projection kinds share the same formulas and differ only in whether the view's
 * extents grow with depth.
 */
#include "platform/ui/Camera.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/MathTraits.h"
#include "platform/render/Rendering.h"
#include "platform/render/SpriteTraits.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/ui/Screen.h"

namespace engine {
namespace {

// Half the view's height and width at one unit in front of a perspective camera, or at any depth
// of an orthographic one.
struct HalfExtents {
    float height;
    float width;
};

HalfExtents ViewHalfExtents(const Camera& camera) {
    // The field of view is the full vertical angle: 60 degrees gives tan(30°), about 0.577, and an
    // aspect of 2 doubles that for the width.
    float halfHeight = camera.orthographic() ? camera.orthographicSize()
                                             : std::tan(camera.fieldOfView() * 0.5f * Mathf::Deg2Rad);
    return {halfHeight, halfHeight * camera.aspect()};
}

}  // namespace

Rect Camera::pixelRect() const {
    // The camera's rectangle is a fraction of its target, the texture if one is set and otherwise
    // the screen. An x and width of 0.5 on a 1920 pixel wide target give 960 and 960.
    float w = static_cast<float>(_targetTexture ? _targetTexture->width() : Screen::width());
    float h = static_cast<float>(_targetTexture ? _targetTexture->height() : Screen::height());
    return Rect(_rect.x * w, _rect.y * h, _rect.width * w, _rect.height * h);
}

void Camera::OnEnable() {
    Rendering::RequestCameraHooks();
}

void Camera::SetTargetTexture(RenderTexturePtr texture) {
    _targetTexture = std::move(texture);
    if (_targetTexture) Rendering::RequestTextureCameras();
}

float Camera::aspect() const {
    Rect pixels = pixelRect();
    // An empty rectangle counts as square, which avoids dividing by zero.
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 view = transform()->InverseTransformDirection(world - transform()->position());
    HalfExtents half = ViewHalfExtents(*this);
    float scale = _orthographic ? 1.0f : view.z;
    // A point level with a perspective camera would divide by zero. Points behind it keep a
    // negative scale and come out mirrored, so callers must look at z to tell them apart.
    if (std::fabs(scale) < 1e-12f) scale = 1e-12f;
    return {0.5f + view.x / (2.0f * half.width * scale), 0.5f + view.y / (2.0f * half.height * scale),
            view.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    HalfExtents half = ViewHalfExtents(*this);
    // Undoes WorldToViewportPoint, so z must hold the distance from the camera. With a perspective
    // camera, z = 0 gives the camera's own position whatever x and y are.
    float scale = _orthographic ? 1.0f : viewport.z;
    Vector3 view{(viewport.x - 0.5f) * 2.0f * half.width * scale,
                 (viewport.y - 0.5f) * 2.0f * half.height * scale, viewport.z};
    return transform()->position() + transform()->TransformDirection(view);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Rect pixels = pixelRect();
    float w = pixels.width > 0.0f ? pixels.width : 1.0f;
    float h = pixels.height > 0.0f ? pixels.height : 1.0f;
    return {(screen.x - pixels.x) / w, (screen.y - pixels.y) / h, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    Rect pixels = pixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    // The ray starts on the near plane. Perspective rays spread out from the camera through that
    // point, so the near distance must not be 0; orthographic rays all run parallel to forward.
    Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, _nearClipPlane});
    Vector3 direction = _orthographic ? transform()->forward() : onNear - transform()->position();
    return Ray(onNear, direction);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

Camera* Camera::main() {
    for (Camera* camera : FindObjectsOfType<Camera>()) {
        // Takes the first enabled camera with the tag, so with several the search order decides.
        // Callers must expect null when there is none.
        if (camera->enabled() && camera->CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    for (Camera* camera : FindObjectsOfType<Camera>()) {
        if (camera->enabled()) cameras.push_back(camera);
    }
    return cameras;
}

// The target texture is not among the fields; it is set through SetTargetTexture.
void Camera::Describe(json::Members<Camera>& m) {
    m.Field("_fieldOfView", &Camera::_fieldOfView)
        .Field("_orthographic", &Camera::_orthographic)
        .Field("_orthographicSize", &Camera::_orthographicSize)
        .Field("_nearClipPlane", &Camera::_nearClipPlane)
        .Field("_farClipPlane", &Camera::_farClipPlane)
        .Field("_rect", &Camera::_rect)
        .Field("_depth", &Camera::_depth)
        .Field("_backgroundColor", &Camera::_backgroundColor)
        .Field("_cullingMask", &Camera::_cullingMask)
        .Field("_clearFlags", &Camera::_clearFlags);
}

HOUSEDAYS_COMPONENT(Camera);

}  // namespace engine
