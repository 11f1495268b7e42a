#include "level/SampleSphere.h"

#include "level/PaintCamera.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/render/BuiltInMaterials.h"

HOUSEDAYS_COMPONENT(SampleSphere);

void SampleSphere::Awake() {
    _renderer = GetComponent<engine::Renderer>();
    if (!_renderer) return;
    // A material of its own, so the colour it shows does not spread to others sharing the original.
    engine::MaterialPtr shared = _renderer->sharedMaterial();
    _renderer->SetSharedMaterial(shared ? std::make_shared<engine::Material>(*shared)
                                        : engine::MakeBuiltInMaterial("Unlit", engine::Color::white()));
}

void SampleSphere::Update() {
    PaintCamera* paint = PaintCamera::Instance();
    if (!_renderer || !paint) return;
    _renderer->sharedMaterial()->SetColor("_Color", paint->SampleSurface(transform()->position()));
}
