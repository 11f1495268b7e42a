/*
 * Keeps the state of a step and passes each change on to its story, which the step holds only
 * weakly, so a story that is gone is simply not told.
 */
#include "home/MetaStoryStep.h"

#include "home/MetaStory.h"

MetaStoryStep::MetaStoryStep(const Data& stepData, const std::shared_ptr<MetaStory>& metaStory)
    : _metaStory(metaStory), _stepData(stepData) {}

void MetaStoryStep::Run() {
    SetStepState(State::Active);
}

void MetaStoryStep::SetStepState(State state) {
    // Setting the current state again is silent: two reports of Completed in a row reach the story
    // once.
    if (state == _stepState) return;
    _stepState = state;
    // The story's reaction may drop this step and the story itself: both stay alive until it returns.
    std::shared_ptr<MetaStoryStep> self = weak_from_this().lock();
    if (std::shared_ptr<MetaStory> story = Story()) story->OnStepStateChanged(*this, state);
}

std::function<void()> MetaStoryStep::StateReporter(State state) {
    return [weak = weak_from_this(), state] {
        if (std::shared_ptr<MetaStoryStep> step = weak.lock()) step->SetStepState(state);
    };
}

IMetaHandler* MetaStoryStep::Handler() const {
    std::shared_ptr<MetaStory> story = Story();
    return story ? story->MetaHandler() : nullptr;
}
