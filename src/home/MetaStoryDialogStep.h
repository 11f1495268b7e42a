#pragma once
// A step of story dialog lines: it shows them on the story dialog screen and completes when the
// screen has closed.
#include "home/MetaStoryStep.h"

class MetaStoryDialogStep : public MetaStoryStep {
public:
    using MetaStoryStep::MetaStoryStep;

    void Run() override;
    bool TrySkip() override { return false; }
};
