#pragma once
// The house part set that a purchase story sells.
#include "foundation/HousePartSetType.h"
#include "foundation/MetaStoryType.h"

class MetaStoryTypeConverter {
public:
    MetaStoryTypeConverter() = delete;

    // None for every story that is not a purchase story (300 to 313).
    static HousePartSetType HouseTypeByMetaType(MetaStoryType type);
};
