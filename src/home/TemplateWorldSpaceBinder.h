#pragma once
// A binder that makes its own element from a template, on the HUD unless a surface is set, and
// destroys it again when the binder goes.
#include "home/WorldSpaceBinder.h"

class TemplateWorldSpaceBinder : public WorldSpaceBinder {
public:
    // Set in the scene.
    engine::Ref<engine::RectTransform> _template;
    engine::Ref<engine::RectTransform> _surface;

    // The set surface, else the HUD's own rectangle; null when neither exists.
    engine::RectTransform* Surface() const;
    engine::RectTransform* BindedObject() const override { return _bindedObject.get(); }

    void Awake() override;

    static void Describe(engine::json::Members<TemplateWorldSpaceBinder>& m);

private:
    engine::Ref<engine::RectTransform> _bindedObject;
};
