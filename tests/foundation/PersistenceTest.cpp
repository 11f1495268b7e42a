/*
 * Follows player progress from GameStatistics through GameDataManager and the key-value storage to
 * disk and back, with most of the weight on what happens when a step fails. Data is loaded by the
 * first Instance() call and written by Save, SaveAll, an application pause or a quit. A text that
 * cannot be read is copied to a side key before a fresh object may replace it, and when no copy
 * can be kept, saving is refused. Since loading is what logs, tests call Restart, open a
 * LogCapture and then call Instance().
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include "SavedProgressFixture.h"
#include "foundation/GameDataManager.h"
#include "foundation/GameDataManagerEventsHandler.h"
#include "foundation/KeyValueGameDataStorage.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/storage/KeyValueStore.h"

namespace {

using engine::LogLevel;

constexpr float kFrame = 1.0f / 60.0f;

// A second data type, whose writes always fail.
class BrokenData : public GameDataSingleton<BrokenData> {
public:
    int value = 0;
    static void Describe(engine::json::Members<BrokenData>& m) { m.Field("value", &BrokenData::value); }
    // Only writing is broken, so the type can still be loaded and kept by the manager. The tests
    // search the log for this message.
    std::string WriteJson() const override { throw std::runtime_error("the disk is on fire"); }
};

using Persistence = testing_support::SavedProgressFixture;

TEST_F(Persistence, AFirstStartHasTheDefaultsAndWritesNothingUntilASave) {
    engine::LogCapture log;
    GameStatistics& progress = GameStatistics::Instance();
    EXPECT_EQ(progress.LevelIndex(), 0);
    EXPECT_TRUE(progress.IsFirstLoad());
    // Repeated calls give one object, and the manager holds that same object under the type's
    // name.
    EXPECT_EQ(&GameStatistics::Instance(), &progress);
    EXPECT_EQ(GameDataManager::Instance().GetData<GameStatistics>("GameStatistics"), &progress);
    // Loading alone must not create a stored text; the first one appears with the Save below.
    EXPECT_EQ(Stored("GameStatistics"), std::nullopt);
    EXPECT_TRUE(log.Lines().empty());

    progress.SetLevelIndex(4);
    progress.Save();
    EXPECT_EQ(Stored("GameStatistics"), engine::json::Write(progress));
}

// Each unreadable text gets a place of its own, so a second one does not replace the first.
TEST_F(Persistence, AnUnreadableTextIsKeptAsideBeforeAFreshObjectOverwritesIt) {
    // Three ways to be unreadable: cut off in the middle, a string where a number belongs, and a
    // number above the 32-bit limit of 2147483647.
    const std::string broken[] = {"{\"_levelIndex\":12,", R"({"_levelIndex":"twelve"})",
                                  R"({"_levelIndex":5000000000})"};
    for (int slot = 1; slot <= 3; ++slot) {
        const std::string& text = broken[slot - 1];
        const std::string key = KeyValueGameDataStorage::UnreadableKey("GameStatistics", slot);
        // Replaces the good text that the previous round's Save left behind with the next broken
        // one.
        Store("GameStatistics", text);
        Restart();
        engine::LogCapture log;
        GameStatistics& progress = GameStatistics::Instance();
        EXPECT_EQ(progress.LevelIndex(), 0) << text;
        EXPECT_EQ(log.Count(LogLevel::Exception), 1) << text;
        EXPECT_EQ(log.Count(LogLevel::Error, key), 1) << text;
        // Checked before Save, so the copy must have been made while loading and not when the main
        // key is overwritten.
        EXPECT_EQ(Stored(key), text);

        progress.Save();
        EXPECT_EQ(Stored("GameStatistics"), engine::json::Write(GameStatistics()));
    }
    // Later places carry their number in the key; the first is plain "GameStatistics.unreadable".
    EXPECT_EQ(KeyValueGameDataStorage::UnreadableKey("GameStatistics", 2), "GameStatistics.unreadable.2");
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_EQ(Stored(KeyValueGameDataStorage::UnreadableKey("GameStatistics", slot)), broken[slot - 1]);
    }
}

TEST_F(Persistence, TheSameUnreadableTextIsKeptOnce) {
    // Save overwrites the broken text, so the second run puts it back. It is recognised as already
    // kept and takes no second place.
    for (int run = 0; run < 2; ++run) {
        Store("GameStatistics", "not JSON");
        Restart();
        GameStatistics::Instance().Save();
    }
    EXPECT_EQ(Stored("GameStatistics.unreadable"), "not JSON");
    EXPECT_EQ(Stored("GameStatistics.unreadable.2"), std::nullopt);
}

// With every place taken, nothing is dropped: the stored text stays as it is and the fresh
// object of this run is not written over it.
TEST_F(Persistence, WithEveryPlaceForUnreadableTextsTakenTheStoredTextStays) {
    // Places count from 1. The old texts differ from the one stored below, which would otherwise
    // count as already kept and need no free place.
    for (int slot = 1; slot <= KeyValueGameDataStorage::kUnreadableSlots; ++slot) {
        Store(KeyValueGameDataStorage::UnreadableKey("GameStatistics", slot), "old " + std::to_string(slot));
    }
    Store("GameStatistics", "not JSON");
    Restart();
    engine::LogCapture log;
    GameStatistics::Instance().SetLevelIndex(3);
    EXPECT_EQ(log.Count(LogLevel::Exception, "places to keep unreadable texts are taken"), 1);
    // The main key now holds the only copy of the unreadable text, so both ways of saving must
    // leave it alone, even though the game goes on with a usable object.
    EXPECT_FALSE(GameDataManager::Instance().Save("GameStatistics"));
    GameDataManager::Instance().SaveAll();
    EXPECT_EQ(Stored("GameStatistics"), "not JSON");
    // Neither a sixth place is opened nor the fifth reused.
    EXPECT_EQ(Stored("GameStatistics.unreadable.6"), std::nullopt);
    EXPECT_EQ(Stored("GameStatistics.unreadable.5"), "old 5");
}

TEST_F(Persistence, ATextOverTheSizeLimitIsUnreadableAndKeptAside) {
    // Builds valid JSON of exactly the given size; the 2 stands for the closing quote and brace.
    // The opening is 31 bytes, so a size of 100 takes 67 letters. Sizes below 33 would wrap the
    // unsigned subtraction.
    auto padded = [](std::size_t size) {
        std::string text = R"({"_levelIndex":3,"_levelName":")";
        text += std::string(size - text.size() - 2, 'a') + "\"}";
        return text;
    };
    Store("GameStatistics", padded(KeyValueGameDataStorage::kMaxTextBytes));
    Restart();
    EXPECT_EQ(GameStatistics::Instance().LevelIndex(), 3) << "a text at the limit still reads";

    const std::string tooLong = padded(KeyValueGameDataStorage::kMaxTextBytes + 1);
    Store("GameStatistics", tooLong);
    Restart();
    engine::LogCapture log;
    // The text is well formed and says level 3, so getting 0 means that its length alone had it
    // refused.
    EXPECT_EQ(GameStatistics::Instance().LevelIndex(), 0);
    EXPECT_EQ(log.Count(LogLevel::Exception, "bytes long"), 1);
    EXPECT_EQ(Stored("GameStatistics.unreadable"), tooLong);
}

TEST_F(Persistence, SavingWhatWasNeverLoadedWritesNothing) {
    // Loads the progress, so that the last line can show a save that works next to the refused one
    // for "X".
    GameStatistics::Instance();
    EXPECT_FALSE(GameDataManager::Instance().Save("X"));
    EXPECT_EQ(Stored("X"), std::nullopt);
    EXPECT_TRUE(GameDataManager::Instance().Save("GameStatistics"));
}

TEST_F(Persistence, ABlankIdentifierMeansTheTypesName) {
    auto* loaded = GameDataManager::Instance().Load<GameStatistics>(" \t");
    EXPECT_EQ(loaded, &GameStatistics::Instance());
    // The name includes the namespace. GameStatistics is in none, which is why its key is the bare
    // type name.
    EXPECT_EQ(GameDataManager::GetIdentifierFromType<BrokenData>(), "(anonymous namespace)::BrokenData");
}

TEST_F(Persistence, AnotherTypeUnderTheSameIdentifierIsAnError) {
    // Takes the identifier first, so the manager now keeps a BrokenData where GameStatistics would
    // go.
    GameDataManager::Instance().Load<BrokenData>("GameStatistics");
    engine::LogCapture log;
    // A type mismatch gives null and one logged error, not a pointer to an object of the wrong
    // type.
    EXPECT_EQ(GameDataManager::Instance().GetData<GameStatistics>("GameStatistics"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "GameStatistics"), 1);
    // The singleton still has an object to give, though it is not the one kept.
    GameStatistics::Instance().SetLevelIndex(3);
    // A second Instance() call still sees the 3, so the singleton hands out one lasting object,
    // not a new one each time.
    EXPECT_EQ(GameStatistics::Instance().LevelIndex(), 3);
}

TEST_F(Persistence, AFailedWriteIsLoggedAndTheOthersGoOn) {
    // Touching both singletons loads them, which is what makes SaveAll try to write both.
    BrokenData::Instance().value = 1;
    GameStatistics::Instance().SetLevelIndex(2);
    engine::LogCapture log;
    EXPECT_FALSE(GameDataManager::Instance().Save(GameDataManager::GetIdentifierFromType<BrokenData>()));
    GameDataManager::Instance().SaveAll();
    // One exception from the single save and one from SaveAll, which must then still write the
    // progress.
    EXPECT_EQ(log.Count(LogLevel::Exception, "the disk is on fire"), 2);
    EXPECT_EQ(Stored("GameStatistics"), engine::json::Write(GameStatistics::Instance()));
}

TEST_F(Persistence, AStoreThatCannotBeOpenedFailsSavesWithoutThrowing) {
    // An ordinary file where a folder is expected makes opening the store fail.
    std::filesystem::path notAFolder = folder.Path() / "file";
    std::ofstream(notAFolder) << "x";
    engine::DataFolder::Set(notAFolder);
    engine::LogCapture log;
    GameStatistics::Instance().SetLevelIndex(2);
    EXPECT_FALSE(GameDataManager::Instance().Save("GameStatistics"));
    EXPECT_EQ(log.Count(LogLevel::Exception, "key-value store"), 2);  // the load, then the save
}

TEST_F(Persistence, ProgressThatCouldNotBeReachedIsNotWrittenOverWhenTheStoreComesBack) {
    GameStatistics::Instance().SetLevelIndex(7);
    GameStatistics::Instance().Save();
    // The text with level 7, which must come through the loop below unchanged.
    const std::optional<std::string> saved = Stored("GameStatistics");
    std::filesystem::path notAFolder = folder.Path() / "file";
    std::ofstream(notAFolder) << "x";
    testing_support::TempFolder empty;
    // The store cannot be opened while the progress loads, and can again when the game saves.
    for (const std::filesystem::path& comesBack : {folder.Path(), empty.Path()}) {
        // Drops the object in memory first, so the next Instance() has to load, and does so while
        // the store cannot be opened.
        Restart();
        engine::DataFolder::Set(notAFolder);
        engine::LogCapture log;
        EXPECT_EQ(GameStatistics::Instance().LevelIndex(), 0);
        engine::DataFolder::Set(comesBack);
        GameStatistics::Instance().SetLevelIndex(1);
        // The load never learned whether progress existed, so that has to be settled now. In the
        // first folder the text with level 7 is found and kept; in the empty one nothing is stored
        // and level 1 is written.
        GameDataManager::Instance().SaveAll();
    }
    // Where progress was stored it is kept; where none was, the new progress is written.
    engine::DataFolder::Set(folder.Path());
    EXPECT_EQ(Stored("GameStatistics"), saved);
    // The object in memory still says 1, so only a fresh load shows what the folder really holds.
    Restart();
    EXPECT_EQ(GameStatistics::Instance().LevelIndex(), 7);
    engine::DataFolder::Set(empty.Path());
    Restart();
    EXPECT_EQ(GameStatistics::Instance().LevelIndex(), 1);
}

TEST_F(Persistence, TheEventsHandlerLivesOnAnObjectThatSurvivesSceneLoads) {
    // Getting the manager is enough to create the handler; the test never makes one itself.
    GameDataManager::Instance();
    engine::SceneManager::RegisterBuilder("Level", [](engine::Scene) {});
    // A Single load replaces the current scene, and the tick lets it finish, so a handler tied to
    // the old scene would be gone by the count below.
    engine::SceneManager::LoadScene("Level", engine::LoadSceneMode::Single);
    game->Tick(kFrame);
    auto handlers = engine::FindObjectsOfType<GameDataManagerEventsHandler>();
    ASSERT_EQ(handlers.size(), 1u);
    EXPECT_EQ(handlers[0]->gameObject()->name(), "GameDataManagerEventsHandler");
}

TEST_F(Persistence, APauseSavesEverythingAndAResumeNothing) {
    game->Tick(kFrame);
    GameStatistics::Instance().SetLevelIndex(5);
    game->SetApplicationPaused(true);
    EXPECT_EQ(Stored("GameStatistics"), engine::json::Write(GameStatistics::Instance()));
    GameStatistics::Instance().SetLevelIndex(6);
    game->SetApplicationPaused(false);
    // Memory says 6 but the store still says 5: the resume wrote nothing.
    EXPECT_NE(Stored("GameStatistics")->find("\"_levelIndex\":5,"), std::string::npos);
}

TEST_F(Persistence, AQuitInTheFrameOfAPauseSaveWritesNothingMore) {
    game->Tick(kFrame);
    GameStatistics::Instance().SetLevelIndex(5);
    game->SetApplicationPaused(true);
    GameStatistics::Instance().SetLevelIndex(6);
    // No tick separates the pause from the quit, so both fall in one frame. The quit then skips
    // its save and also leaves the first-load flag set, as the stored text shows.
    game->Quit();
    auto text = Stored("GameStatistics");
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("\"_levelIndex\":5,"), std::string::npos);
    EXPECT_NE(text->find("\"IsFirstLoad\":true"), std::string::npos);
}

TEST_F(Persistence, AQuitInALaterFrameClearsTheFirstLoadFlagAndSaves) {
    game->Tick(kFrame);
    GameStatistics::Instance().SetLevelIndex(5);
    game->SetApplicationPaused(true);
    // This tick is the one difference from the test above: the quit now falls in a later frame and
    // does its own save.
    game->Tick(kFrame);
    GameStatistics::Instance().SetLevelIndex(6);
    game->Quit();
    // Forces a reload, so level 6 and the cleared flag are read from the store and not from
    // memory.
    Restart();
    EXPECT_EQ(GameStatistics::Instance().LevelIndex(), 6);
    EXPECT_FALSE(GameStatistics::Instance().IsFirstLoad());
}

}  // namespace
