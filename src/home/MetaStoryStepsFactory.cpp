/*
 * Picks the step class by the record's type and builds it under shared ownership, which steps need
 * because they hand out weak pointers to themselves.
 */
#include "home/MetaStoryStepsFactory.h"

#include "home/MetaStoryActionStep.h"
#include "home/MetaStoryDialogStep.h"
#include "home/MetaStoryShopStep.h"

std::shared_ptr<MetaStoryStep> MetaStoryStepsFactory::Create(const MetaStoryStep::Data& storyStepData,
                                                             const std::shared_ptr<MetaStory>& metaStory) {
    // There is no default label: a value outside the enumeration falls through like None and gives
    // null.
    switch (storyStepData.Type()) {
        case MetaStoryStepType::Shop:
            return std::make_shared<MetaStoryShopStep>(storyStepData, metaStory);
        case MetaStoryStepType::Action:
            return std::make_shared<MetaStoryActionStep>(storyStepData, metaStory);
        case MetaStoryStepType::Dialog:
            return std::make_shared<MetaStoryDialogStep>(storyStepData, metaStory);
        case MetaStoryStepType::None:
            break;
    }
    return nullptr;
}
