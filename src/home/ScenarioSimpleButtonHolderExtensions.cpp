#include "home/ScenarioSimpleButtonHolderExtensions.h"

#include "foundation/RestoreOnExit.h"
#include "home/ScenarioSimpleButton.h"
#include "home/ScenarioSimpleButtonHolder.h"
#include "home/ScenariosManager.h"

engine::Routine ScenarioSimpleButtonHolderExtensions::WaitForButtonClick(
    ScenariosManager* runner, ScenarioSimpleButtonHolder* buttonHolder) {
    if (!runner || !buttonHolder || !buttonHolder->Button()) co_return;
    engine::Ref<ScenariosManager> runnerRef = runner;
    engine::Ref<ScenarioSimpleButton> button = buttonHolder->Button();
    const bool wasTouchEnabled = runner->IsTouchEnabled();
    const bool wasVisible = button->Visible();

    // Scenes run with touch off; the overlay's blocker keeps the player's taps on this button alone.
    runner->SetIsTouchEnabled(true);
    runner->SetIsLevelHudTouchEnabled(false);
    button->Show(true);
    // The HUD's touch comes back on whatever it was before: the blocker is only ever shown for this wait.
    RestoreOnExit restore([runnerRef, button, wasTouchEnabled, wasVisible] {
        if (runnerRef) {
            runnerRef->SetIsTouchEnabled(wasTouchEnabled);
            runnerRef->SetIsLevelHudTouchEnabled(true);
        }
        if (button && !wasVisible) button->Hide(true);
    });
    co_yield buttonHolder->WaitForClick();
}
