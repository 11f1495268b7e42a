#pragma once
// The home overlay's room-unlock bar: the index of the room being worked toward, its icon, a lock
// while some room is still locked, and the fill toward that room. Every point earned is animated:
// particles fly from where it came from into the bar and the bar fills; a point that reaches a room
// pops the lock, bounces the icon and starts that room's unlock story 2.8 s after the point.
//
// All of the bar's tweens are tagged with it: a new point kills the animation of the previous one and
// redraws the bar for the previous points first, so rapid points never stack. The start of an unlock
// story is scheduled apart from the animation, so that a later point cannot cancel it.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/json/Members.h"
#include "platform/tween/Tween.h"

namespace engine {
class Graphic;
class Image;
class Text;
}  // namespace engine

class HomeHandler;
class HouseRoomsHandler;
class UnlockRoomPointsVFX;

class UnlockRoomsProgressBar : public engine::Behaviour {
public:
    // Shown beside the bar wherever the game points the player at it.
    static constexpr std::string_view UnlockAreaMessage =
        "Upgrade your house and complete missions to unlock new areas!";
    // Seconds from the point to the start of a reached room's unlock story.
    static constexpr float UnlockStoryDelay = 2.8f;

    // Set in the scene.
    engine::Ref<engine::Text> _unlockRoomsLevel;
    engine::Ref<engine::Image> _progressBarFill;
    engine::Ref<engine::Image> _progressBarTempFill;
    engine::Ref<engine::Image> _lockIcon;
    engine::Ref<engine::Image> _roomIcon;
    engine::Ref<UnlockRoomPointsVFX> _pointsVfx;

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::json::Members<UnlockRoomsProgressBar>& m);
    static std::vector<std::string> RequiredReferences();

private:
    // The still bar for the points.
    void Initialize(int points);
    void HouseRoomsHandler_PointsToUnlockChanged(int previousPoints, int points, engine::Vector3 position);
    // Where the particles land: just below the middle of the part of the fill about to fill up to
    // `endFill`, in the world.
    engine::Vector3 ParticlesTarget(float endFill) const;
    HouseRoomsHandler* Rooms() const;
    std::array<engine::Graphic*, 2> NumberAndIcon() const;
    // The number, the icon and the lock.
    std::array<engine::Graphic*, 3> Parts() const;
    void ShowRoomIcon(int level);
    void StartBouncing();
    void ScheduleUnlockStory(int points);

    engine::Tween _bouncingTween;
    // The room model is reached through its owner, so that the bar never outlives it.
    engine::Ref<HomeHandler> _homeHandler;
    engine::Subscription _pointsChanged;
};
