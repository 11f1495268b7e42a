// The test day as the game plays it from a script: the authored main scene and test level, and the
// day's input script fed through the script player, as housedays --input-script does.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "characters/PlayerCharacter.h"
#include "foundation/GameDataManager.h"
#include "foundation/GameSettings.h"
#include "foundation/SettingsOverrideGate.h"
#include "level/ObjectTriggerZone.h"
#include "level/PortableObject.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/content/ContentLibrary.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/json/Json.h"
#include "platform/sdk/ZeloKit.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Screen.h"
#include "support/SdkFixture.h"
#include "support/TempFolder.h"

namespace {

// Plays one scripted day twice, each from freshly seeded progress, and requires both runs to end
// alike. PlayDay prepares the saved store and the singletons, starts an engine, feeds it the input
// script and ticks until the game asks to quit or the frame limit is reached. What it finds goes
// into a DayEnd, which outlives the engine, so the test can compare runs after both are gone. The
// settings singleton is changed on the way, so the fixture keeps a copy and puts it back.
const std::filesystem::path kRepository = std::filesystem::path(__FILE__).parent_path() / "../..";
// A minute of play is far more than the day takes.
constexpr int kFrameLimit = 60 * 60;

// Where the day left things when the script quit.
struct DayEnd {
    bool finished = false;
    // Holds the last count the zone reported, and stays 0 if it never reports one.
    int zoneCount = 0;
    bool heroEmptyHanded = false;
    engine::Vector3 hero;
    engine::Vector3 box;
    engine::Vector3 box2;
};

// A missing object records a non-fatal failure and yields a default vector, so the remaining
// results are still gathered.
engine::Vector3 PositionOf(const char* name) {
    for (auto* object : engine::FindObjectsOfType<PortableObject>()) {
        if (object->gameObject()->name() == name) return object->transform()->position();
    }
    ADD_FAILURE() << "no " << name;
    return {};
}

class TestDayScriptTest : public ::testing::Test {
protected:
    TestDayScriptTest() : _authored(GameSettings::Instance()) {}
    ~TestDayScriptTest() override { GameSettings::Instance() = _authored; }

    // A start-up with its own saved progress, in which the house story of the first start is over as
    // the day scripts expect, played until the script quits.
    static DayEnd PlayDay() {
        testing_support::TempFolder folder;
        engine::DataFolder::Set(folder.Path());
        // Must be written before the game data is first read, since the story state is taken from
        // this record.
        EXPECT_TRUE(engine::KeyValueStore::Current()->Set(
            "GameStatistics",
            R"({"_completedMetaStories": [1], "_startedMetaStories": [1], "_paidProducts": ["meta_house_purchase"]})"));
        engine::KeyValueStore::CloseCurrent();
        SettingsOverrideGate::Reset();
        GameDataManager::ResetInstance();
        DayEnd end;
        {
            // The inner block ends the engine's life before the singletons are reset below, while
            // the DayEnd outside it survives.
            engine::Engine game;
            EXPECT_TRUE(engine::ContentLibrary::Mount(kRepository / "content"));
            // Writes into the shared settings instance, which is why the destructor restores it.
            EXPECT_TRUE(engine::json::Populate(R"({"_levels": [{"_scene": "Level_Test"}]})",
                                               GameSettings::Instance()));
            engine::InputScript::Error error;
            auto script = engine::InputScript::Load(
                kRepository / "tests/app/days/Level_Test.input",
                {engine::Screen::width(), engine::Screen::height(), engine::SceneManager::CanLoad}, error);
            EXPECT_TRUE(script) << error.Describe("Level_Test.input");
            // Leaves finished false, so the test stops at its first assertion.
            if (!script) return end;
            engine::InputScriptPlayer player(std::move(*script));
            EXPECT_TRUE(engine::SceneManager::LoadScene("Main").IsValid());
            engine::ZeloKit::init(testing_support::SdkFixture::KeysOfTheRightShape());

            // Declared after the engine, so it is destroyed first; its callback refers to the
            // DayEnd outside the block.
            engine::Subscription counted;
            // At 1/60 second a tick, 3600 frames make 60 seconds of game time, however fast the
            // machine runs.
            for (int frame = 0; frame < kFrameLimit && !engine::Application::isQuitRequested(); ++frame) {
                game.Tick(1.0f / 60);
                auto* zone = engine::FindObjectOfType<ObjectTriggerZone>();
                // The zone is looked for on each frame because it comes with the level, and the
                // Active check keeps it to one subscription.
                if (zone && !counted.Active())
                    counted = zone->StateUpdated.Subscribe(
                        [&end](ObjectTriggerZone*, int count) { end.zoneCount = count; });
            }
            end.finished = player.Finished();
            if (auto* hero = engine::FindObjectOfType<PlayerCharacter>()) {
                end.heroEmptyHanded = hero->TakenObject() == nullptr;
                end.hero = hero->transform()->position();
            } else {
                ADD_FAILURE() << "no hero in the level";
            }
            // Positions are read before Quit, while the level's objects still exist.
            end.box = PositionOf("Box");
            end.box2 = PositionOf("Box2");
            game.Quit();
        }
        GameDataManager::ResetInstance();
        engine::KeyValueStore::CloseCurrent();
        SettingsOverrideGate::Reset();
        return end;
    }

private:
    GameSettings _authored;
};

TEST_F(TestDayScriptTest, TheHeroCarriesTheBoxIntoTheZoneTheSameWayEveryRun) {
    DayEnd first = PlayDay();
    ASSERT_TRUE(first.finished) << "the script quit before its end";
    EXPECT_EQ(first.zoneCount, 1) << "the box is in the zone";
    EXPECT_TRUE(first.heroEmptyHanded);
    // The tolerance accepts x from 1.9 to 2.9.
    EXPECT_NEAR(first.box.x, 2.4, 0.5);
    EXPECT_NEAR(first.box.z, 0, 0.5);

    DayEnd second = PlayDay();
    EXPECT_EQ(second.zoneCount, first.zoneCount);
    // Compared with the first run, not with authored numbers, so any drift between runs shows.
    EXPECT_EQ(second.hero, first.hero);
    EXPECT_EQ(second.box, first.box);
    EXPECT_EQ(second.box2, first.box2);
}

}  // namespace
