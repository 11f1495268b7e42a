#pragma once
// The result screen's still copy of the home's room-unlock bar: computed once, when it is created,
// from the saved room points. It shows the index of the room being worked toward, that room's icon, a
// lock while some room is still locked, and the fill toward that room.
#include <map>
#include <vector>

#include "foundation/HouseRoomSettings.h"
#include "foundation/RoomType.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UnlockRoomsMagicProgressBar : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<engine::Text> _unlockRoomsLevel;
    engine::Ref<engine::Image> _progressBarFill;
    engine::Ref<engine::Image> _progressBarTempFill;
    engine::Ref<engine::Image> _lockIcon;
    engine::Ref<engine::Image> _roomIcon;

    void Awake() override;

    static void Describe(engine::json::Members<UnlockRoomsMagicProgressBar>& m);

private:
    // The index of the first room of the trailing run still locked; the last index when none is.
    int GetUnlockRoomsLevel(int points) const;
    float GetRoomUnlockProgress(int points) const;
    bool IsLockedRoomExist(int points) const;
    // The points at which the room at `index` of the room settings unlocks: the running sum.
    int Threshold(int index) const;

    // One threshold per room of the room settings, in their order.
    std::vector<int> _roomThresholds;
    std::map<RoomType, HouseRoomVisualSettings> _roomVisualSettings;
};
