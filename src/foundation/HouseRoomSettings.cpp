/*
 * Builds the room's part sets and stories as ordered sets from the authored lists; each getter
 * hands its cache a builder that reads the list when called.
 */
#include "foundation/HouseRoomSettings.h"

namespace {

template <class T>
engine::OrderedSet<T> SetOf(const std::vector<T>& list) {
    engine::OrderedSet<T> set;
    for (const T& item : list) set.Add(item);
    return set;
}

}  // namespace

const engine::OrderedSet<HousePartSetType>& HouseRoomSettings::HousePartTypes() const {
    return _housePartTypesSet.Get([this] { return SetOf(_housePartTypes); });
}

const engine::OrderedSet<MetaStoryType>& HouseRoomSettings::MetaStories() const {
    return _metaStoriesSet.Get([this] { return SetOf(_metaStories); });
}
