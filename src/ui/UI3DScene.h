#pragma once
// A small 3D scene of the interface that its own camera renders into a texture as large as the screen
// (a raw image shows it). The texture is made on first read and lives until this component goes; it
// is not remade when the screen size changes.
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/Camera.h"

class UI3DScene : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<engine::Camera> _camera;

    // Made on the first read, with a depth buffer, and made the camera's target.
    const engine::RenderTexturePtr& TargetTexture();

    void OnDestroy() override;

    static void Describe(engine::json::Members<UI3DScene>& m);
    static std::vector<std::string> RequiredReferences() { return {"_camera"}; }

private:
    engine::RenderTexturePtr _targetTexture;
};
