/*
 * Lets the HUD switch its tutorial text on and off, and places the text according to whether the
 * progress bar is among the active elements.
 */
#include "ui/TutorialElement.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

HOUSEDAYS_COMPONENT(TutorialElement);

void TutorialElement::SetActive(bool active) {
    gameObject()->SetActive(active);
}

void TutorialElement::UpdateContent(HUDManagerServices::HUDElementType activeElements) {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!rect) {
        engine::Log::Warning(gameObject()->name() + ": the tutorial text is not an interface rectangle.");
        return;
    }
    // A mask test, so other flags set alongside make no difference: y is -540 with the bar, -390
    // without.
    bool progressShown = (activeElements & HUDManagerServices::HUDElementType::ProgressBase) !=
                         HUDManagerServices::HUDElementType::None;
    rect->SetAnchoredPosition(progressShown ? kPositionBelowProgress : kPosition);
}
