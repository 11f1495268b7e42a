#pragma once
// The belly of the bystander that the food goal feeds: its mesh's first blend shape follows Blend
// (0 to 100, and beyond while it bursts), and its root bone swells with it, to twice the width and
// one and a half times the height at 100.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Transform.h"
#include "platform/json/Members.h"
#include "platform/render/SkinnedMeshRenderer.h"

class FatGuyStomach : public engine::Behaviour {
public:
    // Set in the scene: the mesh whose blend shape 0 is the belly, and the bone scaled with it.
    engine::Ref<engine::SkinnedMeshRenderer> _meshRenderer;
    engine::Ref<engine::Transform> _rootBone;

    float Blend() const { return _blend; }
    void SetBlend(float blend) { _blend = blend; }

    void Update() override;

    static void Describe(engine::json::Members<FatGuyStomach>& m);

private:
    float _blend = 0;
};
