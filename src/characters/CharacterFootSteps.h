#pragma once
// Sits beside a character's animator and flashes a footprint for one frame when a walk clip says a
// foot touched the floor ("LeftFootStep", "RightFootStep").
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/animation/IAnimationEventReceiver.h"
#include "platform/json/Members.h"
#include "platform/routines/Routine.h"

namespace engine {
class Renderer;
}

class CharacterFootSteps : public engine::Behaviour, public engine::IAnimationEventReceiver {
public:
    // Set by the scene: the footprints, hidden between steps.
    engine::Ref<engine::Renderer> _leftFootStep;
    engine::Ref<engine::Renderer> _rightFootStep;

    void LeftFootStep();
    void RightFootStep();
    // Shows the renderer for this frame; every call runs its own flash.
    void ShowFootStep(engine::Renderer* renderer);

    bool OnAnimationEvent(const std::string& name) override;

    static void Describe(engine::json::Members<CharacterFootSteps>& m);

private:
    static engine::Routine Flash(engine::Ref<engine::Renderer> renderer);
};
