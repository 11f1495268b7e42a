/*
 * Projects the binder's own scene position through the world camera to a screen point, turns that
 * into a local point of the element's parent rectangle, and writes it to the element with the
 * offset added. LateUpdate does this each frame for an active element, and a caller may force it
 * through UpdatePosition. Which element is moved comes from BindedObject, asked anew at each use.
 * When the camera or a parent rectangle is lacking, the element keeps the position it had.
 */
#include "home/WorldSpaceBinder.h"

#include "characters/GameplayCamera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/content/RefTraits.h"
#include "platform/json/MathTraits.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

void WorldSpaceBinder::Describe(engine::json::Members<WorldSpaceBinder>& m) {
    m.Field("_worldCamera", &WorldSpaceBinder::_worldCamera)
        .Field("_bindingOffset", &WorldSpaceBinder::_bindingOffset)
        .Field("_autoDestroyBindedObject", &WorldSpaceBinder::_autoDestroyBindedObject)
        .Field("_canvas", &WorldSpaceBinder::_canvas);
}

engine::Camera* WorldSpaceBinder::WorldCamera() const {
    // The fallback is looked up at each call and not stored in _worldCamera, so a gameplay camera
    // that appears later is still found.
    if (_worldCamera) return _worldCamera.get();
    GameplayCamera* gameplayCamera = GameplayCamera::Instance();
    return gameplayCamera ? gameplayCamera->Camera() : nullptr;
}

void WorldSpaceBinder::SetWorldCamera(engine::Camera* camera) {
    _worldCamera = camera;
}

engine::Canvas* WorldSpaceBinder::Canvas() {
    // A failed search is not remembered: with no element, or no canvas above it, the next call
    // searches again.
    if (!_canvas) {
        // Inactive parents count: a forced placement may come while the element is still hidden.
        if (engine::RectTransform* element = BindedObject())
            _canvas = element->GetComponentInParent<engine::Canvas>(true);
    }
    return _canvas.get();
}

void WorldSpaceBinder::SetCanvas(engine::Canvas* canvas) {
    _canvas = canvas;
}

void WorldSpaceBinder::UpdatePosition(bool force) {
    engine::RectTransform* element = BindedObject();
    if (!element || (!force && !element->gameObject()->activeInHierarchy())) return;
    engine::Camera* worldCamera = WorldCamera();
    auto* parent = dynamic_cast<engine::RectTransform*>(element->parent());
    if (!worldCamera || !parent) return;

    engine::Vector3 screen = worldCamera->WorldToScreenPoint(transform()->position());
    // An overlay canvas maps screen points straight onto itself; the others through their camera.
    engine::Canvas* canvas = Canvas();
    // A null camera means an overlay canvas to the conversion below, and it is also what is passed
    // when no canvas was found.
    const engine::Camera* canvasCamera =
        canvas && canvas->renderMode() != engine::RenderMode::ScreenSpaceOverlay ? canvas->worldCamera()
                                                                                 : nullptr;
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, {screen.x, screen.y},
                                                                          canvasCamera, local))
        return;
    // The projected depth is dropped, so the element's local z is just the offset's. A local point
    // of (120, 40) with an offset of (0, 30, 0) gives (120, 70, 0).
    element->SetLocalPosition(engine::Vector3(local.x, local.y, 0) + _bindingOffset);
}

// Late, so that the element follows where the scene's objects got to in this frame.
void WorldSpaceBinder::LateUpdate() {
    UpdatePosition(false);
}

void WorldSpaceBinder::OnDestroy() {
    if (!_autoDestroyBindedObject) return;
    // An override of BindedObject must still be able to answer while the binder is being
    // destroyed.
    if (engine::RectTransform* element = BindedObject()) engine::Destroy(element->gameObject());
}
