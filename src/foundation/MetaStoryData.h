#pragma once
// A told story of home mode as the settings author it: its room and its steps. The running story
// (MetaStory) names this record as its nested Data.
#include <vector>

#include "foundation/MetaStoryStepData.h"
#include "foundation/MetaStoryType.h"
#include "foundation/RoomType.h"
#include "platform/json/ValueTraits.h"

class MetaStoryData {
public:
    MetaStoryType StoryType() const { return _storyType; }
    ::RoomType RoomType() const { return _roomType; }
    // Runs, without notice, whenever the story becomes the active one (it sets up the story's props).
    const MetaStoryStepData& PreStoryStep() const { return _preStoryStep; }
    const std::vector<MetaStoryStepData>& StorySteps() const { return _storySteps; }
    const MetaStoryStepData& PostStoryStep() const { return _postStoryStep; }
    // The purchase stories (300 to 313), which stand for a house part set.
    bool IsNonConsumable() const;

    bool operator==(const MetaStoryData&) const = default;

    static void Describe(engine::json::Members<MetaStoryData>& m) {
        m.Field("_storyType", &MetaStoryData::_storyType)
            .Field("_roomType", &MetaStoryData::_roomType)
            .Field("_preStoryStep", &MetaStoryData::_preStoryStep)
            .Field("_storySteps", &MetaStoryData::_storySteps)
            .Field("_postStoryStep", &MetaStoryData::_postStoryStep);
    }

private:
    MetaStoryType _storyType = MetaStoryType::None;
    ::RoomType _roomType = ::RoomType::None;
    MetaStoryStepData _preStoryStep;
    std::vector<MetaStoryStepData> _storySteps;
    MetaStoryStepData _postStoryStep;
};
