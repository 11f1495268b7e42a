#pragma once
// The floor's paint camera as a cleaning level sets it up: straight down from `position`, orthographic with
// half-size `size`, drawing only the layers of `cullingMask` into a picture it never clears, with the
// post-process passes. `authored` sets further fields before the camera wakes.
#include <cstdint>
#include <functional>
#include <memory>

#include "level/PaintCamera.h"
#include "level/PaintPostprocess.h"
#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "platform/Transform.h"
#include "platform/render/Material.h"
#include "platform/ui/Camera.h"

namespace test {

inline PaintCamera* MakePaintCamera(engine::Vector3 position, float size, std::uint32_t cullingMask,
                                    const std::function<void(PaintCamera&)>& authored = {}) {
    engine::GameObject* object = engine::GameObject::Create("PaintCamera");
    object->SetActive(false);
    object->transform()->SetPosition(position);
    object->transform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(size);
    camera->SetClearFlags(engine::CameraClearFlags::Nothing);
    camera->SetCullingMask(cullingMask);
    auto* paint = object->AddComponent<PaintCamera>();
    paint->_camera = camera;
    paint->_postprocessMaterial = std::make_shared<engine::Material>(kPaintPostprocessShader);
    if (authored) authored(*paint);
    object->SetActive(true);
    return paint;
}

}  // namespace test
