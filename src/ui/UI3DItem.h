#pragma once
// The root of a 3D item template ("3dItems/<id>": a look, a reward) shown inside an interface panel
// and drawn by the interface camera itself with the interface shader, which gives the panel a
// perspective of its own and scales the model to canvas units.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Quaternion.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/json/Members.h"
#include "platform/render/MeshRenderer.h"
#include "ui/UI3DObject.h"

class UI3DItem : public engine::Behaviour {
public:
    // Set in the template.
    engine::Ref<engine::MeshRenderer> _meshRender;
    float _anchorShift = 0;
    float _UIScale = 290;
    engine::Vector3 _bottomPlacementUIOffset;
    UI3DObject _ui3dObject;

    static constexpr engine::Vector4 UiLightDirection{1, -2, 1, 0};
    // The interface layer.
    static constexpr int kUILayer = 5;

    // Identifiers of the interface shader's properties.
    static int Perspective();
    static int PerspectiveNearPlane();
    static int CustomScale();
    static int CustomLightDir();

    // A configured copy of the template "3dItems/<itemId>" under `parent`, at (0, 0, _anchorShift) when
    // `useAnchorShift` is set (else at the parent's origin), turned by `rotation`, at unit scale. Null,
    // with a logged error, when there is no such template; callers go on without the model.
    static UI3DItem* InstantiateForUi(const std::string& itemId, engine::Transform* parent,
                                      bool useAnchorShift, engine::Quaternion rotation);

    // Puts the item on the interface layer and draws it with the interface shader through the
    // renderer's own material instances (the template's shared ones stay untouched), then widens its
    // bounds for that shader's scale.
    void SetupForUi();

    // Nothing in the game reads it; kept for panels that place items by their bottom.
    engine::Vector3 BottomPlacementUIOffset() const { return _bottomPlacementUIOffset; }

    static void Describe(engine::json::Members<UI3DItem>& m);
    static std::vector<std::string> RequiredReferences() { return {"_meshRender"}; }
};
