/*
 * Hands a press to the button's element as a state change sourced from soft currency; without an
 * element the press does nothing.
 */
#include "screens/SkinSelectButton.h"

#include "platform/content/ComponentRegistry.h"
#include "screens/SkinElement.h"

HOUSEDAYS_COMPONENT(SkinSelectButton);

void SkinSelectButton::ButtonWasPressed() {
    if (SkinElement* element = Element()) element->StateWasChanged(engine::ZeloKitItemSource::SoftCurrency);
}
