/*
 * Puts the stench away and then speaks the closing lines, all in one static coroutine that Run
 * starts.
 */
#include "home/scenarios/S01_09_Bath_Outro.h"

#include "home/DialogActionExtensions.h"
#include "home/HomeLevelObjects.h"
#include "home/scenarios/LevelProps.h"
#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(S01_09_Bath_Outro);

engine::Routine S01_09_Bath_Outro::Run() {
    return Play(this);
}

std::vector<std::string> S01_09_Bath_Outro::RequiredLevelObjects() const {
    return {LevelProps::FxStench.field};
}

// The coroutine's frame holds its own copy of self.
engine::Routine S01_09_Bath_Outro::Play(engine::Ref<S01_09_Bath_Outro> self) {
    if (engine::GameObject* stench = LevelProps::FxStench.In(*self)) {
        // The stench hung on the hero until now; with a new parent it stops following him.
        stench->transform()->SetParent(self->LevelObjects()->transform(), true);
        stench->SetActive(false);
    }
    co_yield DialogActionExtensions::ShowDialog(self->ScenariosManager(), self->MetaDialogMessages());
}
