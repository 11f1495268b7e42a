#pragma once
// The house's room model: turns the room settings and the saved room points into cumulative unlock
// thresholds, the lock level, the next room to unlock and the last one unlocked; tells which stories
// and part sets the unlocked rooms offer, awards room points and follows the room the hero stands in.
// A plain object owned by the home scene's HomeHandler; a new visit to the home builds a new one.
//
// Its events are raised inside the calls that cause them, before the new state is stored: a listener
// of OnPointsToUnlockRoomsChanged still reads the old saved points and uses the two numbers passed.
#include <map>
#include <optional>
#include <vector>

#include "characters/HouseRoomsHandlerServices.h"
#include "foundation/HousePartSetType.h"
#include "foundation/HouseRoomSettings.h"
#include "foundation/MetaStoryType.h"
#include "foundation/RoomType.h"
#include "home/RoomPointReward.h"
#include "platform/Event.h"
#include "platform/OrderedMap.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/routines/Routine.h"

class HouseRoom;
class ScenariosManager;

class HouseRoomsHandler : public HouseRoomsHandlerServices {
public:
    // Reads the settings, repairs the saved points (a completed story of a room the points do not
    // reach raises them to that room's threshold) and computes the lock state.
    HouseRoomsHandler();
    // Rooms that outlive the model stop reporting to it.
    ~HouseRoomsHandler() override;
    // Its point records point back at it.
    HouseRoomsHandler(const HouseRoomsHandler&) = delete;
    HouseRoomsHandler& operator=(const HouseRoomsHandler&) = delete;

    // (room, activated, activeRoomChanged): the hero entered or left a room.
    engine::Event<HouseRoom*, bool, bool> OnRoomActivated;
    // (room, unlocked): a room was unlocked with feedback; always raised with true.
    engine::Event<HouseRoom*, bool> OnRoomUnlocked;
    // (previousPoints, points, worldPosition): a point is about to be stored while a room is still
    // locked; the position is where the point comes from.
    engine::Event<int, int, engine::Vector3> OnPointsToUnlockRoomsChanged;

    // The saved room points. Setting them stores them and updates the lock state; it neither unlocks
    // a scene room nor raises an event.
    int PointsToUnlockRooms() const;
    void SetPointsToUnlockRooms(int points);
    // Adds to the saved points, stopping at the largest count a save can hold.
    void AddPointsToUnlockRooms(int points);

    int LockRoomLevel() const { return _lockRoomLevel; }
    std::optional<RoomType> CurrentLockedRoom() const { return _currentLockedRoom; }
    std::optional<RoomType> CurrentUnlockedRoom() const { return _currentUnlockedRoom; }
    RoomType ActiveRoomType() const { return _activeRoomType; }
    const std::map<RoomType, HouseRoomVisualSettings>& RoomVisualSettings() const {
        return _roomVisualSettings;
    }

    // Pure functions of the settings and the argument.
    bool IsLockedRoomExist(int points) const;
    // The number of rooms whose threshold the points reach.
    int GetLockRoomsLevel(int points) const;
    // The index of the room the progress bar shows: the last one once every room is unlocked.
    int GetCorrectLockRoomsLevel(int points) const;
    std::optional<RoomType> GetCurrentLockedRoom(int level) const;
    std::optional<RoomType> GetCurrentUnlockedRoom(int points) const;
    float GetRoomUnlockProgress(int points) const;
    float GetCurrentRoomUnlockProgress() const { return GetRoomUnlockProgress(PointsToUnlockRooms()); }

    // The stories of the unlocked rooms; none (not an empty set) while no room is unlocked.
    std::optional<engine::OrderedSet<MetaStoryType>> GetAvailableMetaStories() const;
    bool IsMetaAvailable(MetaStoryType story) const;
    bool IsPaidProductAvailable(HousePartSetType set) const;
    // A completed story of an unlocked room sells this set.
    bool IsMetaProductAvailable(HousePartSetType set) const;
    bool IsProductAvailable(HousePartSetType set) const;

    // One room point each, when the story or set belongs to an unlocked room. For a story whose point
    // was stored at its purchase, only the points event for that point is raised.
    void MetaStoryWasCompleted(MetaStoryType story);
    // A story completed by its purchase while its last steps still play: its point is stored now,
    // with the completion, and shown when the story ends (MetaStoryWasCompleted).
    void StoreMetaStoryPoint(MetaStoryType story);
    void ProductWasPurchased(HousePartSetType set);

    bool IsPointAvailable(engine::Vector3 point) const override;

    // Called by the scene rooms.
    void AddRoom(HouseRoom* room);
    void RemoveProduct(HouseRoom* room);
    void RoomActivated(HouseRoom* room, bool activated);
    void RoomUnlocked(HouseRoom* room, bool unlocked, bool feedback);

    // Starts the room's unlock story on the home screen's story machine.
    void StartUnlockRoomScenario(RoomType roomType);
    // Run by a room-unlock scene: the badge breaks open, a puff, the room unlocks, confetti.
    engine::Routine UnlockRoom(RoomType roomType, ScenariosManager* scenariosManager);

private:
    // The cumulative threshold of the room at `index` of the room settings; 0 below the first.
    int Threshold(int index) const;
    int RoomCount() const { return static_cast<int>(_roomOrder.size()); }
    void UpdateLockState(int points);
    // Adds one point from `from`, raising the points event first while a room is still locked.
    void AwardPoint(engine::Vector3 from);
    // Where a story's point flies from: the hero's head, else the hero.
    static engine::Vector3 StoryPointPosition();
    // The room settings of the first LockRoomLevel rooms.
    std::vector<const HouseRoomSettings*> UnlockedRoomSettings() const;

    std::map<RoomType, MetaStoryType> _unlockRoomMetaStories;
    engine::OrderedMap<RoomType, engine::Ref<HouseRoom>> _rooms;
    std::map<RoomType, HouseRoomSettings> _roomsSettings;
    // The room types in settings order and their thresholds, index by index.
    std::vector<RoomType> _roomOrder;
    std::vector<int> _thresholds;
    std::map<RoomType, int> _pointsToUnlockRooms;
    std::map<HousePartSetType, HouseProductPurchasePointReward> _purchaseProductRewards;
    std::map<MetaStoryType, MetaStoryPointReward> _metaStoryRewards;
    std::vector<RoomType> _activeRooms;
    // Stories whose point was stored at their purchase and not yet shown.
    std::vector<MetaStoryType> _storedStoryPoints;
    RoomType _activeRoomType = RoomType::None;
    std::map<RoomType, HouseRoomVisualSettings> _roomVisualSettings;
    int _lockRoomLevel = 0;
    std::optional<RoomType> _currentLockedRoom;
    std::optional<RoomType> _currentUnlockedRoom;
};
