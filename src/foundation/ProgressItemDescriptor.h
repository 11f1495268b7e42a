#pragma once
// The icon of one object colour in the HUD's progress display and in colour bubbles.
#include <string>

#include "foundation/ObjectColor.h"
#include "platform/json/ValueTraits.h"

class ProgressItemDescriptor {
public:
    ObjectColor Color() const { return _color; }
    // Sprite resource name.
    const std::string& Icon() const { return _icon; }

    bool operator==(const ProgressItemDescriptor&) const = default;

    static void Describe(engine::json::Members<ProgressItemDescriptor>& m) {
        m.Field("_color", &ProgressItemDescriptor::_color).Field("_icon", &ProgressItemDescriptor::_icon);
    }

private:
    ObjectColor _color = ObjectColor::None;
    std::string _icon;
};
