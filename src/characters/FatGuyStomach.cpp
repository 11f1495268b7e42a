/*
 * Pushes the stored blend to the mesh and the bone on every Update, so a newly set value shows at
 * the next one; an unset reference is skipped.
 */
#include "characters/FatGuyStomach.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"

HOUSEDAYS_COMPONENT(FatGuyStomach);

void FatGuyStomach::Describe(engine::json::Members<FatGuyStomach>& m) {
    m.Field("_meshRenderer", &FatGuyStomach::_meshRenderer).Field("_rootBone", &FatGuyStomach::_rootBone);
}

void FatGuyStomach::Update() {
    if (_meshRenderer) _meshRenderer->SetBlendShapeWeight(0, _blend);
    if (_rootBone) _rootBone->SetLocalScale({1 + _blend / 100, 1 + _blend / 200, 1 + _blend / 100});
}
