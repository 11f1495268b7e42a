// The house's rooms in a scene: a room registers locked (disabled texture, a lock badge) or unlocked;
// its unlock scene breaks the badge open, then unlocks the room; a badge's tap points at the room bar.
#include <gtest/gtest.h>

#include <string>

#include "foundation/GameStatistics.h"
#include "foundation/IGameplayCamera.h"
#include "foundation/SavedProgressFixture.h"
#include "home/HomeHandler.h"
#include "home/HomeLevelObjects.h"
#include "home/HouseRoom.h"
#include "home/HouseRoomLockElement.h"
#include "home/HouseRoomsHandler.h"
#include "home/HouseRoomsUIHandler.h"
#include "home/UnlockRoomsProgressBar.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/json/EnumNames.h"
#include "platform/render/BuiltInMaterials.h"
#include "platform/render/Sprite.h"
#include "platform/routines/Coroutines.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "services/BackButtonStack.h"
#include "ui/RectHoleShade.h"
#include "ui/TutorialRectHighlighter.h"

using namespace engine;

namespace {

// Builds a small home in code and checks how locked rooms, their badges and the unlock routine act
// on each other. The fixture loads two rooms that need 0 and 2 points; MakeHome then stores the
// points and creates the badge layer, the home handler and the rooms, in that order, because a
// room registers when its object is activated and needs the others by then. Tests move time by
// hand through Advance, so routines and badge positions change at known ticks. What a test sees
// comes from the room's material texture, the badge found by room type, and the unlock event.
constexpr std::string_view kRooms = R"({
  "_houseRoomSettings": [
    {"_roomType": "LivingRoom", "_pointsToUnlock": 0},
    {"_roomType": "Kitchen", "_pointsToUnlock": 2}
  ],
  "_houseRoomVisualSettings": [
    {"_roomType": "LivingRoom", "_roomIcon": "room_livingroom"},
    {"_roomType": "Kitchen", "_roomIcon": "room_kitchen"}
  ]
})";

// Seconds per tick. The timed checks sit at least one such step away from the moment they test, so
// a rounding error cannot move them across it.
constexpr float kStep = 0.01f;

// The gameplay camera as the interface projects through it.
class GameplayCameraHolder : public Behaviour, public IGameplayCamera {
public:
    // Assigned by the test after the component is added, since AddComponent takes no arguments
    // here.
    Ref<engine::Camera> _camera;
    // The type has to be written as engine::Camera, because inside this class the plain name
    // Camera means this method.
    engine::Camera* Camera() const override { return _camera.get(); }
};

class HouseRoomSceneTest : public testing_support::SavedProgressFixture {
protected:
    // The settings go in before any test body runs, so the home handler that MakeHome creates
    // already finds them.
    HouseRoomSceneTest() { ChangeSettings(kRooms); }

    static GameObject* Rect(const std::string& name, GameObject* parent = nullptr) {
        return GameObject::Create<RectTransform>(name, parent ? parent->transform() : nullptr);
    }

    // Builds the scene for a given number of room points. With 1 point the living room is open and
    // the kitchen locked; with 2 or more both are open. Call it once per test, before using the
    // pointers below, which are null until then.
    void MakeHome(int points) {
        GameStatistics::Instance().SetRoomPoints(points);
        auto* overlay = Rect("Overlay");
        auto* badgeTemplate = Rect("HouseRoomLockElement", overlay);
        // The template stays inactive for good; the badge that a locked room gets is active, which
        // the first test checks.
        badgeTemplate->SetActive(false);
        badgeTemplate->AddComponent<CanvasGroup>();
        auto* badge = badgeTemplate->AddComponent<HouseRoomLockElement>();
        badge->_roomIcon = Rect("RoomIcon", badgeTemplate)->AddComponent<Image>();
        badge->_lockIcon = Rect("LockIcon", badgeTemplate)->AddComponent<Image>();
        badges = Rect("HouseRoomsUIHandler", overlay)->AddComponent<HouseRoomsUIHandler>();
        badges->_lockElementTemplate = badge;

        auto* handler = GameObject::Create("HomeHandler");
        // Kept inactive until its badge layer is assigned, so whatever runs on activation already
        // finds the field filled in.
        handler->SetActive(false);
        home = handler->AddComponent<HomeHandler>();
        home->_houseRoomsUIHandler = badges;
        handler->SetActive(true);

        living = MakeRoom(RoomType::LivingRoom);
        kitchen = MakeRoom(RoomType::Kitchen);
    }

    // Fills in a room while its object is inactive and activates it last, which registers it. A
    // field set after that point would come too late for the look and the badge chosen at
    // registration.
    HouseRoom* MakeRoom(RoomType type) {
        auto* object = GameObject::Create(std::string(json::EnumToName(type).value_or("")));
        object->SetActive(false);
        auto* room = object->AddComponent<HouseRoom>();
        room->_roomType = type;
        room->_roomMaterial = MakeBuiltInMaterial("Standard", Color::white());
        // Both textures are empty, 0 by 0; the tests tell them apart by name alone.
        room->_roomDisabledTexture = std::make_shared<Texture>("disabled", 0, 0);
        room->_roomOldTexture = std::make_shared<Texture>("old", 0, 0);
        auto* anchor = GameObject::Create("LockAnchor", object->transform());
        // The kitchen's badge must report exactly this point as its world position.
        anchor->transform()->SetPosition({1, 2, 3});
        room->_lockElementAnchor = anchor->transform();
        object->SetActive(true);
        return room;
    }

    static std::string MainTexture(const HouseRoom* room) {
        auto texture = room->_roomMaterial->GetTexture("_MainTex");
        return texture ? texture->name() : "";
    }

    // Ticks the game in fixed steps. The half step taken off the limit keeps the count exact
    // despite rounding in t: for 0.15 the limit is 0.145, so t runs from 0 to 0.14 and gives 15
    // ticks, never a 16th.
    void Advance(float seconds) {
        for (float t = 0; t < seconds - kStep / 2; t += kStep) game->Tick(kStep);
    }

    HomeHandler* home = nullptr;
    HouseRoomsUIHandler* badges = nullptr;
    HouseRoom* living = nullptr;
    HouseRoom* kitchen = nullptr;
};

TEST_F(HouseRoomSceneTest, ALockedRoomRegistersWithItsDisabledLookAndABadge) {
    MakeHome(1);
    EXPECT_TRUE(living->IsUnlocked());
    EXPECT_EQ(MainTexture(living), "old");
    EXPECT_FALSE(badges->GetLockElement(RoomType::LivingRoom));

    EXPECT_FALSE(kitchen->IsUnlocked());
    EXPECT_EQ(MainTexture(kitchen), "disabled");
    HouseRoomLockElement* badge = badges->GetLockElement(RoomType::Kitchen);
    ASSERT_TRUE(badge);
    EXPECT_TRUE(badge->gameObject()->activeSelf());
    EXPECT_EQ(badge->_roomIcon->sprite()->name, "room_kitchen");
    EXPECT_EQ(badge->WorldPosition(), (Vector3{1, 2, 3}));
    // Without a gameplay camera the point cannot be projected: the badge stays where it is.
    EXPECT_EQ(badge->transform()->localPosition(), Vector3::zero());

    // Points alone do not unlock the scene room; a room without a badge has none to remove.
    home->HouseRoomsHandler().SetPointsToUnlockRooms(2);
    EXPECT_FALSE(kitchen->IsUnlocked());
    // The bedroom is not among these settings and has no badge; removing it must leave the
    // kitchen's badge in place.
    badges->RemoveLockElement(RoomType::Bedroom);
    EXPECT_TRUE(badges->GetLockElement(RoomType::Kitchen));
}

TEST_F(HouseRoomSceneTest, ABadgeFollowsItsPointOnScreenAlsoOutOfView) {
    MakeHome(1);
    // Twice as wide as high, so at a depth of 10 the 40 by 20 units in view fill 1000 by 500
    // pixels: 25 pixels per unit both ways.
    Screen::SetResolution(1000, 500);
    badges->transform()->parent()->gameObject()->AddComponent<Canvas>();
    // At the origin looking along +z, 90 degrees high: 10 ahead it sees x in [-20, 20], y in [-10, 10].
    auto* cameraObject = GameObject::Create("GameplayCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetFieldOfView(90);
    cameraObject->AddComponent<GameplayCameraHolder>()->_camera = camera;

    // At 25 pixels per unit, -14.8 and -6.4 become -370 and -160 from the centre. The badge is
    // added by hand, without a scene room behind it.
    badges->AddLockElement(RoomType::Bedroom, {-14.8f, -6.4f, 10});
    HouseRoomLockElement* badge = badges->GetLockElement(RoomType::Bedroom);
    // Screen (130, 90), from the layer's centre at (500, 250).
    EXPECT_NEAR(badge->transform()->localPosition().x, -370, 0.1f);
    EXPECT_NEAR(badge->transform()->localPosition().y, -160, 0.1f);

    // The camera moves on and the point leaves the view to the left: the badge follows it there.
    cameraObject->transform()->SetPosition({20, 0, 0});
    game->Tick(kStep);
    // The point is now 34.8 units left of the camera's axis: -34.8 * 25 = -870, well past the
    // screen's left edge at -500. The position is not clamped to the edge.
    EXPECT_NEAR(badge->transform()->localPosition().x, -870, 0.1f);
}

TEST_F(HouseRoomSceneTest, TheUnlockSceneBreaksTheBadgeOpenThenUnlocksTheRoom) {
    MakeHome(1);
    HouseRoomsHandler& rooms = home->HouseRoomsHandler();
    rooms.SetPointsToUnlockRooms(2);
    int unlocked = 0;
    auto subscription = rooms.OnRoomUnlocked.Subscribe([&](HouseRoom* room, bool value) {
        EXPECT_EQ(room, kitchen);
        EXPECT_TRUE(value);
        ++unlocked;
    });
    // Held as a Ref because the badge is destroyed during the routine; the Ref then tests false,
    // where a raw pointer would dangle.
    Ref<HouseRoomLockElement> badge = badges->GetLockElement(RoomType::Kitchen);
    auto* group = badge->GetComponent<CanvasGroup>();

    LogCapture log;  // no effect factory for the puff, no confetti in this scene
    RoutineHandle routine = StartCoroutine(home, rooms.UnlockRoom(RoomType::Kitchen, nullptr));
    Advance(0.41f);
    // The lock doubles and fades first, the badge still whole.
    EXPECT_NEAR(badge->_lockIcon->transform()->localScale().x, 2.0f, 1e-3f);
    EXPECT_NEAR(badge->_lockIcon->color().a, 0.0f, 1e-3f);
    EXPECT_NEAR(group->alpha(), 1.0f, 1e-3f);
    // Now 0.79 s in, one tick before the badge is finished, so scale and alpha are nearly at their
    // end values and get a wider tolerance.
    Advance(0.38f);
    EXPECT_FALSE(kitchen->IsUnlocked());
    EXPECT_NEAR(badge->transform()->localScale().x, 1.2f, 0.02f);
    EXPECT_NEAR(group->alpha(), 0.0f, 0.02f);
    EXPECT_EQ(unlocked, 0);

    // 0.1 s after the badge's 0.8 s the room unlocks and its badge goes.
    Advance(0.15f);
    EXPECT_TRUE(kitchen->IsUnlocked());
    EXPECT_EQ(MainTexture(kitchen), "old");
    EXPECT_EQ(unlocked, 1);
    EXPECT_FALSE(badge);
    EXPECT_FALSE(badges->GetLockElement(RoomType::Kitchen));
    // At 0.94 s the room is already open, but the routine goes on for a while; code waiting for
    // its end resumes later than the event's listeners.
    EXPECT_TRUE(routine.IsRunning());
    Advance(0.45f);
    EXPECT_TRUE(routine.IsDone());
}

TEST_F(HouseRoomSceneTest, ARoomWithoutABadgeBreaksNothingOpenAndUnlocksAtOnce) {
    MakeHome(5);
    EXPECT_FALSE(badges->GetLockElement(RoomType::Kitchen));
    RoutineHandle element = StartCoroutine(badges, badges->UnlockElement(RoomType::Kitchen));
    // Done straight after the start, without a single tick.
    EXPECT_TRUE(element.IsDone());

    LogCapture log;
    int unlocked = 0;
    auto subscription =
        home->HouseRoomsHandler().OnRoomUnlocked.Subscribe([&](HouseRoom*, bool) { ++unlocked; });
    StartCoroutine(home, home->HouseRoomsHandler().UnlockRoom(RoomType::Kitchen, nullptr));
    // With no badge animation to wait for, the unlock comes within 0.15 s instead of after 0.9 s.
    Advance(0.15f);
    EXPECT_EQ(unlocked, 1);
}

TEST_F(HouseRoomSceneTest, TwoBadgeTapsShowOneHintOnTheBarAndOneBackKeyClosesIt) {
    MakeHome(1);
    auto* canvasRoot = Rect("HighlighterRoot");
    auto* highlighter = canvasRoot->AddComponent<Home::UI::TutorialRectHighlighter>();
    highlighter->_shade = Rect("Shade", canvasRoot)->AddComponent<VantiqTools::UI::RectHoleShade>();
    highlighter->_text = Rect("Text", canvasRoot)->AddComponent<Text>();
    highlighter->SetVisible(false);
    auto* barObject = Rect("UnlockRoomsProgressBar");
    // The bar is never activated in this test, so the tap has to work with an inactive bar.
    barObject->SetActive(false);
    auto* bar = barObject->AddComponent<UnlockRoomsProgressBar>();
    // The badge is not handed the highlighter or the bar; they are linked through this registry,
    // which must be filled before the first tap.
    auto* registry = GameObject::Create("HomeLevelObjects")->AddComponent<HomeLevelObjects>();
    registry->_tutorialRectHighlighter = highlighter;
    registry->_unlockRoomsProgressBar = bar;

    // The stack is a shared instance, so the test compares with its count at this point rather
    // than with zero.
    int before = BackButtonStack::Instance().Count();
    HouseRoomLockElement* badge = badges->GetLockElement(RoomType::Kitchen);
    PointerEventData tap;
    badge->OnPointerClick(tap);
    // The second tap comes while the hint is showing and must not add a second entry, or one back
    // press would leave a stale one behind.
    badge->OnPointerClick(tap);
    EXPECT_TRUE(highlighter->Visible());
    EXPECT_EQ(highlighter->_text->text(), UnlockRoomsProgressBar::UnlockAreaMessage);
    EXPECT_EQ(BackButtonStack::Instance().Count(), before + 1);

    BackButtonStack::Instance().PropagateBackButtonPressed();
    EXPECT_FALSE(highlighter->Visible());
    EXPECT_EQ(BackButtonStack::Instance().Count(), before);
}

}  // namespace
