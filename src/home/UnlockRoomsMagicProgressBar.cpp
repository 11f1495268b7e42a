/*
 * Draws the bar once, in Awake: the rooms' point costs are added up into thresholds, and the saved
 * points are compared with these to find the room, the lock and the fill. The thresholds have to
 * be complete before the other methods are called, since all of those read them. Each scene
 * reference is checked before use, so a bar that lacks some parts still draws the rest.
 */
#include "home/UnlockRoomsMagicProgressBar.h"

#include <algorithm>
#include <string>

#include "foundation/GameSettings.h"
#include "foundation/GameStatistics.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/EnumNames.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

HOUSEDAYS_COMPONENT(UnlockRoomsMagicProgressBar);

void UnlockRoomsMagicProgressBar::Describe(engine::json::Members<UnlockRoomsMagicProgressBar>& m) {
    m.Field("_unlockRoomsLevel", &UnlockRoomsMagicProgressBar::_unlockRoomsLevel)
        .Field("_progressBarFill", &UnlockRoomsMagicProgressBar::_progressBarFill)
        .Field("_progressBarTempFill", &UnlockRoomsMagicProgressBar::_progressBarTempFill)
        .Field("_lockIcon", &UnlockRoomsMagicProgressBar::_lockIcon)
        .Field("_roomIcon", &UnlockRoomsMagicProgressBar::_roomIcon);
}

void UnlockRoomsMagicProgressBar::Awake() {
    const auto& settings = GameSettings::Instance();
    const auto& rooms = settings.HouseRoomSettings();
    // Rooms that cost 3, 4 and 5 points give the thresholds 3, 7 and 12.
    int sum = 0;
    for (const auto& room : rooms) {
        sum += room.PointsToUnlock();
        _roomThresholds.push_back(sum);
    }
    // If a room type is listed twice, emplace keeps the first entry.
    for (const auto& visual : settings.HouseRoomVisualSettings())
        _roomVisualSettings.emplace(visual.RoomType(), visual);

    int points = GameStatistics::Instance().RoomPoints();
    if (_progressBarTempFill) _progressBarTempFill->gameObject()->SetActive(false);
    if (_progressBarFill) _progressBarFill->SetFillAmount(GetRoomUnlockProgress(points));
    if (_lockIcon && !IsLockedRoomExist(points)) _lockIcon->gameObject()->SetActive(false);
    // Without rooms the level below would be -1, which is no index into the list.
    if (rooms.empty()) return;

    int level = GetUnlockRoomsLevel(points);
    if (_unlockRoomsLevel) _unlockRoomsLevel->SetText(std::to_string(level));
    if (!_roomIcon) return;
    RoomType type = rooms[level].RoomType();
    auto visual = _roomVisualSettings.find(type);
    if (visual == _roomVisualSettings.end()) {
        // A settings fault: the bar still shows the number, the fill and the lock.
        auto name = engine::json::EnumToName(type);
        engine::Log::Warning("The room " + std::string(name.value_or("?")) +
                             " has no visual settings: no icon.");
        _roomIcon->SetSprite(nullptr);
        return;
    }
    _roomIcon->SetSprite(engine::Sprite::Create(visual->second.RoomIcon(), {}));
}

int UnlockRoomsMagicProgressBar::Threshold(int index) const {
    // Index -1 stands for the start of the bar, so the first room's fill runs from 0 points.
    return index < 0 ? 0 : _roomThresholds[index];
}

int UnlockRoomsMagicProgressBar::GetUnlockRoomsLevel(int points) const {
    int count = static_cast<int>(_roomThresholds.size());
    int result = count - 1;
    // Walks back from the last room to the first threshold already met. With 3, 7, 12 and 5
    // points, 12 and 7 are not met and 3 is, so the result is 1; with 12 points the loop stops at
    // once and the last index, 2, stays.
    for (int index = count - 1; index >= 0; --index) {
        if (points >= Threshold(index)) break;
        result = index;
    }
    return result;
}

bool UnlockRoomsMagicProgressBar::IsLockedRoomExist(int points) const {
    return !_roomThresholds.empty() && points < _roomThresholds.back();
}

float UnlockRoomsMagicProgressBar::GetRoomUnlockProgress(int points) const {
    if (!IsLockedRoomExist(points)) return 1;
    int level = GetUnlockRoomsLevel(points);
    int base = Threshold(level - 1);
    int need = Threshold(level) - base;
    // A room that needs no points of its own is reached as soon as the one before it.
    if (need <= 0) return 1;
    // With thresholds 3, 7, 12 and 5 points, the base is 3 and the need 4, so the fill is 2 / 4 =
    // 0.5. The clamp holds a negative total at 0.
    return std::clamp(static_cast<float>(points - base) / static_cast<float>(need), 0.0f, 1.0f);
}
