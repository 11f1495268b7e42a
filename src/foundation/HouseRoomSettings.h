#pragma once
// The rooms of the house in unlock order: the room points each needs after the previous ones, and
// the part sets and stories that belong to it; and each room's icon.
#include <string>
#include <vector>

#include "foundation/HousePartSetType.h"
#include "foundation/MetaStoryType.h"
#include "foundation/RoomType.h"
#include "foundation/RunTimeCache.h"
#include "platform/OrderedMap.h"
#include "platform/json/ValueTraits.h"

class HouseRoomSettings {
public:
    ::RoomType RoomType() const { return _roomType; }
    int PointsToUnlock() const { return _pointsToUnlock; }
    // Sets built from the authored lists on first use and kept.
    const engine::OrderedSet<HousePartSetType>& HousePartTypes() const;
    const engine::OrderedSet<MetaStoryType>& MetaStories() const;

    bool operator==(const HouseRoomSettings&) const = default;

    static void Describe(engine::json::Members<HouseRoomSettings>& m) {
        m.Field("_roomType", &HouseRoomSettings::_roomType)
            .Field("_pointsToUnlock", &HouseRoomSettings::_pointsToUnlock)
            .Field("_housePartTypes", &HouseRoomSettings::_housePartTypes)
            .Field("_metaStories", &HouseRoomSettings::_metaStories);
    }

private:
    ::RoomType _roomType = ::RoomType::None;
    int _pointsToUnlock = 0;
    std::vector<HousePartSetType> _housePartTypes;
    std::vector<MetaStoryType> _metaStories;
    RunTimeCache<engine::OrderedSet<HousePartSetType>> _housePartTypesSet;
    RunTimeCache<engine::OrderedSet<MetaStoryType>> _metaStoriesSet;
};

class HouseRoomVisualSettings {
public:
    ::RoomType RoomType() const { return _roomType; }
    // Sprite resource name.
    const std::string& RoomIcon() const { return _roomIcon; }

    bool operator==(const HouseRoomVisualSettings&) const = default;

    static void Describe(engine::json::Members<HouseRoomVisualSettings>& m) {
        m.Field("_roomType", &HouseRoomVisualSettings::_roomType)
            .Field("_roomIcon", &HouseRoomVisualSettings::_roomIcon);
    }

private:
    ::RoomType _roomType = ::RoomType::None;
    std::string _roomIcon;
};
