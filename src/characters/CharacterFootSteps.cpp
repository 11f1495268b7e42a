/*
 * Turns two animation event names into footprint flashes and answers false to other names. Each
 * step starts a coroutine that enables the renderer and disables it a frame later.
 */
#include "characters/CharacterFootSteps.h"

#include "platform/Log.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/render/Renderer.h"
#include "platform/routines/Coroutines.h"

HOUSEDAYS_COMPONENT(CharacterFootSteps);

void CharacterFootSteps::Describe(engine::json::Members<CharacterFootSteps>& m) {
    m.Field("_leftFootStep", &CharacterFootSteps::_leftFootStep)
        .Field("_rightFootStep", &CharacterFootSteps::_rightFootStep);
}

bool CharacterFootSteps::OnAnimationEvent(const std::string& name) {
    if (name == "LeftFootStep") {
        LeftFootStep();
    } else if (name == "RightFootStep") {
        RightFootStep();
    } else {
        return false;
    }
    return true;
}

void CharacterFootSteps::LeftFootStep() {
    ShowFootStep(_leftFootStep.get());
    engine::Log::Info("LeftFootStep");
}

void CharacterFootSteps::RightFootStep() {
    ShowFootStep(_rightFootStep.get());
    engine::Log::Info("RightFootStep");
}

void CharacterFootSteps::ShowFootStep(engine::Renderer* renderer) {
    // Footprints left unset are dropped here, because Flash uses the renderer without a check
    // before its first wait.
    if (renderer) engine::StartCoroutine(this, Flash(renderer));
}

engine::Routine CharacterFootSteps::Flash(engine::Ref<engine::Renderer> renderer) {
    renderer->SetEnabled(true);
    co_yield engine::NextFrame;
    // The renderer may be destroyed during the wait, so the Ref is tested again before use.
    if (renderer) renderer->SetEnabled(false);
}
