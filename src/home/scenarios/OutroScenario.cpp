/*
 * Runs the member's opening hook, pauses, resets the hero's full-body animation and shows the
 * dialog lines.
 */
#include "home/scenarios/OutroScenario.h"

#include "home/DialogActionExtensions.h"
#include "home/PlayerCharacterActions.h"
#include "platform/routines/Waits.h"

engine::Routine OutroScenario::Run() {
    return Play(this);
}

engine::Routine OutroScenario::Play(engine::Ref<OutroScenario> self) {
    self->BeginScene();
    co_yield engine::WaitForGameSeconds(PauseSeconds);
    if (!self) co_return;
    PlayerCharacterActions::SetPlayerCharacterAnimation(self->ScenariosManager(),
                                                        BaseCharacter::FullBodyAnimationType::Normal);
    // The member's own lines win over the step's. They are not moved out of _lines, so a second
    // run still finds them.
    co_yield DialogActionExtensions::ShowDialog(
        self->ScenariosManager(), self->_lines.empty() ? self->MetaDialogMessages() : self->_lines);
}
