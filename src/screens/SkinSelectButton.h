#pragma once
// The button of an owned variant that is not shown: a press makes it the set's selection.
#include "screens/SkinButtonBase.h"

class SkinSelectButton : public SkinButtonBase {
public:
    static void Describe(engine::json::Members<SkinSelectButton>& m) { m.Inherit<SkinButtonBase>(); }

protected:
    void OnPostEnable() override {}
    void OnPostDisable() override {}
    void ButtonWasPressed() override;
};
