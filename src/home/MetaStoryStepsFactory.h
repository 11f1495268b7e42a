#pragma once
// Makes the running step for a step record: a new object on every call.
#include <memory>

#include "home/MetaStoryStep.h"

class MetaStoryStepsFactory {
public:
    MetaStoryStepsFactory() = delete;

    // Null for a step of type None (or of an unknown type), which cannot run.
    static std::shared_ptr<MetaStoryStep> Create(const MetaStoryStep::Data& storyStepData,
                                                 const std::shared_ptr<MetaStory>& metaStory);
};
