/*
 * Walks the hero and the girl to their marks, turns them, pauses and shows the step's dialog, with
 * the member's two hooks around it all. Run does this over time through Play, while Skip calls the
 * same hooks around an immediate placement.
 */
#include "home/scenarios/IntroScenario.h"

#include "home/DialogActionExtensions.h"
#include "home/ScenariosManager.h"
#include "home/scenarios/CastToMarks.h"
#include "platform/GameObject.h"
#include "platform/routines/Waits.h"

engine::Routine IntroScenario::Run() {
    return Play(this);
}

void IntroScenario::Skip() {
    BeginScene();
    CastToMarks::Place(ScenariosManager(), HeroTargetPoint(), GirlTargetPoint(), gameObject()->name());
    EndScene();
}

// The scene's object ends this routine with it, so each step may read the scene again.
engine::Routine IntroScenario::Play(engine::Ref<IntroScenario> self) {
    const std::string name = self->gameObject()->name();
    // The target points are asked for after this hook, so a member may still choose or move its
    // marks in it.
    self->BeginScene();
    co_yield CastToMarks::Walk(self->ScenariosManager(), self->HeroTargetPoint(), self->GirlTargetPoint(),
                               name);
    if (!self) co_return;
    co_yield CastToMarks::Turn(self->ScenariosManager(), self->HeroTargetPoint(), self->GirlTargetPoint(),
                               name);
    if (!self) co_return;
    co_yield engine::WaitForGameSeconds(PauseSeconds);
    if (!self) co_return;
    co_yield DialogActionExtensions::ShowDialog(self->ScenariosManager(), self->MetaDialogMessages());
    // A scene destroyed during the talk gets no EndScene call.
    if (self) self->EndScene();
}
