/*
 * Checks the rules by which a game configuration turns its raw fields into answers: integer
 * switches, a text list of placements, and a settings text handed on to a registered function. The
 * tests set public fields and ask the methods, with no engine involved. The function that receives
 * the settings is shared by all configurations, so the test that registers one also takes it away
 * again.
 */
#include "platform/sdk/ZeloKitGameConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"

namespace {

using engine::ZeloKitGameConfig;

TEST(ZeloKitGameConfig, SwitchesAreOnAboveZero) {
    ZeloKitGameConfig config;
    EXPECT_FALSE(config.IsBannerEnabled());
    EXPECT_TRUE(config.IsThirdHomeItemForAds());
    EXPECT_TRUE(config.IsHomeInterstitialEnabled());
    // A switch is on above zero, not merely when it differs from zero: 2 counts as on and -1 as
    // off.
    config.BannerEnabled = 2;
    config.ThirdHomeItemForAds = 0;
    config.HomeInterstitialEnabled = -1;
    EXPECT_TRUE(config.IsBannerEnabled());
    EXPECT_FALSE(config.IsThirdHomeItemForAds());
    EXPECT_FALSE(config.IsHomeInterstitialEnabled());
}

TEST(ZeloKitGameConfig, RewardedPlacementListSplitsAtCommasSemicolonsAndSpaces) {
    ZeloKitGameConfig config;
    // With no list set, no placement is held back.
    EXPECT_TRUE(config.IsRewardedVideoPlacementEnabled("anything"));
    config.RewardedVideoEnabledPlacements = "";
    EXPECT_TRUE(config.IsRewardedVideoPlacementEnabled("anything"));

    ZeloKitGameConfig listed;
    listed.RewardedVideoEnabledPlacements =
        "ad_rewarded_level_skip, ad_rewarded_result_chest;;ad_rewarded_collection ";
    for (const char* enabled :
         {"ad_rewarded_level_skip", "ad_rewarded_result_chest", "ad_rewarded_collection"}) {
        EXPECT_TRUE(listed.IsRewardedVideoPlacementEnabled(enabled)) << enabled;
    }
    // Names match whole and by case, and the doubled separators and the trailing space in the list
    // make no entry that a blank name could match.
    for (const char* disabled : {"", " ", "AD_REWARDED_LEVEL_SKIP", "ad_rewarded_result_xmoney"}) {
        EXPECT_FALSE(listed.IsRewardedVideoPlacementEnabled(disabled)) << '"' << disabled << '"';
    }
}

TEST(ZeloKitGameConfig, ApplyGameSettingsHandsTheTextOverOnceAndClearsIt) {
    std::vector<std::string> applied;
    // The function keeps a reference to the local vector, so it must be replaced before this test
    // returns.
    ZeloKitGameConfig::SetGameSettingsApplier([&](const std::string& text) { applied.push_back(text); });
    ZeloKitGameConfig config;
    config.ApplyGameSettings();
    config.GameSettingsJson = "";
    config.ApplyGameSettings();
    EXPECT_TRUE(applied.empty());

    config.GameSettingsJson = R"({"_minLevelToRepeat":5})";
    config.ApplyGameSettings();
    // The first call cleared the field, so this one has nothing to hand over.
    config.ApplyGameSettings();
    EXPECT_EQ(applied, std::vector<std::string>{R"({"_minLevelToRepeat":5})"});
    EXPECT_EQ(config.GameSettingsJson, std::nullopt);

    ZeloKitGameConfig::SetGameSettingsApplier({});
    engine::LogCapture log;
    config.GameSettingsJson = "{}";
    // With nobody registered the text is still cleared, and a warning is logged instead.
    config.ApplyGameSettings();
    EXPECT_EQ(config.GameSettingsJson, std::nullopt);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "dropped"), 1);
}

}  // namespace
