/*
 * Builds dialog steps in code, moving the by-value lines in without another copy.
 */
#include "foundation/MetaStoryStepData.h"

MetaStoryStepData MetaStoryStepData::CreateDialogData(std::vector<MetaDialogMessage> messages) {
    MetaStoryStepData step;
    step._type = MetaStoryStepType::Dialog;
    step._messages = std::move(messages);
    return step;
}
