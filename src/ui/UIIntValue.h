#pragma once
// A whole number with its prefix and suffix: the HUD's money counters, the chest counter.
#include "ui/UIValue.h"

class UIIntValue : public UIValue<int> {
public:
    static void Describe(engine::json::Members<UIIntValue>& m) { m.Inherit<UIValue<int>>(); }
};
