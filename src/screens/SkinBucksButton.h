#pragma once
// The price button of a variant sold for bucks: shows the price; a press pays it when the balance
// covers it, and otherwise bounces the bonus-money offer and says the money is short.
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "platform/ui/Text.h"
#include "screens/SkinButtonBase.h"

class SkinBucksButton : public SkinButtonBase {
public:
    // Set in the template.
    engine::Ref<engine::Text> _priceText;

    void Initialize(SkinElement* skinElement, PaidProductDescriptor paidProductDescriptor,
                    std::string placement) override;

    static void Describe(engine::json::Members<SkinBucksButton>& m);
    static std::vector<std::string> RequiredReferences();

protected:
    void OnPostEnable() override {}
    void OnPostDisable() override {}
    void ButtonWasPressed() override;
};
