#pragma once
// The mark of the variant the house shows: a button that cannot be pressed.
#include <string>

#include "screens/SkinButtonBase.h"

class SkinSelectedButton : public SkinButtonBase {
public:
    void Initialize(SkinElement* skinElement, PaidProductDescriptor paidProductDescriptor,
                    std::string placement) override;

    static void Describe(engine::json::Members<SkinSelectedButton>& m) { m.Inherit<SkinButtonBase>(); }

protected:
    void OnPostEnable() override {}
    void OnPostDisable() override {}
    void ButtonWasPressed() override {}
};
