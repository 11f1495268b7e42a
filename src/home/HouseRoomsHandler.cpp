/*
 * Derives the state of the rooms from one number, the saved room points. The constructor sums the
 * room costs into thresholds; later queries compare points with them or use the level and the two
 * room types cached by UpdateLockState. Storing points changes only the save and that cache. A
 * scene room changes its look when UnlockRoom calls its TryUnlock, which reports back through
 * RoomUnlocked. Scene rooms join through AddRoom, and their enter and leave reports reach
 * RoomActivated, which decides the active room.
 */
#include "home/HouseRoomsHandler.h"

#include <algorithm>
#include <limits>

#include "characters/PlayerCharacter.h"
#include "foundation/GameSettings.h"
#include "foundation/GameStatistics.h"
#include "foundation/MetaStoryTypeConverter.h"
#include "home/HomeHandler.h"
#include "home/HomeLevelObjects.h"
#include "home/HomeScreenSceneServices.h"
#include "home/HousePart.h"
#include "home/HousePartsHandler.h"
#include "home/HouseRoom.h"
#include "home/HouseRoomsUIHandler.h"
#include "home/Meta.h"
#include "home/ScenariosManager.h"
#include "level/Confetti.h"
#include "level/Vfx.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/json/EnumNames.h"

namespace {

std::string RoomName(RoomType type) {
    // A value without a name gives "?", so an error message can still be built.
    return std::string(engine::json::EnumToName(type).value_or("?"));
}

}  // namespace

HouseRoomsHandler::HouseRoomsHandler() {
    for (const auto& room : EnumNames(RoomType{})) {
        MetaStoryType story = MetaStoryTypeConverter::UnlockStoryByRoomType(room.value);
        // Rooms without an unlock story are left out; StartUnlockRoomScenario reads a missing
        // entry as None.
        if (story != MetaStoryType::None) _unlockRoomMetaStories.emplace(room.value, story);
    }
    // In the maps filled below, a later record replaces an earlier one with the same key, while
    // _roomOrder and _thresholds take an entry for each record.
    const GameSettings& settings = GameSettings::Instance();
    for (const auto& visual : settings.HouseRoomVisualSettings())
        _roomVisualSettings.insert_or_assign(visual.RoomType(), visual);
    for (const auto& record : settings.ProductPurchasePointRewards())
        _purchaseProductRewards.insert_or_assign(record.HousePartSetType(),
                                                 HouseProductPurchasePointReward(record, this));
    for (const auto& record : settings.MetaStoryPointRewards())
        _metaStoryRewards.insert_or_assign(record.MetaStoryType(), MetaStoryPointReward(record, this));

    // Each setting holds the cost of its own room, and the running sum makes it a threshold on the
    // total points: costs of 5, 10 and 15 give thresholds of 5, 15 and 30. The settings order is
    // therefore the unlock order.
    int sum = 0;
    for (const auto& room : settings.HouseRoomSettings()) {
        sum += room.PointsToUnlock();
        _roomOrder.push_back(room.RoomType());
        _thresholds.push_back(sum);
        _pointsToUnlockRooms.insert_or_assign(room.RoomType(), sum);
        _roomsSettings.insert_or_assign(room.RoomType(), room);
    }

    // A story of a room completed while the points were below that room's threshold (an older save,
    // or the game stopped between the two records) raises the points to the threshold.
    const GameStatistics& statistics = GameStatistics::Instance();
    // The points are read again for each room, so one repair also covers the rooms that follow it.
    // With thresholds 5, 15 and 30, 7 points and a completed story in the third room, the first
    // room is skipped, the second changes nothing and the third raises the points to 30.
    for (int i = 0; i < RoomCount(); ++i) {
        int threshold = Threshold(i);
        if (PointsToUnlockRooms() >= threshold) continue;
        for (MetaStoryType story : _roomsSettings.at(_roomOrder[i]).MetaStories()) {
            if (statistics.IsCompletedMetaStory(story)) SetPointsToUnlockRooms(threshold);
        }
    }
    // Needed even when nothing was repaired, because the lock state has not been computed until
    // now.
    UpdateLockState(PointsToUnlockRooms());
}

int HouseRoomsHandler::PointsToUnlockRooms() const {
    return GameStatistics::Instance().RoomPoints();
}

void HouseRoomsHandler::SetPointsToUnlockRooms(int points) {
    int old = PointsToUnlockRooms();
    GameStatistics::Instance().SetRoomPoints(points);
    // Tests the count from before the change: once it had opened the last room, adding points
    // cannot alter the lock state, and the refresh is skipped.
    if (IsLockedRoomExist(old)) UpdateLockState(points);
}

void HouseRoomsHandler::AddPointsToUnlockRooms(int points) {
    // A save may hold any count; adding never wraps around.
    int old = PointsToUnlockRooms();
    // The space left below the largest int. With old two below that limit and 5 points to add,
    // only 2 are added. Treating a negative old as 0 keeps this subtraction itself from
    // overflowing.
    int room = std::numeric_limits<int>::max() - std::max(old, 0);
    SetPointsToUnlockRooms(old + std::min(points, room));
}

void HouseRoomsHandler::UpdateLockState(int points) {
    // With thresholds 5, 15 and 30, 17 points give level 2, the third room as the next to unlock
    // and the second as the last unlocked. At 30 points the level is 3 and no locked room is left.
    _lockRoomLevel = GetLockRoomsLevel(points);
    _currentLockedRoom = GetCurrentLockedRoom(_lockRoomLevel);
    _currentUnlockedRoom = GetCurrentUnlockedRoom(points);
}

int HouseRoomsHandler::Threshold(int index) const {
    // Only the lower end is guarded, so that index -1 can serve as the base of the first room;
    // callers must keep the index below RoomCount().
    return index < 0 ? 0 : _thresholds[index];
}

bool HouseRoomsHandler::IsLockedRoomExist(int points) const {
    // Looking at the last threshold is enough because the sums do not fall as long as no room has
    // a negative cost. Without rooms the answer is false.
    return RoomCount() > 0 && points < Threshold(RoomCount() - 1);
}

int HouseRoomsHandler::GetLockRoomsLevel(int points) const {
    // Searches from the top, so the first match is the highest threshold reached. The count
    // returned is also the index of the first locked room, which GetCurrentLockedRoom and
    // GetRoomUnlockProgress rely on.
    for (int i = RoomCount() - 1; i >= 0; --i) {
        if (points >= Threshold(i)) return i + 1;
    }
    return 0;
}

int HouseRoomsHandler::GetCorrectLockRoomsLevel(int points) const {
    // With three rooms all unlocked, level 3 becomes index 2. Without rooms the result is -1, so
    // it is not a valid index then.
    return std::min(GetLockRoomsLevel(points), RoomCount() - 1);
}

std::optional<RoomType> HouseRoomsHandler::GetCurrentLockedRoom(int level) const {
    if (level < 0 || level >= RoomCount()) return std::nullopt;
    return _roomOrder[level];
}

std::optional<RoomType> HouseRoomsHandler::GetCurrentUnlockedRoom(int points) const {
    for (int i = RoomCount() - 1; i >= 0; --i) {
        if (points >= Threshold(i)) return _roomOrder[i];
    }
    return std::nullopt;
}

float HouseRoomsHandler::GetRoomUnlockProgress(int points) const {
    // Besides giving a full bar when nothing is left to unlock, this guarantees that the level
    // below is a valid index for Threshold.
    if (!IsLockedRoomExist(points)) return 1;
    int level = GetLockRoomsLevel(points);
    int base = Threshold(level - 1);
    // The room at `level` is locked, so its threshold is above the points and `need` is positive.
    int need = Threshold(level) - base;
    // Measures progress within the current room only: with thresholds 5 and 15, 9 points give (9 -
    // 5) / (15 - 5) = 0.4. The clamp turns a negative saved count into 0.
    return std::clamp(static_cast<float>(points - base) / static_cast<float>(need), 0.0f, 1.0f);
}

std::vector<const HouseRoomSettings*> HouseRoomsHandler::UnlockedRoomSettings() const {
    // The pointers lead into _roomsSettings, which is filled only in the constructor, so they stay
    // valid as long as the model does. The rooms come from the cached level, not from a fresh read
    // of the points.
    std::vector<const HouseRoomSettings*> rooms;
    for (int i = 0; i < std::min(_lockRoomLevel, RoomCount()); ++i)
        rooms.push_back(&_roomsSettings.at(_roomOrder[i]));
    return rooms;
}

std::optional<engine::OrderedSet<MetaStoryType>> HouseRoomsHandler::GetAvailableMetaStories() const {
    // A caller can thus tell that no room is unlocked from unlocked rooms that list no stories.
    if (_lockRoomLevel <= 0) return std::nullopt;
    engine::OrderedSet<MetaStoryType> stories;
    for (const HouseRoomSettings* room : UnlockedRoomSettings())
        for (MetaStoryType story : room->MetaStories()) stories.Add(story);
    return stories;
}

bool HouseRoomsHandler::IsMetaAvailable(MetaStoryType story) const {
    auto rooms = UnlockedRoomSettings();
    return std::any_of(rooms.begin(), rooms.end(), [story](const HouseRoomSettings* room) {
        return room->MetaStories().Contains(story);
    });
}

bool HouseRoomsHandler::IsPaidProductAvailable(HousePartSetType set) const {
    auto rooms = UnlockedRoomSettings();
    return std::any_of(rooms.begin(), rooms.end(),
                       [set](const HouseRoomSettings* room) { return room->HousePartTypes().Contains(set); });
}

bool HouseRoomsHandler::IsMetaProductAvailable(HousePartSetType set) const {
    const GameStatistics& statistics = GameStatistics::Instance();
    for (const HouseRoomSettings* room : UnlockedRoomSettings()) {
        for (MetaStoryType story : room->MetaStories()) {
            // The set is found through the story, so it counts even when the room does not list it
            // among its own part types.
            if (statistics.IsCompletedMetaStory(story) &&
                MetaStoryTypeConverter::HouseTypeByMetaType(story) == set)
                return true;
        }
    }
    return false;
}

bool HouseRoomsHandler::IsProductAvailable(HousePartSetType set) const {
    return IsPaidProductAvailable(set) || IsMetaProductAvailable(set);
}

void HouseRoomsHandler::AwardPoint(engine::Vector3 from) {
    int old = PointsToUnlockRooms();
    // The sum old + 1 cannot overflow here: a locked room means old is below a threshold that is
    // itself an int. The event must come before the store, because its listeners expect the old
    // count in the save.
    if (IsLockedRoomExist(old)) OnPointsToUnlockRoomsChanged.Raise(old, old + 1, from);
    // Points keep counting past the last threshold.
    AddPointsToUnlockRooms(1);
}

engine::Vector3 HouseRoomsHandler::StoryPointPosition() {
    // From the hero's head; from the hero when the model has none.
    HomeHandler* home = HomeHandler::Instance();
    PlayerCharacter* hero = home ? home->MainCharacter() : nullptr;
    if (!hero) return {};
    engine::Transform* head = hero->HeadTransform();
    return head ? head->position() : hero->transform()->position();
}

void HouseRoomsHandler::MetaStoryWasCompleted(MetaStoryType story) {
    if (!IsMetaAvailable(story)) return;
    // An entry here means StoreMetaStoryPoint has already saved this story's point, so awarding it
    // again would count it twice.
    auto stored = std::find(_storedStoryPoints.begin(), _storedStoryPoints.end(), story);
    if (stored == _storedStoryPoints.end()) {
        AwardPoint(StoryPointPosition());
        return;
    }
    // Removing the entry uses it up; one stored point is shown once.
    _storedStoryPoints.erase(stored);
    const int points = PointsToUnlockRooms();
    // The point is already in the save, so the event goes back one step: with 15 points saved it
    // reports 14 to 15. Testing points - 1 asks whether a room was still locked before this point,
    // so the point that opened the last room is shown too.
    if (IsLockedRoomExist(points - 1))
        OnPointsToUnlockRoomsChanged.Raise(points - 1, points, StoryPointPosition());
}

void HouseRoomsHandler::StoreMetaStoryPoint(MetaStoryType story) {
    if (!IsMetaAvailable(story)) return;
    // Remembers the story so that its later completion shows this point instead of adding another.
    // No event is raised here.
    _storedStoryPoints.push_back(story);
    AddPointsToUnlockRooms(1);
}

void HouseRoomsHandler::ProductWasPurchased(HousePartSetType set) {
    if (!IsPaidProductAvailable(set)) return;
    // From the bought variant's bubble anchor; from the set's place when no variant shows.
    engine::Vector3 from;
    // Without a home handler the point is still awarded, from the default position.
    if (HomeHandler* home = HomeHandler::Instance()) {
        HousePartsHandler& parts = home->HousePartsHandler();
        HousePart* part = parts.GetActiveHousePart(set);
        from = part ? part->BubblePosition() : parts.GetProductPosition(set);
    }
    AwardPoint(from);
}

bool HouseRoomsHandler::IsPointAvailable(engine::Vector3 point) const {
    for (const auto& [type, room] : _rooms) {
        // The reference is tested because a room object may have gone while its entry remains.
        // Locked rooms do not count, even when the point lies on their floor.
        if (room && room->IsUnlocked() && room->ContainsPoint(point)) return true;
    }
    return false;
}

void HouseRoomsHandler::AddRoom(HouseRoom* room) {
    auto threshold = _pointsToUnlockRooms.find(room->RoomType());
    if (threshold == _pointsToUnlockRooms.end()) {
        // The content check refuses such a scene; here the room stays locked and unregistered.
        engine::Log::Error("The house room " + RoomName(room->RoomType()) + " has no room settings.");
        return;
    }
    // Initialize calls back into RoomUnlocked before the room is listed, so a locked room asks for
    // its badge during registration.
    room->Initialize(this, threshold->second);
    _rooms.Set(room->RoomType(), room);
}

void HouseRoomsHandler::RemoveProduct(HouseRoom* room) {
    _rooms.Remove(room->RoomType());
}

void HouseRoomsHandler::RoomActivated(HouseRoom* room, bool activated) {
    if (activated) {
        // The list keeps the order of entry. Entering A and then B gives A, B with A still active;
        // leaving A leaves only B, which then becomes the active room.
        _activeRooms.push_back(room->RoomType());
    } else if (auto it = std::find(_activeRooms.begin(), _activeRooms.end(), room->RoomType());
               it != _activeRooms.end()) {
        _activeRooms.erase(it);
    }
    bool changed = true;
    if (_activeRooms.empty()) {
        _activeRoomType = RoomType::None;
    } else if (_activeRooms.size() == 1) {
        _activeRoomType = _activeRooms.front();
    } else {
        // The hero stands where two rooms overlap: the room entered first stays.
        changed = false;
    }
    // Raised after _activeRoomType is set, so listeners already read the new active room from the
    // model.
    OnRoomActivated.Raise(room, activated, changed);
}

void HouseRoomsHandler::RoomUnlocked(HouseRoom* room, bool unlocked, bool feedback) {
    HomeHandler* home = HomeHandler::Instance();
    HouseRoomsUIHandler* badges = home ? home->HouseRoomsUIHandler() : nullptr;
    if (!unlocked) {
        // Also reached during a room's registration, which is how rooms that start locked get
        // their badges.
        if (badges) badges->AddLockElement(room->RoomType(), room->GetUILockPosition());
        return;
    }
    if (badges) badges->RemoveLockElement(room->RoomType());
    // The event does not depend on the badges: it is raised even when there is no badge handler.
    if (feedback) OnRoomUnlocked.Raise(room, true);
}

void HouseRoomsHandler::StartUnlockRoomScenario(RoomType roomType) {
    auto story = _unlockRoomMetaStories.find(roomType);
    MetaStoryType type = story == _unlockRoomMetaStories.end() ? MetaStoryType::None : story->second;
    HomeLevelObjects* objects = HomeLevelObjects::Current();
    Meta* meta = objects && objects->HomeScreen() ? objects->HomeScreen()->GetMeta() : nullptr;
    // Tested before the story type, because handing the home back below also needs the story
    // machine.
    if (!meta) {
        engine::Log::Error("No story machine to start the unlock story of " + RoomName(roomType) + ".");
        return;
    }
    if (type == MetaStoryType::None) {
        // The bar prepared the home for the story: hand it back, and keep the story on offer.
        engine::Log::Error("The room " + RoomName(roomType) + " has no unlock story to start.");
        meta->CancelStoryStart();
        return;
    }
    // This only starts the story; the room itself opens when UnlockRoom runs.
    meta->StartStory(type);
}

engine::Routine HouseRoomsHandler::UnlockRoom(RoomType roomType, ScenariosManager* scenariosManager) {
    // The model belongs to the home handler: once the home scene has gone, so has the model, and the
    // routine stops where it stands.
    engine::Ref<HomeHandler> home = HomeHandler::Instance();
    engine::Ref<ScenariosManager> manager = scenariosManager;
    if (!home) co_return;
    if (HouseRoomsUIHandler* badges = home->HouseRoomsUIHandler()) co_yield badges->UnlockElement(roomType);
    // The home is tested again after the wait and before the model is used. From here members are
    // reached through it, not through this, which could point at a destroyed model.
    if (!home) co_return;

    HouseRoomsHandler& rooms = home->HouseRoomsHandler();
    const engine::Ref<HouseRoom>* room = rooms._rooms.Find(roomType);
    // Covers both a room type that was never registered and an entry whose object has gone.
    if (!room || !*room) {
        engine::Log::Error("The house has no room " + RoomName(roomType) + " to unlock.");
        co_return;
    }
    engine::Ref<HouseRoom> unlocked = *room;
    Vfx::CreateExplosion(unlocked->PuffAnchor());
    // The puff gets a head start of 0.1 s, so the textures change while it is already playing.
    co_yield engine::WaitForSeconds(0.1f);
    if (!home || !unlocked) co_return;
    // The model is fetched again because of the wait. The points still decide: below the threshold
    // the room stays locked and no unlock event is raised, while true as feedback lets a
    // successful unlock raise it.
    unlocked->TryUnlock(home->HouseRoomsHandler().PointsToUnlockRooms(), true);
    co_yield engine::WaitForSeconds(0.4f);
    // The confetti needs only the scenarios manager and its level objects, so the home is not
    // tested again after this wait.
    if (manager && manager->LevelObjects()) {
        if (Confetti* confetti = manager->LevelObjects()->Confetti()) confetti->Show();
    }
}
