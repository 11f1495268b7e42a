// The home screen over the authored home scene: its answers to the stories' shop steps, the story
// photo's hold on touch input and the developer keys.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "VariantPanelFixture.h"
#include "foundation/GameSettings.h"
#include "home/HomeHandler.h"
#include "level/GameState.h"
#include "platform/input/Keyboard.h"
#include "screens/HomeScreen.h"

namespace {

using testing_support::PaidProductDouble;

class HomeScreenTest : public testing_support::VariantPanelFixture {
protected:
    void SetUp() override {
        LoadHome();
        state = engine::GameObject::Create("GameState")->AddComponent<GameState>();
        state->_eventSystem = main.events;
        home = engine::FindObjectOfType<HomeScreen>(true);
        ASSERT_NE(home, nullptr);
        home->skinElementsHandler = panel;
    }
    bool TouchActive() const { return state->IsTouchActive(); }

    GameState* state = nullptr;
    engine::Ref<HomeScreen> home;
};

TEST_F(HomeScreenTest, AShopStepAnsweredByAnotherShopStepKeepsTheNewPanelAndItsCallback) {
    auto product = std::make_shared<PaidProductDouble>(HousePartSetType::LivingRoom_Floor);
    std::vector<bool> first, second;
    home->ShowShop(product, [&](bool bought) {
        first.push_back(bought);
        home->ShowShop(product, [&](bool bought2) { second.push_back(bought2); });
    });
    home->HideButtonItems(true);
    Seconds(1);
    EXPECT_EQ(first, std::vector<bool>{true});
    EXPECT_TRUE(second.empty());
    EXPECT_TRUE(panel->gameObject()->activeSelf()) << "the second shop step's panel stays open";

    home->HideButtonItems(false);
    Seconds(1);
    EXPECT_EQ(first, std::vector<bool>{true}) << "the first step is answered once";
    EXPECT_EQ(second, std::vector<bool>{false});
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(HomeScreenTest, TheStoryPhotoHoldsTouchUntilItHasLanded) {
    home->TryShowMetaStoryPhoto(MetaStoryType::None, 2);
    EXPECT_TRUE(TouchActive()) << "a story without an album entry has no photo";

    home->TryShowMetaStoryPhoto(MetaStoryType::Friend, 2);
    EXPECT_FALSE(TouchActive());
    Seconds(2.1f);
    EXPECT_FALSE(TouchActive()) << "the photo is flying";
    Seconds(6);
    EXPECT_TRUE(TouchActive());
}

TEST_F(HomeScreenTest, APhotoWithNowhereToFlyGivesTouchBackAfterItsWait) {
    home->_albumBtn = nullptr;
    home->TryShowMetaStoryPhoto(MetaStoryType::Friend, 2);
    Seconds(1.9f);
    EXPECT_FALSE(TouchActive());
    Seconds(0.2f);
    EXPECT_TRUE(TouchActive());
}

TEST_F(HomeScreenTest, TheScreenGoneBeforeThePhotoLeavesTouchOn) {
    home->TryShowMetaStoryPhoto(MetaStoryType::Friend, 2);
    EXPECT_FALSE(TouchActive());
    engine::Destroy(home->gameObject());
    Seconds(0.1f);
    EXPECT_TRUE(TouchActive());
}

TEST_F(HomeScreenTest, TheDeveloperKeysWorkOnlyInCheatBuilds) {
    ::HouseRoomsHandler& rooms = HomeHandler::Instance()->HouseRoomsHandler();
    const int points = rooms.PointsToUnlockRooms();
    for (bool cheats : {false, true}) {
        GameSettings::Instance().SetEnableCheatBuild(cheats);
        engine::Keyboard::InjectPress(engine::KeyCode::M);
        engine::Keyboard::InjectPress(engine::KeyCode::Alpha0);
        Seconds(0.1f);
        EXPECT_EQ(rooms.PointsToUnlockRooms(), points + (cheats ? 5 : 0)) << cheats;
        EXPECT_EQ(TouchActive(), !cheats) << "the photo key holds touch while the photo waits";
    }
}

}  // namespace
