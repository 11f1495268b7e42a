/*
 * Finds a scene object by name and works out whether a touch at the centre of its rectangle would
 * land on it. Find walks the loaded scenes and returns a plain pointer or null. TapPoint and
 * Obstacle both run TryReach afresh and hand back one half of its result, so the verdict and its
 * explanation come from the same checks.
 */
#include "platform/input/ScriptedTarget.h"

#include <vector>

#include "platform/SceneManager.h"
#include "platform/Transform.h"
#include "platform/input/InputScript.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Selectable.h"

namespace engine {
namespace {

// Tests the object before its children and returns at the first match, so a parent wins over a
// child of the same name. An inactive object ends its whole branch, as nothing below it can be
// active in the hierarchy.
GameObject* FindActiveUnder(GameObject* object, const std::string& name, const std::string& clone) {
    if (!object->activeInHierarchy()) return nullptr;
    if (object->name() == name || object->name() == clone) return object;
    Transform* transform = object->transform();
    for (int i = 0; i < transform->childCount(); ++i) {
        if (GameObject* found = FindActiveUnder(transform->GetChild(i)->gameObject(), name, clone))
            return found;
    }
    return nullptr;
}

// The camera the element's canvas is seen through, as its raycaster takes it; null on the overlay.
const Camera* EventCamera(const GameObject& object) {
    Canvas* canvas = object.GetComponentInParent<Canvas>();
    if (!canvas) return nullptr;
    // The render mode and camera are read from the root canvas, not from a nested one the element
    // may sit in.
    canvas = canvas->rootCanvas();
    if (canvas->renderMode() == RenderMode::ScreenSpaceOverlay) return nullptr;
    // A camera canvas that does not draw through its camera is treated like an overlay.
    if (canvas->renderMode() == RenderMode::ScreenSpaceCamera && !canvas->drawsThroughCamera())
        return nullptr;
    return canvas->worldCamera();
}

}  // namespace

GameObject* ScriptedTarget::Find(const std::string& scene, const std::string& name) {
    std::string clone = name + "(Clone)";
    for (int i = 0; i < SceneManager::sceneCount(); ++i) {
        Scene loaded = SceneManager::GetSceneAt(i);
        if (!loaded.isLoaded() || (scene != InputScript::kAnyScene && loaded.name() != scene)) continue;
        for (GameObject* root : loaded.GetRootGameObjects()) {
            if (GameObject* found = FindActiveUnder(root, name, clone)) return found;
        }
    }
    return nullptr;
}

std::optional<Vector2> ScriptedTarget::TapPoint(const GameObject& object) {
    return TryReach(object).point;
}

std::string ScriptedTarget::Obstacle(const GameObject& object) {
    return TryReach(object).obstacle;
}

// The checks run in order and the first that fails gives the reason, so a disabled button that is
// also covered is reported as not interactable. A result has either a point and an empty obstacle,
// or no point and a filled one.
ScriptedTarget::Reach ScriptedTarget::TryReach(const GameObject& object) {
    const auto* rect = dynamic_cast<const RectTransform*>(object.transform());
    if (!rect) return {std::nullopt, object.name() + " is no interface object"};
    EventSystem* events = EventSystem::current();
    if (!events || !events->isActiveAndEnabled()) return {std::nullopt, "no event system takes touches"};
    if (const auto* selectable = object.GetComponent<Selectable>();
        selectable && !selectable->IsInteractable())
        return {std::nullopt, object.name() + " is not interactable"};
    // Corners 0 and 2 lie opposite each other, so half their sum is the centre: (100, 50) and
    // (300, 150) give (200, 100).
    auto corners = rect->GetWorldCorners();
    Vector2 point =
        RectTransformUtility::WorldToScreenPoint(EventCamera(object), (corners[0] + corners[2]) * 0.5f);
    // The casts drop fractions in the message only, so 199.7 reads as 199; the raycast and the
    // returned point keep the exact value.
    const std::string at = " at (" + std::to_string(static_cast<int>(point.x)) + ", " +
                           std::to_string(static_cast<int>(point.y)) + ")";
    // A script's touches stay on the screen, as its written ones must.
    if (!(point.x >= 0 && point.y >= 0 && point.x < static_cast<float>(Screen::width()) &&
          point.y < static_cast<float>(Screen::height())))
        return {std::nullopt, object.name() + " lies off the screen" + at};
    std::vector<RaycastResult> hits = events->RaycastAll(point);
    if (hits.empty() || !hits.front().gameObject)
        return {std::nullopt, "nothing takes a touch on " + object.name() + at};
    const GameObject* hit = hits.front().gameObject.get();
    // A hit on a descendant counts too, since a button's label often lies over the button itself.
    if (hit != &object && !hit->transform()->IsChildOf(object.transform()))
        return {std::nullopt, object.name() + " is covered by " + hit->name() + at};
    return {point, {}};
}

}  // namespace engine
