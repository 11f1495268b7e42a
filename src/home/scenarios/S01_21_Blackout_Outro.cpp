/*
 * Ends the darkness that the intro began, by hiding the shared highlighter.
 */
#include "home/scenarios/S01_21_Blackout_Outro.h"

#include "level/TutorialHighlighter.h"
#include "platform/content/ComponentRegistry.h"

namespace Home::GameScenarios::Scenarios {

HOUSEDAYS_COMPONENT(S01_21_Blackout_Outro);

// The two scenes share no state but the highlighter's Instance.
void S01_21_Blackout_Outro::PropHidden() {
    if (TutorialHighlighter* highlighter = TutorialHighlighter::Instance()) highlighter->Hide();
}

}  // namespace Home::GameScenarios::Scenarios
