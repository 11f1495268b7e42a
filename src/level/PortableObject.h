#pragma once
// Anything that a character or a socket can pick up, carry and put down. Its colour tag is what
// trigger zones and goals count.
#include "level/IColoredObject.h"
#include "platform/Component.h"

class PortableObject : public engine::Behaviour, public IColoredObject {
public:
    // Set by the scene.
    ::ObjectColor _color = ::ObjectColor::None;

    ::ObjectColor ObjectColor() const override { return _color; }
};
