/*
 * The camera is given its target only when the texture is first asked for, and later calls return
 * that same texture. Destruction undoes both steps.
 */
#include "ui/UI3DScene.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/ui/Screen.h"

HOUSEDAYS_COMPONENT(UI3DScene);

using namespace engine;

void UI3DScene::Describe(json::Members<UI3DScene>& m) {
    m.Field("_camera", &UI3DScene::_camera);
}

const RenderTexturePtr& UI3DScene::TargetTexture() {
    if (_targetTexture) return _targetTexture;
    _targetTexture = RenderTexture::Create("UI3DScene", Screen::width(), Screen::height(), true);
    if (_camera) _camera->SetTargetTexture(_targetTexture);
    return _targetTexture;
}

void UI3DScene::OnDestroy() {
    // A camera that has meanwhile been given another target keeps it.
    if (_camera && _targetTexture && _camera->targetTexture() == _targetTexture)
        _camera->SetTargetTexture(nullptr);
    _targetTexture.reset();
}
