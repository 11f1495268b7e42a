/*
 * Switches the story's prop on and calls the member's hook, without any wait.
 */
#include "home/scenarios/PreStoryScenario.h"

#include "platform/GameObject.h"

engine::Routine PreStoryScenario::Run() {
    return Play(this);
}

engine::Routine PreStoryScenario::Play(engine::Ref<PreStoryScenario> self) {
    engine::GameObject* prop = self->_prop.In(*self);
    if (prop) prop->SetActive(true);
    self->PropShown(prop);
    // Nothing is waited for; this statement is what makes the function a coroutine.
    co_return;
}
