/*
 * Works out the size and place of a canvas on the screen. The layout setters, OnEnable and the
 * screen's change event end in UpdateLayout, which acts on a root canvas outside world space and
 * leaves others as they are. Whether a canvas is the root is read from the parent chain at each
 * call, so it follows reparenting. Nothing here listens to the camera, so after one moves or
 * changes its projection ForceUpdateCanvases has to be called.
 */
#include "platform/ui/Canvas.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/MathTraits.h"
#include "platform/render/SpriteTraits.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace engine {

// The screen subscription is not taken over, since its callback captures the other canvas; the
// copy subscribes for itself in OnEnable.
Canvas::Canvas(const Canvas& other)
    : Behaviour(other),
      _renderMode(other._renderMode),
      _worldCamera(other._worldCamera),
      _planeDistance(other._planeDistance),
      _sortingOrder(other._sortingOrder),
      _overrideSorting(other._overrideSorting),
      _scaleFactor(other._scaleFactor) {}

void Canvas::SetRenderMode(RenderMode mode) {
    _renderMode = mode;
    UpdateLayout();
}

void Canvas::SetWorldCamera(Camera* camera) {
    _worldCamera = camera;
    UpdateLayout();
}

void Canvas::SetPlaneDistance(float distance) {
    _planeDistance = distance;
    UpdateLayout();
}

void Canvas::SetScaleFactor(float factor) {
    // UpdateLayout divides by the factor, so zero or a negative value becomes 1.
    _scaleFactor = factor > 0.0f ? factor : 1.0f;
    UpdateLayout();
}

int Canvas::sortingOrder() const {
    if (_overrideSorting || isRootCanvas()) return _sortingOrder;
    return const_cast<Canvas*>(this)->rootCanvas()->_sortingOrder;
}

bool Canvas::isRootCanvas() const {
    // A switched-off canvas above does not count: with the outer one off, this canvas becomes a
    // root.
    for (Transform* at = transform()->parent(); at; at = at->parent()) {
        if (auto* above = at->gameObject()->GetComponent<Canvas>(); above && above->isActiveAndEnabled())
            return false;
    }
    return true;
}

// Climbs to the top without stopping at the first match, so the outermost active canvas wins; with
// none above, it is this one.
Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (Transform* at = transform()->parent(); at; at = at->parent()) {
        if (auto* above = at->gameObject()->GetComponent<Canvas>(); above && above->isActiveAndEnabled())
            root = above;
    }
    return root;
}

bool Canvas::drawsThroughCamera() const {
    return _renderMode == RenderMode::ScreenSpaceCamera && _worldCamera;
}

Rect Canvas::pixelRect() const {
    if (_renderMode == RenderMode::WorldSpace) return {};
    if (drawsThroughCamera()) return _worldCamera->pixelRect();
    return Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

void Canvas::UpdateLayout() {
    if (_renderMode == RenderMode::WorldSpace || !isRootCanvas() || !gameObject()) return;
    auto* rect = dynamic_cast<RectTransform*>(transform());
    if (!rect) {
        Log::Warning("Canvas " + gameObject()->name() +
                     " needs a RectTransform to be laid out on the screen.");
        return;
    }
    Rect pixels = pixelRect();
    // With both anchors on one point the size delta is the whole size, whatever the parent
    // measures.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0.5f, 0.5f});
    // In canvas units: 1920 pixels at a factor of 2 make 960 units, which the scale set below
    // brings back to 1920.
    rect->SetSizeDelta(pixels.size() / _scaleFactor);
    if (!drawsThroughCamera()) {
        rect->SetRotation(Quaternion::identity());
        rect->SetPosition({pixels.center().x, pixels.center().y, 0});
        rect->SetLocalScale(Vector3::one() * _scaleFactor);
        return;
    }
    const Camera& camera = *_worldCamera;
    Transform* view = camera.transform();
    // The height of the camera's view at the plane distance. In perspective, a distance of 100 and
    // a field of view of 90 degrees give 2 * 100 * tan(45) = 200.
    float viewHeight = camera.orthographic()
                           ? 2.0f * camera.orthographicSize()
                           : 2.0f * _planeDistance * std::tan(camera.fieldOfView() * 0.5f * Mathf::Deg2Rad);
    // World units per canvas unit. A view 10 high, 1000 pixels and a factor of 2 give 0.02; the
    // rectangle is then 500 units high, and 500 * 0.02 fills the 10.
    float unit = pixels.height > 0.0f ? viewHeight * _scaleFactor / pixels.height : 1.0f;
    rect->SetRotation(view->rotation());
    rect->SetPosition(view->position() + view->forward() * _planeDistance);
    // The local scale applies on top of the parent's, so the parent's is divided out; an axis the
    // parent scales to 0 gets 0 instead of a division by zero.
    Vector3 parentScale = rect->parent() ? rect->parent()->lossyScale() : Vector3::one();
    auto divide = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    rect->SetLocalScale(
        {divide(unit, parentScale.x), divide(unit, parentScale.y), divide(unit, parentScale.z)});
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* canvas : FindObjectsOfType<Canvas>()) {
        if (canvas->enabled()) canvas->UpdateLayout();
    }
}

void Canvas::OnEnable() {
    _screenChanged = Screen::Changed().Subscribe([this] { UpdateLayout(); });
    UpdateLayout();
}

void Canvas::OnDisable() {
    _screenChanged.Reset();
}

void Canvas::Describe(json::Members<Canvas>& m) {
    m.Field("_renderMode", &Canvas::_renderMode)
        .Field("_worldCamera", &Canvas::_worldCamera)
        .Field("_planeDistance", &Canvas::_planeDistance)
        .Field("_sortingOrder", &Canvas::_sortingOrder)
        .Field("_overrideSorting", &Canvas::_overrideSorting)
        .Field("_scaleFactor", &Canvas::_scaleFactor);
}

HOUSEDAYS_COMPONENT(Canvas);

}  // namespace engine
