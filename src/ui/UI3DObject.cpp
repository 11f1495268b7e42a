/*
 * Widens a renderer's bounds for a scale applied in the shader, which the mesh's own bounds do not
 * include.
 */
#include "ui/UI3DObject.h"

#include "platform/GameObject.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/render/SkinnedMeshRenderer.h"

using namespace engine;

namespace {

constexpr float kStaticBoundsSize = 4000.0f;

}  // namespace

int UI3DObject::CustomScale() {
    static const int id = Shader::PropertyToID("_CustomScale");
    return id;
}

void UI3DObject::RecalculateBounds(Renderer* renderer, float customScale) {
    if (!renderer) return;
    float scale = customScale;
    // Zero means "ask the shared material"; if that gives zero too, the bounds stay as they are.
    if (scale == 0.0f) {
        MaterialPtr shared = renderer->sharedMaterial();
        scale = shared ? shared->GetFloat(CustomScale()) : 0.0f;
    }
    if (scale == 0.0f) return;
    if (dynamic_cast<MeshRenderer*>(renderer)) {
        auto* filter = renderer->GetComponent<MeshFilter>();
        if (!filter || !filter->sharedMesh()) return;
        // A fixed size whatever the scale, written to the shared mesh and so seen by its other
        // users.
        filter->sharedMesh()->bounds = Bounds(Vector3::zero(), Vector3::one() * kStaticBoundsSize);
    } else if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(renderer)) {
        if (!skinned->sharedMesh()) return;
        // Starting from the mesh's bounds keeps repeated calls from compounding: an extent of 2 at
        // scale 290 gives 580 each time.
        Bounds bounds = skinned->sharedMesh()->bounds;
        bounds.extents = bounds.extents * scale;
        skinned->SetLocalBounds(bounds);
    }
}
