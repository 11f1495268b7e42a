/*
 * Tells purchase stories apart by comparing the story's number with both range ends, inclusive.
 */
#include "foundation/MetaStoryData.h"

bool MetaStoryData::IsNonConsumable() const {
    auto type = static_cast<std::int32_t>(_storyType);
    return type >= static_cast<std::int32_t>(MetaStoryType::Bedroom_Bed) &&
           type <= static_cast<std::int32_t>(MetaStoryType::General_Cat);
}
