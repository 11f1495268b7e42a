#pragma once
// A step that plays a scripted scene, the scenario named by the step id, and completes when it ends.
#include "home/MetaStoryStep.h"

class MetaStoryActionStep : public MetaStoryStep {
public:
    using MetaStoryStep::MetaStoryStep;

    void Run() override;
    // Plays the scene without waiting for it (the pre-story sets up the story's props this way).
    void RunWithoutCallback() override;
    // A skippable scenario is skipped (its end state applied at once) and the step passed over.
    bool TrySkip() override;
};
