#pragma once
// Keeps an interface element over a point of the 3D house: every frame, after everything has moved,
// the element is put where its binder's own scene object shows on screen. What the element is comes
// from the kind of binder; a binder without one does nothing.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/json/Members.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace engine

class WorldSpaceBinder : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<engine::Camera> _worldCamera;
    // Added to the projected point, in the space of the element's parent.
    engine::Vector3 _bindingOffset;
    bool _autoDestroyBindedObject = false;
    engine::Ref<engine::Canvas> _canvas;

    // The set camera, else the gameplay camera's.
    engine::Camera* WorldCamera() const;
    void SetWorldCamera(engine::Camera* camera);
    // The set canvas, else the nearest one above the element, found on first use and kept.
    engine::Canvas* Canvas();
    void SetCanvas(engine::Canvas* canvas);
    bool AutoDestroyBindedObject() const { return _autoDestroyBindedObject; }
    void SetAutoDestroyBindedObject(bool value) { _autoDestroyBindedObject = value; }
    // The element kept over the binder's object; null when there is none.
    virtual engine::RectTransform* BindedObject() const = 0;

    // Places the element now. Without force an element whose object is inactive is left alone, so
    // hidden elements cost nothing; a script that is about to show one forces it.
    void UpdatePosition(bool force);

    void LateUpdate() override;
    void OnDestroy() override;

    static void Describe(engine::json::Members<WorldSpaceBinder>& m);
};
