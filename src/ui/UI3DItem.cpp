/*
 * Copies a 3D item template into a panel and prepares it for the interface shader.
 * InstantiateForUi loads and places the copy, then hands over to SetupForUi, which sets the layer,
 * the materials and finally the bounds through UI3DObject. The shader property ids are looked up
 * on first use and kept.
 */
#include "ui/UI3DItem.h"

#include "foundation/extensions/EngineObjectExtensions.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/MathTraits.h"
#include "platform/render/Shader.h"

HOUSEDAYS_COMPONENT(UI3DItem);

using namespace engine;
using Tolvar::Extensions::EngineObjectExtensions;

namespace {

constexpr const char* kShader = "Vantiq/UI/DefaultShader";
constexpr const char* kFolder = "3dItems/";
constexpr float kPerspective = 0.55f;
constexpr float kPerspectiveNearPlane = 3.0f;

}  // namespace

void UI3DItem::Describe(json::Members<UI3DItem>& m) {
    m.Field("_meshRender", &UI3DItem::_meshRender)
        .Field("_anchorShift", &UI3DItem::_anchorShift)
        .Field("_UIScale", &UI3DItem::_UIScale)
        .Field("_bottomPlacementUIOffset", &UI3DItem::_bottomPlacementUIOffset);
}

int UI3DItem::Perspective() {
    static const int id = Shader::PropertyToID("_Perspective");
    return id;
}

int UI3DItem::PerspectiveNearPlane() {
    static const int id = Shader::PropertyToID("_PerspectiveNearPlane");
    return id;
}

int UI3DItem::CustomScale() {
    // Shared with UI3DObject, so the property written here is the one RecalculateBounds reads when
    // it is given a scale of 0.
    return UI3DObject::CustomScale();
}

int UI3DItem::CustomLightDir() {
    static const int id = Shader::PropertyToID("_CustomLightDir");
    return id;
}

UI3DItem* UI3DItem::InstantiateForUi(const std::string& itemId, Transform* parent, bool useAnchorShift,
                                     Quaternion rotation) {
    const std::string path = kFolder + itemId;
    UI3DItem* original = Resources::Exists(path) ? Resources::Load<UI3DItem>(path) : nullptr;
    // A path that does not exist and a load that returns null both end here.
    if (!original) {
        Log::Error("UI3DItem: no 3D item template '" + path + "'; the panel shows no model.");
        return nullptr;
    }
    UI3DItem* item = Instantiate(*original, parent, false);
    Transform* placed = item->transform();
    // The depth comes from the copy's own `_anchorShift`; position, rotation and scale are all
    // set, so nothing of the template root's placement remains.
    placed->SetLocalPosition(Vector3(0, 0, useAnchorShift ? item->_anchorShift : 0.0f));
    placed->SetLocalRotation(rotation);
    placed->SetLocalScale(Vector3::one());
    item->SetupForUi();
    return item;
}

void UI3DItem::SetupForUi() {
    EngineObjectExtensions::SetLayerRecursively(gameObject(), kUILayer);
    std::shared_ptr<const Shader> shader = Shader::Find(kShader);
    MeshRenderer* renderer = _meshRender.get();
    if (renderer) {
        for (const MaterialPtr& material : renderer->materials()) {
            if (!material) continue;
            // If the shader is not found, the materials keep the one they have and still receive
            // the values below.
            if (shader) material->SetShader(*shader);
            material->SetFloat(Perspective(), kPerspective);
            material->SetFloat(PerspectiveNearPlane(), kPerspectiveNearPlane);
            material->SetFloat(CustomScale(), _UIScale);
            material->SetVector(CustomLightDir(), UiLightDirection);
        }
    }
    // Uses the same `_UIScale` as the materials, so bounds and drawing agree. A null renderer is
    // fine here, as the call then returns at once.
    _ui3dObject.RecalculateBounds(renderer, _UIScale);
}
