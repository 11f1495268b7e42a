#pragma once
// One step of a told story: dialog lines, a scripted scene (its scenario resource is "Scenarios/" plus
// the id) or a purchase (the id names the economy entry of the story's item). The running story
// step of home mode (MetaStoryStep) names this record as its nested Data.
#include <string>
#include <vector>

#include "foundation/MetaDialogMessage.h"
#include "foundation/MetaStoryStepType.h"
#include "platform/json/ValueTraits.h"

class MetaStoryStepData {
public:
    // A dialog step with these lines and no id, as the scenarios show their dialogs.
    static MetaStoryStepData CreateDialogData(std::vector<MetaDialogMessage> messages);

    const std::string& Id() const { return _id; }
    MetaStoryStepType Type() const { return _type; }
    const std::vector<MetaDialogMessage>& Messages() const { return _messages; }

    bool operator==(const MetaStoryStepData&) const = default;

    static void Describe(engine::json::Members<MetaStoryStepData>& m) {
        m.Field("_id", &MetaStoryStepData::_id)
            .Field("_type", &MetaStoryStepData::_type)
            .Field("_messages", &MetaStoryStepData::_messages);
    }

private:
    std::string _id;
    MetaStoryStepType _type = MetaStoryStepType::None;
    std::vector<MetaDialogMessage> _messages;
};
