#pragma once
// A binder for an element that already lives in the interface.
#include "home/WorldSpaceBinder.h"

class ObjectWorldSpaceBinder : public WorldSpaceBinder {
public:
    // Set in the scene.
    engine::Ref<engine::RectTransform> _bindedObject;

    engine::RectTransform* BindedObject() const override { return _bindedObject.get(); }

    static void Describe(engine::json::Members<ObjectWorldSpaceBinder>& m);
};
