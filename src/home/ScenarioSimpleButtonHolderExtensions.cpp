#include "home/ScenarioSimpleButtonHolderExtensions.h"

#include "foundation/RestoreOnExit.h"
#include "home/ScenarioSimpleButton.h"
#include "home/ScenarioSimpleButtonHolder.h"
#include "home/ScenariosManager.h"
#include "platform/Ref.h"

namespace {

// Takes its handles at the call, so that a wait stepped later never reads a runner or holder that has gone.
engine::Routine WaitForTap(engine::Ref<ScenariosManager> runner,
                           engine::Ref<ScenarioSimpleButtonHolder> holder) {
    if (!runner || !holder || !holder->Button()) co_return;
    engine::Ref<ScenarioSimpleButton> button = holder->Button();
    const bool wasTouchEnabled = runner->IsTouchEnabled();
    const bool wasVisible = button->Visible();

    // Scenes run with touch off; the overlay's blocker keeps the player's taps on this button alone.
    runner->SetIsTouchEnabled(true);
    runner->SetIsLevelHudTouchEnabled(false);
    button->Show(true);
    // The HUD's touch comes back on whatever it was before: the blocker is only ever shown for this wait.
    RestoreOnExit restore([runner, button, wasTouchEnabled, wasVisible] {
        if (runner) {
            runner->SetIsTouchEnabled(wasTouchEnabled);
            runner->SetIsLevelHudTouchEnabled(true);
        }
        if (button && !wasVisible) button->Hide(true);
    });
    co_yield holder->WaitForClick();
}

}  // namespace

engine::Routine ScenarioSimpleButtonHolderExtensions::WaitForButtonClick(
    ScenariosManager* runner, ScenarioSimpleButtonHolder* buttonHolder) {
    return WaitForTap(runner, buttonHolder);
}
