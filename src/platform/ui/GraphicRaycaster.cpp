/*
 * Turns a screen point into hits on the graphics of one canvas. Raycast gathers candidates by
 * walking down from its own object, drops those that fail a test, and appends a hit for each one
 * left. The event camera decides both how the screen point maps onto a rectangle and what distance
 * a hit reports. Nothing is kept between calls, and the results are only added to, so several
 * raycasters can fill one list.
 */
#include "platform/ui/GraphicRaycaster.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/MathTraits.h"
#include "platform/render/SpriteTraits.h"

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace engine {
namespace {

// Graphics of the canvas in draw order (depth first), leaving nested canvases to their own raycasters.
void CollectGraphics(const Transform* at, const Canvas* canvas, std::vector<Graphic*>& out) {
    const GameObject* object = at->gameObject();
    if (!object->activeInHierarchy()) return;
    // A disabled nested canvas does not stop the walk, so its graphics count as this canvas's, in
    // agreement with Graphic::canvas().
    if (auto* nested = object->GetComponent<Canvas>();
        nested && nested != canvas && nested->isActiveAndEnabled())
        return;
    for (Graphic* graphic : object->GetComponents<Graphic>()) out.push_back(graphic);
    for (const Transform* child : at->children()) CollectGraphics(child, canvas, out);
}

}  // namespace

Canvas* GraphicRaycaster::canvas() const {
    return GetComponent<Canvas>();
}

Camera* GraphicRaycaster::eventCamera() const {
    Canvas* own = canvas();
    if (!own || own->renderMode() == RenderMode::ScreenSpaceOverlay) return nullptr;
    // A camera canvas that does not draw through its camera is handled like an overlay: the null
    // camera also makes its hits report distance 0.
    if (own->renderMode() == RenderMode::ScreenSpaceCamera && !own->drawsThroughCamera()) return nullptr;
    return own->worldCamera();
}

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
    Canvas* own = canvas();
    if (!own || !own->isActiveAndEnabled()) return;
    own->UpdateLayout();
    Camera* camera = eventCamera();
    std::vector<Graphic*> graphics;
    CollectGraphics(transform(), own, graphics);
    for (std::size_t index = 0; index < graphics.size(); ++index) {
        Graphic* graphic = graphics[index];
        if (!graphic->isActiveAndEnabled() || !graphic->raycastTarget()) continue;
        RectTransform* rect = graphic->rectTransform();
        if (!rect) continue;
        // A rectangle scaled down to nothing covers no point (its inverse would put every point inside).
        if (Vector3 scale = rect->lossyScale(); scale.x == 0.0f || scale.y == 0.0f) continue;
        Vector3 world;
        if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world))
            continue;
        // The rectangle is given in the object's own space, so the world point is brought back
        // into that space before the test.
        Vector3 local = rect->InverseTransformPoint(world);
        if (!rect->rect().Contains(Vector2(local.x, local.y))) continue;
        if (!CanvasGroup::AllowsRaycasts(graphic->gameObject())) continue;
        RaycastResult hit;
        hit.gameObject = graphic->gameObject();
        hit.module = const_cast<GraphicRaycaster*>(this);
        hit.distance = camera ? Vector3::Distance(camera->transform()->position(), world) : 0.0f;
        // The index also counts graphics that were skipped, so depths can have gaps: if the second
        // of three is no raycast target, the hits get 0 and 2. A higher depth still means drawn
        // later.
        hit.depth = static_cast<int>(index);
        hit.sortingOrder = own->sortingOrder();
        hit.screenPosition = screenPoint;
        hit.worldPosition = world;
        results.push_back(hit);
    }
}

void GraphicRaycaster::Describe(json::Members<GraphicRaycaster>& m) {
    (void)m;
}

HOUSEDAYS_COMPONENT(GraphicRaycaster);

}  // namespace engine
