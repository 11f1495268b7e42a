#pragma once
// The house part set that a purchase story sells, and the story that unlocks a room.
#include "foundation/HousePartSetType.h"
#include "foundation/MetaStoryType.h"
#include "foundation/RoomType.h"

class MetaStoryTypeConverter {
public:
    MetaStoryTypeConverter() = delete;

    // None for every story that is not a purchase story (300 to 313).
    static HousePartSetType HouseTypeByMetaType(MetaStoryType type);
    // The story whose scene unlocks the room: only Bedroom, Kitchen and Bathroom have one; None for
    // every other room.
    static MetaStoryType UnlockStoryByRoomType(RoomType room);
};
