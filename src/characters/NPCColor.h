#pragma once
// The colour a bystander (or a prop that is not carried) is matched by in trigger zones.
#include "foundation/ObjectColor.h"
#include "level/IColoredObject.h"
#include "platform/Component.h"
#include "platform/json/Members.h"

class NPCColor : public engine::Behaviour, public IColoredObject {
public:
    // Set in the scene.
    ::ObjectColor _objectColor = ::ObjectColor::None;

    ::ObjectColor ObjectColor() const override { return _objectColor; }

    static void Describe(engine::json::Members<NPCColor>& m);
};
