#pragma once
// Marks the paint layer's collider object (the floor that water lands on) and names its mesh.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/render/MeshRenderer.h"

class PaintLayerCollider : public engine::Behaviour {
public:
    engine::Ref<engine::MeshRenderer> _meshRenderer;

    static void Describe(engine::json::Members<PaintLayerCollider>& m);
};
