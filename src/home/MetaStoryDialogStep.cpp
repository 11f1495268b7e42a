#include "home/MetaStoryDialogStep.h"

#include "home/MetaStoryScreenServices.h"
#include "platform/Log.h"

void MetaStoryDialogStep::Run() {
    MetaStoryStep::Run();
    MetaStoryScreenServices* screen = MetaStoryScreenServices::Instance();
    if (!screen) {
        // The story goes on without its lines rather than waiting for a screen that never closes.
        engine::Log::Error("There is no story dialog screen; the dialog step '" + StepData().Id() +
                           "' completes without showing its lines.");
        SetStepState(State::Completed);
        return;
    }
    screen->Show(StepData(), StateReporter(State::Completed));
}
