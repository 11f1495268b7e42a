/*
 * Converts drag events into a rotation of the shown model. The drag handlers just record movement
 * and state; Update then asks FrameMovement for the frame's pixels and turns them into degrees.
 * FrameMovement uses up that state as it reads it, so it must run once per frame.
 */
#include "ui/UIObjectRenderer.h"

#include <algorithm>

#include "platform/Mathf.h"
#include "platform/Time.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Screen.h"

HOUSEDAYS_COMPONENT(UIObjectRenderer);

using namespace engine;

void UIObjectRenderer::Describe(json::Members<UIObjectRenderer>& m) {
    m.Field("_UIObject", &UIObjectRenderer::_UIObject)
        .Field("_rotationScaler", &UIObjectRenderer::_rotationScaler)
        .Field("_maxRotationTime", &UIObjectRenderer::_maxRotationTime)
        .Field("_constDelta", &UIObjectRenderer::_constDelta)
        .Field("_image", &UIObjectRenderer::_image)
        .Field("_scene", &UIObjectRenderer::_scene);
}

void UIObjectRenderer::Awake() {
    if (_image && _scene) _image->SetTexture(_scene->TargetTexture());
}

void UIObjectRenderer::OnBeginDrag(PointerEventData& /*eventData*/) {
    delta = 0;
    time = 0;
    draged = true;
}

void UIObjectRenderer::OnDrag(PointerEventData& eventData) {
    moved = true;
    delta = eventData.delta.x;
}

void UIObjectRenderer::OnEndDrag(PointerEventData& /*eventData*/) {
    moved = false;
    draged = false;
    // Starts the fade; delta still holds the last drag movement.
    time = _maxRotationTime;
}

float UIObjectRenderer::FrameMovement() {
    if (draged) {
        float d = moved ? delta : 0.0f;
        // Used up here, so a frame with no new drag event counts as standing still.
        moved = false;
        return d;
    }
    if (time <= 0.0f) return _constDelta;
    // With a maximum of 1, time at 0.5, delta 20 and idle -5, left is 0.5 and the result 7.5.
    // Delta itself then drops to 10, so the spin dies away faster than linearly.
    float left = _maxRotationTime > 0.0f ? Mathf::Clamp01(time / _maxRotationTime) : 1.0f;
    float d = Mathf::Lerp(_constDelta, delta, left);
    delta *= left;
    time = std::max(0.0f, time - Time::deltaTime());
    return d;
}

void UIObjectRenderer::Update() {
    float d = FrameMovement();
    int screenWidth = Screen::width();
    if (!_UIObject || screenWidth <= 0 || d == 0.0f) return;
    // On a screen 1000 pixels wide with a scaler of 90, a drag of 100 pixels to the right gives -9
    // degrees.
    float degrees = _rotationScaler * (-d / static_cast<float>(screenWidth));
    _UIObject->SetLocalRotation(_UIObject->localRotation() * Quaternion::AngleAxis(degrees, Vector3::up()));
}
