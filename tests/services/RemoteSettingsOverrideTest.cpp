// The remote override of the settings as the game runs it: the SDK serves the game block, and
// ApplyGameSettings hands its text to the settings once, whatever the text holds.
#include <gtest/gtest.h>

#include <string>

#include "foundation/GameSettings.h"
#include "platform/Log.h"
#include "platform/json/Json.h"
#include "platform/sdk/ZeloKitGameConfig.h"
#include "support/SdkFixture.h"

namespace {

using engine::LogLevel;
using engine::ZeloKit;

// Works on the one global GameSettings and a static applier, so both must be put back after each
// test.
class RemoteSettingsOverrideTest : public testing_support::SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        // Installed after the base set-up and before any SDK start, so the applier is ready when a
        // test applies its text.
        engine::ZeloKitGameConfig::SetGameSettingsApplier(
            [](const std::string& text) { GameSettings::Instance().ApplyRemoteOverride(text); });
    }
    void TearDown() override {
        // Overrides write into the shared instance, so the saved copy goes back before the next
        // test reads it.
        GameSettings::Instance() = authored;
        engine::ZeloKitGameConfig::SetGameSettingsApplier({});
        SdkFixture::TearDown();
    }
    // Serves a game block whose override is `text` and applies it as the start-up does.
    void ServeAndApply(const std::string& text) {
        // The override is JSON carried as a string inside JSON: the block has the form
        // {"game_settings": {"GameSettingsJson": "..."}}, with the inner text escaped by Dump.
        engine::json::Node block;
        block.Slot("game_settings").Slot("GameSettingsJson").SetText(text);
        StartSdk(engine::json::Dump(block));
        ASSERT_EQ(ZeloKit::gameConfig()->GameSettingsJson, text);
        ZeloKit::gameConfig()->ApplyGameSettings();
        // Applying consumes the text whether the settings accept it, refuse it or are set to
        // ignore it.
        EXPECT_EQ(ZeloKit::gameConfig()->GameSettingsJson, std::nullopt);
    }

    // Copied while the fixture is constructed, which is before SetUp and therefore before any
    // override.
    const GameSettings authored = GameSettings::Instance();
};

TEST_F(RemoteSettingsOverrideTest, OverrideChangesOnlyWhatItNamesAndIsAppliedOnce) {
    ServeAndApply(R"({"_minLevelToRepeat": 5, "_economySettings": {"_startMoney": 300}})");
    const GameSettings& settings = GameSettings::Instance();
    EXPECT_EQ(settings.MinLevelToRepeat(), 5);
    EXPECT_EQ(settings.EconomySettings().StartMoney(), 300);
    EXPECT_EQ(settings.Levels(), authored.Levels());
    EXPECT_EQ(settings.EconomySettings().ChestSteps(), authored.EconomySettings().ChestSteps());

    // With the settings restored, a second apply must do nothing. Had the text been kept, the
    // minimum level would become 5 again.
    GameSettings::Instance() = authored;
    ZeloKit::gameConfig()->ApplyGameSettings();
    EXPECT_TRUE(GameSettings::Instance() == authored);
}

// The refusal covers the whole text: the level of 5, accepted in the test above, is not taken
// either when a zero interval comes with it.
TEST_F(RemoteSettingsOverrideTest, RefusedOverrideLeavesTheAuthoredSettings) {
    engine::LogCapture log;
    ServeAndApply(R"({"_minLevelToRepeat": 5, "_levelRewartSettings": {"_increaseRewardInterval": 0}})");
    EXPECT_TRUE(GameSettings::Instance() == authored);
    EXPECT_EQ(log.Count(LogLevel::Error, "refused the remote override"), 1);
}

TEST_F(RemoteSettingsOverrideTest, WithoutTheInBuildBitTheTextIsDroppedUnapplied) {
    ASSERT_TRUE(engine::json::Populate(R"({"_remoteConfigOverride": "InEditor"})", GameSettings::Instance()));
    // The copy is taken after the mode was changed, so the comparison looks only for effects of
    // the override.
    const GameSettings inEditor = GameSettings::Instance();
    ServeAndApply(R"({"_minLevelToRepeat": 5})");
    EXPECT_TRUE(GameSettings::Instance() == inEditor);

    ASSERT_TRUE(engine::json::Populate(R"({"_remoteConfigOverride": "Disabled"})", GameSettings::Instance()));
    const GameSettings disabled = GameSettings::Instance();
    // The SDK is already running, so the text is placed directly in its config and not served
    // again.
    ZeloKit::gameConfig()->GameSettingsJson = R"({"_minLevelToRepeat": 5})";
    ZeloKit::gameConfig()->ApplyGameSettings();
    EXPECT_EQ(ZeloKit::gameConfig()->GameSettingsJson, std::nullopt);
    EXPECT_TRUE(GameSettings::Instance() == disabled);
}

}  // namespace
