#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "SavedProgressSample.h"
#include "foundation/GameDataManager.h"
#include "foundation/GameDataManagerEventsHandler.h"
#include "foundation/KeyValueGameDataStorage.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"
#include "support/TempFolder.h"

namespace {

using engine::LogLevel;

constexpr float kFrame = 1.0f / 60.0f;

// A second data type, whose writes always fail.
class BrokenData : public GameDataSingleton<BrokenData> {
public:
    int value = 0;
    static void Describe(engine::json::Members<BrokenData>& m) { m.Field("value", &BrokenData::value); }
    std::string WriteJson() const override { throw std::runtime_error("the disk is on fire"); }
};

class Persistence : public ::testing::Test {
protected:
    Persistence() {
        engine::DataFolder::Set(folder.Path());
        GameDataManager::ResetInstance();
        GameDataManagerEventsHandler::ClearFirstLoad = [] {
            SavedProgressSample::Instance().SetIsFirstLoad(false);
        };
    }
    ~Persistence() override {
        GameDataManager::ResetInstance();
        GameDataManagerEventsHandler::ClearFirstLoad = nullptr;
        game.reset();
        engine::KeyValueStore::CloseCurrent();
    }

    static std::optional<std::string> Stored(const std::string& key) {
        std::optional<std::string> value;
        EXPECT_TRUE(engine::KeyValueStore::Current()->Get(key, value));
        return value;
    }
    static void Store(const std::string& key, const std::string& value) {
        ASSERT_TRUE(engine::KeyValueStore::Current()->Set(key, value));
    }
    // A new process: nothing loaded, the same store.
    static void Restart() {
        GameDataManager::ResetInstance();
        engine::KeyValueStore::CloseCurrent();
    }

    testing_support::TempFolder folder;
    std::unique_ptr<engine::Engine> game = std::make_unique<engine::Engine>();
};

TEST_F(Persistence, AFirstStartHasTheDefaultsAndWritesNothingUntilASave) {
    engine::LogCapture log;
    SavedProgressSample& progress = SavedProgressSample::Instance();
    EXPECT_EQ(progress._levelIndex, 0);
    EXPECT_TRUE(progress.IsFirstLoad());
    EXPECT_EQ(&SavedProgressSample::Instance(), &progress);
    EXPECT_EQ(GameDataManager::Instance().GetData<SavedProgressSample>("GameStatistics"), &progress);
    EXPECT_EQ(Stored("GameStatistics"), std::nullopt);
    EXPECT_TRUE(log.Lines().empty());

    progress._levelIndex = 4;
    progress.Save();
    EXPECT_EQ(Stored("GameStatistics"), engine::json::Write(progress));
}

TEST_F(Persistence, ASavedObjectSurvivesAProcessRestart) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The first run: play a little, save, and end the process without any teardown.
        SavedProgressSample& progress = SavedProgressSample::Instance();
        progress._levelIndex = 7;
        progress._paidProducts.Add("bed_2");
        progress._selectedPaidProducts.Set(HousePartSetType::Bedroom_Bed, "bed_2");
        progress.Save();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    SavedProgressSample& progress = SavedProgressSample::Instance();
    EXPECT_EQ(progress._levelIndex, 7);
    EXPECT_TRUE(progress._paidProducts.Contains("bed_2"));
    EXPECT_EQ(*progress._selectedPaidProducts.Find(HousePartSetType::Bedroom_Bed), "bed_2");
}

TEST_F(Persistence, AnUnreadableTextIsKeptAsideBeforeAFreshObjectOverwritesIt) {
    for (const std::string& broken :
         {std::string("{\"_levelIndex\":12,"), std::string(R"({"_levelIndex":"twelve"})"),
          std::string(R"({"_levelIndex":5000000000})")}) {
        Store("GameStatistics", broken);
        Restart();
        engine::LogCapture log;
        SavedProgressSample& progress = SavedProgressSample::Instance();
        EXPECT_EQ(progress._levelIndex, 0) << broken;
        EXPECT_EQ(log.Count(LogLevel::Exception), 1) << broken;
        EXPECT_EQ(log.Count(LogLevel::Error, "GameStatistics.unreadable"), 1) << broken;
        EXPECT_EQ(Stored(KeyValueGameDataStorage::UnreadableKey("GameStatistics")), broken);

        progress.Save();
        EXPECT_EQ(Stored("GameStatistics"), engine::json::Write(SavedProgressSample()));
        EXPECT_EQ(Stored("GameStatistics.unreadable"), broken);
    }
}

TEST_F(Persistence, SavingWhatWasNeverLoadedWritesNothing) {
    SavedProgressSample::Instance();
    EXPECT_FALSE(GameDataManager::Instance().Save("X"));
    EXPECT_EQ(Stored("X"), std::nullopt);
    EXPECT_TRUE(GameDataManager::Instance().Save("GameStatistics"));
}

TEST_F(Persistence, ABlankIdentifierMeansTheTypesName) {
    auto* loaded = GameDataManager::Instance().Load<SavedProgressSample>(" \t");
    EXPECT_EQ(loaded, &SavedProgressSample::Instance());
    EXPECT_EQ(GameDataManager::GetIdentifierFromType<BrokenData>(), "(anonymous namespace)::BrokenData");
}

TEST_F(Persistence, AnotherTypeUnderTheSameIdentifierIsAnError) {
    GameDataManager::Instance().Load<BrokenData>("GameStatistics");
    engine::LogCapture log;
    EXPECT_EQ(GameDataManager::Instance().GetData<SavedProgressSample>("GameStatistics"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "GameStatistics"), 1);
    // The singleton still has an object to give, though it is not the one kept.
    SavedProgressSample::Instance()._levelIndex = 3;
    EXPECT_EQ(SavedProgressSample::Instance()._levelIndex, 3);
}

TEST_F(Persistence, AFailedWriteIsLoggedAndTheOthersGoOn) {
    BrokenData::Instance().value = 1;
    SavedProgressSample::Instance()._levelIndex = 2;
    engine::LogCapture log;
    EXPECT_FALSE(GameDataManager::Instance().Save(GameDataManager::GetIdentifierFromType<BrokenData>()));
    GameDataManager::Instance().SaveAll();
    EXPECT_EQ(log.Count(LogLevel::Exception, "the disk is on fire"), 2);
    EXPECT_EQ(Stored("GameStatistics"), engine::json::Write(SavedProgressSample::Instance()));
}

TEST_F(Persistence, AStoreThatCannotBeOpenedFailsSavesWithoutThrowing) {
    std::filesystem::path notAFolder = folder.Path() / "file";
    std::ofstream(notAFolder) << "x";
    engine::DataFolder::Set(notAFolder);
    engine::LogCapture log;
    SavedProgressSample::Instance()._levelIndex = 2;
    EXPECT_FALSE(GameDataManager::Instance().Save("GameStatistics"));
    EXPECT_EQ(log.Count(LogLevel::Exception, "key-value store"), 2);  // the load, then the save
}

TEST_F(Persistence, TheEventsHandlerLivesOnAnObjectThatSurvivesSceneLoads) {
    GameDataManager::Instance();
    engine::SceneManager::RegisterBuilder("Level", [](engine::Scene) {});
    engine::SceneManager::LoadScene("Level", engine::LoadSceneMode::Single);
    game->Tick(kFrame);
    auto handlers = engine::FindObjectsOfType<GameDataManagerEventsHandler>();
    ASSERT_EQ(handlers.size(), 1u);
    EXPECT_EQ(handlers[0]->gameObject()->name(), "GameDataManagerEventsHandler");
}

TEST_F(Persistence, APauseSavesEverythingAndAResumeNothing) {
    game->Tick(kFrame);
    SavedProgressSample::Instance()._levelIndex = 5;
    game->SetApplicationPaused(true);
    EXPECT_EQ(Stored("GameStatistics"), engine::json::Write(SavedProgressSample::Instance()));
    SavedProgressSample::Instance()._levelIndex = 6;
    game->SetApplicationPaused(false);
    EXPECT_NE(Stored("GameStatistics")->find("\"_levelIndex\":5,"), std::string::npos);
}

TEST_F(Persistence, AQuitInTheFrameOfAPauseSaveWritesNothingMore) {
    game->Tick(kFrame);
    SavedProgressSample::Instance()._levelIndex = 5;
    game->SetApplicationPaused(true);
    SavedProgressSample::Instance()._levelIndex = 6;
    game->Quit();
    auto text = Stored("GameStatistics");
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("\"_levelIndex\":5,"), std::string::npos);
    EXPECT_NE(text->find("\"IsFirstLoad\":true"), std::string::npos);
}

TEST_F(Persistence, AQuitInALaterFrameClearsTheFirstLoadFlagAndSaves) {
    game->Tick(kFrame);
    SavedProgressSample::Instance()._levelIndex = 5;
    game->SetApplicationPaused(true);
    game->Tick(kFrame);
    SavedProgressSample::Instance()._levelIndex = 6;
    game->Quit();
    Restart();
    EXPECT_EQ(SavedProgressSample::Instance()._levelIndex, 6);
    EXPECT_FALSE(SavedProgressSample::Instance().IsFirstLoad());
}

}  // namespace
