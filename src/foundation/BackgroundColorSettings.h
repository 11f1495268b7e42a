#pragma once
// The gameplay camera's clear colours, one per week of play, cycling.
#include <vector>

#include "platform/Color32.h"
#include "platform/json/MathTraits.h"
#include "platform/json/ValueTraits.h"

class BackgroundColorSettings {
public:
    const std::vector<engine::Color32>& Colors() const { return _colors; }

    bool operator==(const BackgroundColorSettings&) const = default;

    static void Describe(engine::json::Members<BackgroundColorSettings>& m) {
        m.Field("_colors", &BackgroundColorSettings::_colors);
    }

private:
    std::vector<engine::Color32> _colors;
};
