#pragma once
// Something an interface canvas draws: a colour, a material, and whether pointer hits may land on
// it (the raycast target flag). Sits on an object with a RectTransform under a canvas.
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/render/Material.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
    // The fields that scene and prefab files set.
    static void Describe(json::Members<Graphic>& m);
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }
    // The material it draws with, shared with other users; null draws with the default one. A screen
    // that animates its own copy sets an instance: SetMaterial(std::make_shared<Material>(*material())).
    const MaterialPtr& material() const { return _material; }
    void SetMaterial(MaterialPtr material) { _material = std::move(material); }

    RectTransform* rectTransform() const;
    // The nearest enabled canvas at or above the object; null outside a canvas.
    Canvas* canvas() const;

private:
    Color _color = Color::white();
    bool _raycastTarget = true;
    MaterialPtr _material;
};

}  // namespace engine
