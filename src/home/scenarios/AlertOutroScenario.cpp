/*
 * Hides the story's prop behind an explosion effect, lets the member react, waits, and then shows
 * the step's dialog if the scene still exists.
 */
#include "home/scenarios/AlertOutroScenario.h"

#include "home/DialogActionExtensions.h"
#include "level/Vfx.h"
#include "platform/GameObject.h"
#include "platform/routines/Waits.h"

engine::Routine AlertOutroScenario::Run() {
    return Play(this);
}

engine::Routine AlertOutroScenario::Play(engine::Ref<AlertOutroScenario> self) {
    if (engine::GameObject* prop = self->_prop.In(*self)) {
        Vfx::CreateExplosion(prop->transform()->position() + self->_poofOffset);
        prop->SetActive(false);
    }
    // Called even when the home has no prop, so an override must not count on one having been
    // hidden.
    self->PropHidden();
    co_yield engine::WaitForGameSeconds(PauseSeconds);
    if (!self) co_return;
    co_yield DialogActionExtensions::ShowDialog(self->ScenariosManager(), self->MetaDialogMessages());
}
