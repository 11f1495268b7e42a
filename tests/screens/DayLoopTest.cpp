// The day loop on the authored main scene: the real HUD, splash and session, the stand-in home and
// result screens, and the test level, played as a player would through the screens' buttons.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/GameDataManager.h"
#include "foundation/GameSettings.h"
#include "foundation/GameStatistics.h"
#include "foundation/SettingsOverrideGate.h"
#include "level/GameState.h"
#include "level/QuestTrigger.h"
#include "platform/content/ContentLibrary.h"
#include "platform/json/Json.h"
#include "platform/sdk/ZeloKit.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"
#include "screens/HomeScreen.h"
#include "screens/ResultScreen.h"
#include "support/InterfaceTestKit.h"
#include "support/TempFolder.h"
#include "ui/HUDManager.h"

namespace {

using Element = HUDManager::HUDElementType;

class DayLoopTest : public ::testing::Test {
protected:
    DayLoopTest() : _authored(GameSettings::Instance()) {
        engine::DataFolder::Set(folder.Path());
        SettingsOverrideGate::Reset();
        GameDataManager::ResetInstance();
        EXPECT_TRUE(
            engine::ContentLibrary::Mount(std::filesystem::path(__FILE__).parent_path() / "../../content"));
        EXPECT_TRUE(
            engine::json::Populate(R"({"_levels": [{"_scene": "Level_Test"}, {"_scene": "Level_Second"}]})",
                                   GameSettings::Instance()));
        // The second day, built in code: a goal is all the HUD needs to see of it.
        engine::SceneManager::RegisterBuilder("Level_Second", [](engine::Scene) {
            engine::GameObject::Create("Goal")->AddComponent<QuestTrigger>();
        });
    }
    ~DayLoopTest() override {
        GameSettings::Instance() = _authored;
        GameDataManager::ResetInstance();
        engine::KeyValueStore::CloseCurrent();
        SettingsOverrideGate::Reset();
    }
    void Frames(int count) { testing_support::Frames(game, count); }
    template <class T>
    T* RunUntil(int limit = 240) {
        for (int i = 0; i < limit; ++i) {
            if (T* found = engine::FindObjectOfType<T>()) return found;
            Frames(1);
        }
        return nullptr;
    }
    // Loads the authored main scene and starts the SDK; the home screen opens.
    HomeScreen* StartGame() {
        EXPECT_TRUE(engine::SceneManager::LoadScene("Main").IsValid());
        engine::ZeloKitConfig keys;
        keys.appKey = "testkey";
        keys.attributionKey = "TESTATTRIBUTION00000000000000000";
        engine::ZeloKit::init(keys);
        return RunUntil<HomeScreen>();
    }
    static int Shown() { return static_cast<int>(HUDManager::Instance()->ActiveElements()); }

    testing_support::TempFolder folder;
    engine::Engine game;

private:
    GameSettings _authored;
};

TEST_F(DayLoopTest, FromHomeThroughTwoDaysWithTheHudOfEachLevel) {
    HomeScreen* home = StartGame();
    ASSERT_NE(HUDManager::Instance(), nullptr);
    ASSERT_NE(home, nullptr);
    home->_nextDayButton->onClick.Raise();
    ASSERT_NE(RunUntil<QuestTrigger>(), nullptr);
    Frames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Level_Test");
    EXPECT_EQ(Shown(), 404) << "the first level shows neither the pause button nor the progress";

    auto* session = GameState::Instance();
    session->CompleteScene(engine::FindObjectOfType<QuestTrigger>()->_completeSceneDelay);
    ResultScreen* result = RunUntil<ResultScreen>(120);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(GameStatistics::Instance().NeedIncreaseLevel());
    result->_nextButton->onClick.Raise();
    for (int i = 0; i < 240 && GameStatistics::Instance().LevelIndex() == 0; ++i) Frames(1);
    ASSERT_NE(RunUntil<QuestTrigger>(), nullptr);
    Frames(2);
    EXPECT_EQ(GameStatistics::Instance().LevelIndex(), 1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Level_Second");
    EXPECT_TRUE(session->IsSessionActive());
    EXPECT_EQ(Shown(), 438) << "later levels show every in-level element";
}

TEST_F(DayLoopTest, HomeAskedForWhileALevelIsSkippedLeavesNoLevelUnderTheHomeScreen) {
    HomeScreen* home = StartGame();
    ASSERT_NE(home, nullptr);
    home->_nextDayButton->onClick.Raise();
    ASSERT_NE(RunUntil<QuestTrigger>(), nullptr);
    Frames(2);

    auto* session = GameState::Instance();
    session->SkipCurrentLevel();
    Frames(1);
    session->GoHomeScreen("pause", true, {});
    home = RunUntil<HomeScreen>();
    ASSERT_NE(home, nullptr);
    Frames(60);
    EXPECT_EQ(engine::FindObjectOfType<QuestTrigger>(), nullptr);
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("Level_Test").isLoaded());
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("Level_Second").isLoaded());
    EXPECT_FALSE(session->IsSessionActive());

    // The skip counted: leaving home plays the second day, once.
    home->_nextDayButton->onClick.Raise();
    ASSERT_NE(RunUntil<QuestTrigger>(), nullptr);
    Frames(60);
    EXPECT_EQ(engine::FindObjectsOfType<QuestTrigger>().size(), 1u);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Level_Second");
    EXPECT_TRUE(session->IsSessionActive());
}

}  // namespace
