/*
 * Hands the step's scene to the home handler, to be played with a completion report, played
 * without one, or skipped to its end state.
 */
#include "home/MetaStoryActionStep.h"

#include "home/IMetaHandler.h"
#include "home/ISkippable.h"
#include "home/ScenariosManager.h"
#include "platform/Log.h"

void MetaStoryActionStep::Run() {
    MetaStoryStep::Run();
    IMetaHandler* handler = Handler();
    if (!handler) {
        engine::Log::Error("The story has no home to play the scene '" + StepData().Id() +
                           "' in; the step completes without it.");
        SetStepState(State::Completed);
        return;
    }
    handler->RunScenario(StepData(), StateReporter(State::Completed));
}

void MetaStoryActionStep::RunWithoutCallback() {
    if (IMetaHandler* handler = Handler()) handler->RunScenario(StepData(), nullptr);
}

// False tells the resuming story to run this step instead. A missing scene gives false too, since
// the cast of a null pointer is null.
bool MetaStoryActionStep::TrySkip() {
    IMetaHandler* handler = Handler();
    ScenariosManager* runner = handler ? handler->ScenariosManager() : nullptr;
    if (!runner || !dynamic_cast<const ISkippable*>(runner->GetScenario(StepData()))) return false;
    handler->SkipScenario(StepData());
    return true;
}
