/*
 * Runs the shared button set-up and then switches the button off, where there is one.
 */
#include "screens/SkinSelectedButton.h"

#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(SkinSelectedButton);

void SkinSelectedButton::Initialize(SkinElement* element, PaidProductDescriptor descriptor,
                                    std::string buttonPlacement) {
    SkinButtonBase::Initialize(element, std::move(descriptor), std::move(buttonPlacement));
    // The descriptor and the placement were moved into the base call and must not be read from
    // here on.
    if (_button) _button->SetEnabled(false);
}
