// The home scene as authored in the content, with the real settings and a stand-in for the home screen
// that answers the story machine as the screen will: the locked rooms carry their badges, every set
// shows the saved selection, and the point that reaches the kitchen starts its unlock story, whose
// scene the runner is asked for.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "characters/CatController.h"
#include "characters/PlayerCharacter.h"
#include "foundation/GameStatistics.h"
#include "foundation/Helpers.h"
#include "home/HomeHandler.h"
#include "home/HomeLevelObjects.h"
#include "home/HomeScreenSceneServices.h"
#include "home/HousePart.h"
#include "home/HouseRoom.h"
#include "home/HouseRoomsHandler.h"
#include "home/HouseRoomsUIHandler.h"
#include "home/Meta.h"
#include "home/MetaStory.h"
#include "home/MetaStoryScreenServices.h"
#include "home/ScenariosManager.h"
#include "home/UnlockRoomsProgressBar.h"
#include "level/HomeScreenServices.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/ui/Button.h"
#include "screens/HomeScreen.h"
#include "support/AuthoredContentSession.h"
#include "ui/ScreenTestKit.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;

// The home screen as the story machine sees it: it keeps the visit's story machine, plays the
// scenarios through the scene's runner and writes down what it was asked.
class StandInHomeScreen : public Behaviour, public HomeScreenSceneServices {
public:
    Meta* GetMeta() const override { return meta.get(); }
    ::ScenariosManager* ScenariosManager() const override {
        return HomeLevelObjects::Current() ? HomeLevelObjects::Current()->ScenariosManager() : nullptr;
    }
    std::optional<OrderedSet<MetaStoryType>> GetAvailableMetaStories() override {
        return HomeHandler::Instance()->HouseRoomsHandler().GetAvailableMetaStories();
    }
    void PrepareBeforeStoryStarted(MetaStory* story) override { prepared.push_back(TypeOf(story)); }
    void RestoreAfterStoryCompleted(MetaStory* story) override { completed.push_back(TypeOf(story)); }
    void RestoreAfterStoryInterrupted(MetaStory* story) override { interrupted.push_back(TypeOf(story)); }
    void ShopStoryStepWasCompleted(MetaStory*) override {}
    void ShowShop(std::shared_ptr<IPaidProduct>, std::function<void(bool)> callback) override {
        callback(false);
    }
    void RunScenario(const MetaStoryStepData& stepData, std::function<void()> callback) override {
        scenarios.push_back(stepData.Id());
        ScenariosManager()->RunScenario(stepData, std::move(callback));
    }
    void SkipScenario(const MetaStoryStepData& stepData) override {
        ScenariosManager()->SkipScenario(stepData);
    }
    void UpdateMetaBubble(bool) override {}

    std::shared_ptr<Meta> meta;
    std::vector<MetaStoryType> prepared, completed, interrupted;
    std::vector<std::string> scenarios;

private:
    static MetaStoryType TypeOf(const MetaStory* story) {
        return story ? story->StoryType() : MetaStoryType::None;
    }
};

// The story dialog screen, read at once: the lines shown are kept and the screen closes straight away.
class ReadAtOnceDialogs : public MetaStoryScreenServices {
public:
    void Show(const MetaStoryStepData& stepData, std::function<void()> closed) override {
        for (const MetaDialogMessage& line : stepData.Messages()) lines.push_back(line.Message());
        closed();
    }

    std::vector<std::string> lines;
};

class HomeSceneTest : public ::testing::Test {
protected:
    HomeSceneTest() {
        Random::InitState(3);
        Helpers::Random().Seed(3);
    }

    // Loads the home as the home screen does: the scene wakes, the screen makes the visit's story
    // machine, and the first frame starts the home handler.
    StandInHomeScreen* LoadHome() {
        EXPECT_TRUE(SceneManager::LoadScene("HomeScreen").IsValid());
        auto* screen = GameObject::Create("StandInHomeScreen")->AddComponent<StandInHomeScreen>();
        screen->meta = Meta::Create(screen);
        // The double answers the scene in place of the scene's own home screen.
        HomeLevelObjects::Current()->_homeScreen = screen;
        // The scene's own screen keeps the room bar hidden until it is opened; the double shows it.
        if (UnlockRoomsProgressBar* bar = HomeLevelObjects::Current()->UnlockRoomsProgressBar()) {
            bar->gameObject()->SetActive(true);
            bar->transform()->SetLocalScale(Vector3::one());
        }
        Seconds(kFrame);
        return screen;
    }
    void Seconds(float seconds) {
        for (float t = 0; t < seconds - kFrame / 2; t += kFrame) game.Tick(kFrame);
    }

    testing_support::AuthoredContentSession content;
    Engine& game = content.Game();
};

TEST_F(HomeSceneTest, AFreshHomeBadgesTheThreeLockedRoomsAndPutsTheHeroInTheLivingRoom) {
    LoadHome();
    HomeHandler* home = HomeHandler::Instance();
    ASSERT_NE(home, nullptr);
    ASSERT_NE(home->HouseRoomsUIHandler(), nullptr);
    const std::map<RoomType, bool> badged{{RoomType::LivingRoom, false},
                                          {RoomType::Street, false},
                                          {RoomType::Kitchen, true},
                                          {RoomType::Bedroom, true},
                                          {RoomType::Bathroom, true}};
    for (const auto& [room, locked] : badged) {
        SCOPED_TRACE(static_cast<int>(room));
        EXPECT_EQ(home->HouseRoomsUIHandler()->GetLockElement(room) != nullptr, locked);
    }
    // Before the friend's story only the hero lives here.
    ASSERT_EQ(home->Characters().size(), 1u);
    PlayerCharacter* hero = home->MainCharacter();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(home->HouseRoomsHandler().ActiveRoomType(), RoomType::None) << "no trigger has run yet";
    Seconds(0.2f);
    EXPECT_EQ(home->HouseRoomsHandler().ActiveRoomType(), RoomType::LivingRoom);
    // Every spawn point lies in the living room, the one house room open from the start.
    HouseRoom* livingRoom = nullptr;
    for (HouseRoom* room : FindObjectsOfType<HouseRoom>())
        if (room->RoomType() == RoomType::LivingRoom) livingRoom = room;
    ASSERT_NE(livingRoom, nullptr);
    EXPECT_EQ(home->_charactersSpawnPositions.size(), 6u);
    for (Vector3 point : home->_charactersSpawnPositions) EXPECT_TRUE(livingRoom->ContainsPoint(point));
}

TEST_F(HomeSceneTest, EverySetShowsTheSavedSelectionAndASetWithoutOneItsPlaceholder) {
    // A third of the sets keep their placeholder; the others select a variant, each a different one.
    std::map<HousePartSetType, std::vector<std::string>> sets;
    for (const PaidProductDescriptor& product : GameSettings::Instance().PaidProductSettings())
        sets[product.SetType()].push_back(product.Id());
    std::map<HousePartSetType, std::string> selected;
    int index = 0;
    for (const auto& [set, ids] : sets) {
        if (++index % 3 == 0) continue;
        selected[set] = ids[static_cast<std::size_t>(index) % ids.size()];
        GameStatistics::Instance().ProductWasPaid(selected[set], "home", std::nullopt, false);
        GameStatistics::Instance().ProductWasSelected(selected[set]);
    }
    LoadHome();
    HousePartsHandler& parts = HomeHandler::Instance()->HousePartsHandler();
    for (const auto& [set, ids] : sets) {
        SCOPED_TRACE(static_cast<int>(set));
        std::vector<HousePart*> variants = parts.HousePartByType(set);
        ASSERT_EQ(variants.size(), ids.size()) << "one part per variant";
        for (HousePart* part : variants)
            EXPECT_EQ(part->gameObject()->activeSelf(), selected.count(set) && part->Id() == selected[set]);
        GameObject* placeholder = variants.front()->Placeholder();
        ASSERT_NE(placeholder, nullptr);
        EXPECT_EQ(placeholder->activeSelf(), !selected.count(set));
        EXPECT_EQ(parts.GetHousePart(set),
                  selected.count(set) ? parts.GetActiveHousePart(set)->gameObject() : placeholder);
    }
    // The scenes reach the shown cat and car through the registry.
    ASSERT_TRUE(selected.count(HousePartSetType::General_Cat));
    ASSERT_NE(HomeLevelObjects::Current()->Cat(), nullptr);
    EXPECT_EQ(HomeLevelObjects::Current()->Cat()->GetComponent<HousePart>()->Id(),
              selected[HousePartSetType::General_Cat]);
    EXPECT_EQ(HomeLevelObjects::Current()->Car(), parts.GetHousePart(HousePartSetType::Street_Car));
}

TEST_F(HomeSceneTest, TheThirdPointFillsTheBarAndStartsTheKitchensUnlockStoryThroughTheRunner) {
    StandInHomeScreen* screen = LoadHome();
    HouseRoomsHandler& rooms = HomeHandler::Instance()->HouseRoomsHandler();
    LogCapture log;
    // The kitchen, behind the free rooms, needs three points.
    rooms.MetaStoryWasCompleted(MetaStoryType::Friend);
    Seconds(0.5f);
    rooms.MetaStoryWasCompleted(MetaStoryType::Friend);
    Seconds(0.5f);
    rooms.MetaStoryWasCompleted(MetaStoryType::Friend);
    EXPECT_EQ(rooms.PointsToUnlockRooms(), 3);
    Seconds(2.7f);
    EXPECT_TRUE(screen->scenarios.empty()) << "the bar is still filling";
    Seconds(0.2f);
    ASSERT_EQ(screen->scenarios, std::vector<std::string>{"R_Unlock_Kitchen"});
    // The bar locks the home as it reaches the room, with no story yet; then the story prepares.
    EXPECT_EQ(screen->prepared,
              (std::vector<MetaStoryType>{MetaStoryType::None, MetaStoryType::Unlock_Kitchen}));
    // The room opens in its scene, which the runner plays; once it has ended, so has the story, and
    // the home is not left locked.
    auto dialogs = std::make_shared<ReadAtOnceDialogs>();
    MetaStoryScreenServices::SetInstance(dialogs);
    ScenariosManager* runner = HomeLevelObjects::Current()->ScenariosManager();
    EXPECT_TRUE(runner->IsRunning());
    EXPECT_TRUE(screen->completed.empty());
    for (float t = 0; t < 20 && runner->IsRunning(); t += kFrame) game.Tick(kFrame);
    EXPECT_FALSE(runner->IsRunning());
    MetaStoryScreenServices::SetInstance(nullptr);
    EXPECT_EQ(dialogs->lines.size(), 2u) << "the girl's and the hero's word on the kitchen";
    EXPECT_EQ(screen->completed, std::vector<MetaStoryType>{MetaStoryType::Unlock_Kitchen});
    EXPECT_TRUE(screen->interrupted.empty());
}

// The way out: from the living room through the front door and the yard to the gate, where the hero
// leaves home; the fence keeps him from the road elsewhere.
TEST_F(HomeSceneTest, TheHeroWalksOutThroughTheFrontDoorAndTheYardGateAndLeavesHome) {
    LoadHome();
    HomeHandler* home = HomeHandler::Instance();
    int left = 0;
    auto leaving = home->OnLeftHome.Subscribe([&left] { ++left; });
    PlayerCharacter* hero = home->MainCharacter();
    ASSERT_NE(hero, nullptr);
    hero->transform()->SetPosition({-4, 0, 0});
    Seconds(0.1f);
    hero->SetDirection({-1, 0});
    for (float t = 0; t < 5 && left == 0; t += kFrame) game.Tick(kFrame);
    EXPECT_EQ(left, 1);
    EXPECT_LT(hero->transform()->position().x, -9) << "out of the door and across the yard";
}

// The level session opens the home through the screen's opener; the screen closes with the
// player's answer.
TEST_F(HomeSceneTest, TheHomeScreenClosesWithTheNextDayButton) {
    testing_support::MainScene main;
    main.Load();
    ASSERT_NE(HomeScreenServices::Instance(), nullptr) << "the screen installs its opener";
    bool transit = false, closed = false;
    HomeScreenServices::Instance()->Show([&] { closed = true; }, false, [&] { transit = true; });
    EXPECT_TRUE(transit) << "without a shadow the screen starts to load at once";
    Seconds(2 * kFrame);
    auto* screen = FindObjectOfType<HomeScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->_nextDayButton);
    EXPECT_FALSE(closed);
    screen->_nextDayButton->onClick.Raise();
    Seconds(1.5f);
    EXPECT_TRUE(closed) << "once the transit shadow has covered the home";
    EXPECT_EQ(FindObjectOfType<HomeScreen>(), nullptr);
}

}  // namespace
