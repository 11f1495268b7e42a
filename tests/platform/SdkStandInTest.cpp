#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/sdk/PlatformManager.h"
#include "platform/sdk/SdkStandIn.h"
#include "platform/sdk/ZeloKit.h"
#include "platform/sdk/ZeloKitAdsHelper.h"
#include "platform/sdk/ZeloKitApp.h"
#include "support/SdkFixture.h"

namespace {

using namespace engine;
using testing_support::SdkFixture;
using testing_support::TempFolder;

using SdkTest = SdkFixture;

TEST_F(SdkTest, InitialisationCompletesAFewFramesLaterWithEveryDefault) {
    ZeloKit::init({});
    EXPECT_FALSE(ZeloKit::isInitialized());
    // Null until initialisation completes, so callers have to check before they read a field.
    EXPECT_EQ(ZeloKit::gameConfig(), nullptr);
    // Stops one frame short, so the next single frame proves the exact moment of completion.
    Frames(SdkStandIn::DefaultInitializationFrames - 1);
    EXPECT_FALSE(ZeloKit::isInitialized());
    Frames(1);
    ASSERT_TRUE(ZeloKit::isInitialized());
    const ZeloKitGameConfig* config = ZeloKit::gameConfig();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->BannerEnabled, 0);
    EXPECT_EQ(config->ThirdHomeItemForAds, 1);
    EXPECT_EQ(config->SkipLevelTimer, 20);
    EXPECT_EQ(config->RateUsLevel, 1);
    EXPECT_EQ(config->StartInterstitialLevel, 2);
    EXPECT_EQ(config->GoHomeMode, 0);
    EXPECT_EQ(config->HomeInterstitialEnabled, 1);
    // Optional texts stay absent when no configuration supplies them.
    EXPECT_EQ(config->RewardedVideoEnabledPlacements, std::nullopt);
    EXPECT_EQ(config->GameSettingsJson, std::nullopt);
    EXPECT_EQ(ZeloKitInternal::PlatformManager::getNativeSystemLanguage(), "en");
    // Further frames must not undo the initialisation.
    Frames(5);
    EXPECT_TRUE(ZeloKit::isInitialized());
}

TEST_F(SdkTest, GameBlockFieldsAreMatchedByExactNameAndBadValuesKeepTheirDefault) {
    // Created before the SDK starts, so that warnings from reading the configuration are caught.
    LogCapture log;
    StartSdk(R"({
        "game_settings": {
            "StartInterstitialLevel": 5,
            "startinterstitiallevel": 9,
            "SKIPLEVELTIMER": 1,
            "RateUsLevel": "3",
            "GoHomeMode": 10000000000,
            "HomeInterstitialEnabled": 0,
            "RewardedVideoEnabledPlacements": "ad_rewarded_result_chest",
            "GameSettingsJson": "{\"_minLevelToRepeat\":5}",
            "SomethingElse": true
        },
        "native_language": "hi"
    })");
    const ZeloKitGameConfig* config = ZeloKit::gameConfig();
    // The all-lowercase spelling with 9 is a different name and does not replace the 5.
    EXPECT_EQ(config->StartInterstitialLevel, 5);
    // The uppercase spelling with 1 is not matched either, so the default 20 remains.
    EXPECT_EQ(config->SkipLevelTimer, 20);
    // The text "3" is not turned into a number; the field keeps 1 and a warning names it.
    EXPECT_EQ(config->RateUsLevel, 1);
    // 10000000000 lies beyond the 32-bit maximum of 2147483647. It is rejected, not cut down to
    // its lower bits.
    EXPECT_EQ(config->GoHomeMode, 0);
    EXPECT_FALSE(config->IsHomeInterstitialEnabled());
    EXPECT_EQ(config->RewardedVideoEnabledPlacements, "ad_rewarded_result_chest");
    // The inner JSON arrives as plain text with its escapes resolved; it is not parsed into an
    // object here.
    EXPECT_EQ(config->GameSettingsJson, R"({"_minLevelToRepeat":5})");
    EXPECT_EQ(log.Count(LogLevel::Warning, "RateUsLevel"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "GoHomeMode"), 1);
    EXPECT_EQ(ZeloKitInternal::PlatformManager::getNativeSystemLanguage(), "hi");
}

TEST_F(SdkTest, UnusableRemoteConfigurationsAreLoggedAndServeDefaults) {
    struct Case {
        const char* name;
        std::string text;
    };
    // The first text lacks its closing braces, the second wraps a good object in an array, and the
    // third has wrong types in both fields. The first two carry a 5 for SkipLevelTimer, so the
    // default 20 below shows that nothing of them was used.
    std::vector<Case> cases{
        {"not JSON", R"({"game_settings": {"SkipLevelTimer": 5)"},
        {"not an object", R"([{"game_settings": {"SkipLevelTimer": 5}}])"},
        {"a game block that is no object", R"({"game_settings": [5], "native_language": 7})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case an SDK that has not been started. The loop below ticks this engine
        // directly, not the fixture's.
        Engine fresh;
        LogCapture log;
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
        // Has to come before init, which starts the SDK that reads it.
        SdkStandIn::SetRemoteConfigText(c.text);
        ZeloKit::init({});
        for (int i = 0; i < 5; ++i) fresh.Tick(0.02f);
        ASSERT_TRUE(ZeloKit::isInitialized());
        EXPECT_EQ(ZeloKit::gameConfig()->SkipLevelTimer, 20);
        EXPECT_EQ(ZeloKitInternal::PlatformManager::getNativeSystemLanguage(), "en");
        // The two levels are added because the test asks for a report of either kind.
        EXPECT_GE(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 1);
    }
}

TEST_F(SdkTest, RemoteConfigurationFileThatCannotBeReadCountsAsAbsent) {
    LogCapture log;
    SdkStandIn::SetRemoteConfigFile(data.Path() / "missing.json");
    ZeloKit::init({});
    Frames(5);
    ASSERT_TRUE(ZeloKit::isInitialized());
    EXPECT_EQ(ZeloKit::gameConfig()->StartInterstitialLevel, 2);
    // One error that names the file; the SDK starts with defaults all the same.
    EXPECT_EQ(log.Count(LogLevel::Error, "missing.json"), 1);
}

TEST_F(SdkTest, SampleRemoteConfigurationIsServedWithoutComplaint) {
    const char* content = std::getenv("HOUSEDAYS_CONTENT");
    // Stops the test here, since building a path from a null pointer is undefined.
    ASSERT_NE(content, nullptr);
    LogCapture log;
    SdkStandIn::SetRemoteConfigFile(std::filesystem::path(content) / "remote-config" / "sample.json");
    // Keys of the wrong shape are logged as warnings, which would spoil the count of zero at the
    // end.
    ZeloKit::init(KeysOfTheRightShape());
    Frames(5);
    ASSERT_TRUE(ZeloKit::isInitialized());
    // The default is 2, so a 3 proves that the file was read.
    EXPECT_EQ(ZeloKit::gameConfig()->StartInterstitialLevel, 3);
    EXPECT_TRUE(ZeloKit::gameConfig()->GameSettingsJson.has_value());
    EXPECT_FALSE(ZeloKitAdsHelper::IsRewardedVideoAvailable("ad_rewarded_home_upgrade"));
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0);
}

TEST_F(SdkTest, RemoteTextsTakeValuesOnlyInPlaceOfZeroToFour) {
    StartSdk(R"({"localized_messages": {
        "greet": "Hi {0}, {1}{1}! {5} {2} %s %n {{0}} {x}",
        "all": "{0}{1}{2}{3}{4}",
        "broken": 5
    }})");
    EXPECT_TRUE(ZeloKit::hasLocalizedMessage("greet"));
    // Its value is the number 5, and a message has to be text.
    EXPECT_FALSE(ZeloKit::hasLocalizedMessage("broken"));
    EXPECT_FALSE(ZeloKit::hasLocalizedMessage("absent"));
    // A value is put in as it stands, never read again for placeholders.
    EXPECT_EQ(ZeloKit::getLocalizedString("greet", {"Ann", "{0}"}),
              "Hi Ann, {0}{0}! {5} {2} %s %n {Ann} {x}");
    // The sixth value has no place to go and is dropped.
    EXPECT_EQ(ZeloKit::getLocalizedString("all", {"a", "b", "c", "d", "e", "f"}), "abcde");
    EXPECT_EQ(ZeloKit::getLocalizedString("all"), "{0}{1}{2}{3}{4}");
    // A missing message answers with its own key, even when values are given.
    EXPECT_EQ(ZeloKit::getLocalizedString("absent", {"a"}), "absent");
}

TEST_F(SdkTest, EveryTrackedCallIsKeptAndAppendedAsOneJsonLine) {
    StartSdk();
    ZeloKit::trackLevelStarted(3);
    ZeloKit::trackLevelCompleted(3, 0);
    ZeloKit::trackEvent("restart_level", 4);
    ZeloKit::trackEvent("go_home", "result \"screen\"");
    ZeloKit::trackEvent("slot_on_screen", "ad_rewarded_collection", "available");
    ZeloKit::trackEvent("tutor_step", 1, 0, "start_loading");
    ZeloKit::trackEvent("item", 2, 1, "hat_1", "hats");
    ZeloKit::trackSoftIncome(50, 100, "result");
    ZeloKit::trackSoftOutcome(30, 150, "shop");
    // The second field is the event name, left empty for calls that take none. Arguments keep
    // their order and their type, number or text.
    std::vector<TrackedCall> expected{
        {"trackLevelStarted", "", {3}},
        {"trackLevelCompleted", "", {3, 0}},
        {"trackEvent", "restart_level", {4}},
        {"trackEvent", "go_home", {"result \"screen\""}},
        {"trackEvent", "slot_on_screen", {"ad_rewarded_collection", "available"}},
        {"trackEvent", "tutor_step", {1, 0, "start_loading"}},
        {"trackEvent", "item", {2, 1, "hat_1", "hats"}},
        {"trackSoftIncome", "", {50, 100, "result"}},
        {"trackSoftOutcome", "", {30, 150, "shop"}},
    };
    EXPECT_EQ(SdkStandIn::TrackedCalls(), expected);
    std::string file = AnalyticsFile();
    // Searching backwards from position 0 can match just at the start of the file, so this checks
    // the first line.
    EXPECT_EQ(file.rfind(R"({"call":"sessionStarted","args":[]})"
                         "\n",
                         0),
              0u);
    // The line breaks on both sides make this match a whole line, not a part of one.
    EXPECT_NE(file.find("\n"
                        R"({"call":"trackEvent","event":"go_home","args":["result \"screen\""]})"
                        "\n"),
              std::string::npos);
    EXPECT_NE(file.find("\n"
                        R"({"call":"trackEvent","event":"tutor_step","args":[1,0,"start_loading"]})"
                        "\n"),
              std::string::npos);
    // Nine tracked calls and the sessionStarted line, which is in the file but not in
    // TrackedCalls.
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 10);
    // The rate prompt is no analytics call.
    ZeloKit::showCustomRateAppPopup();
    EXPECT_EQ(SdkStandIn::RatePromptsShown(), 1);
    EXPECT_EQ(SdkStandIn::TrackedCalls().size(), expected.size());
}

TEST_F(SdkTest, StartUpHookReadsTheKeysFromTheSettingsAndNeverLogsThem) {
    const char* content = std::getenv("HOUSEDAYS_CONTENT");
    ASSERT_NE(content, nullptr);
    LogCapture log;
    ZeloKitApp::init(content);
    const ZeloKitConfig* config = SdkStandIn::StartedWith();
    ASSERT_NE(config, nullptr);
    // The keys are checked by length, which keeps their values out of the test.
    EXPECT_EQ(config->appKey.size(), 7u);
    EXPECT_EQ(config->attributionKey.size(), 32u);
    EXPECT_TRUE(config->interstitialAdUnitId.empty());
    EXPECT_EQ(config->languageOverride, SystemLanguage::English);
    Frames(5);
    EXPECT_TRUE(ZeloKit::isInitialized());
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
    // Every captured line is searched, whatever its level.
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find(config->appKey), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(config->attributionKey), std::string::npos) << line.text;
    }
    EXPECT_EQ(AnalyticsFile().find(config->appKey), std::string::npos);
}

TEST_F(SdkTest, KeysOfTheWrongShapeAreReportedWithoutTheirValues) {
    TempFolder content;
    // An output stream does not create missing folders, so the settings folder has to exist first.
    std::filesystem::create_directories(content.Path() / "settings");
    // The stream is a temporary: it is flushed and closed at the end of this statement, before
    // init reads the file.
    std::ofstream(content.Path() / ZeloKitApp::SettingsFile)
        << R"({"appKey": "SecretKey1", "attributionKey": "lowercase-secret"})";
    LogCapture log;
    ZeloKitApp::init(content.Path());
    EXPECT_EQ(log.Count(LogLevel::Warning, "app key"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "attribution key"), 1);
    EXPECT_FALSE(log.Contains("SecretKey1"));
    EXPECT_FALSE(log.Contains("lowercase-secret"));

    // Settings that cannot be read: the SDK still starts, without keys.
    SdkStandIn::Reset();
    // Opening the file again truncates it. The new text breaks off after a comma and cannot be
    // parsed.
    std::ofstream(content.Path() / ZeloKitApp::SettingsFile) << R"({"appKey": "SecretKey1",)";
    log.Clear();
    ZeloKitApp::init(content.Path());
    EXPECT_EQ(log.Count(LogLevel::Error, "not valid"), 1);
    // The report of a parse failure must not quote the text it failed on, since that text holds a
    // key.
    EXPECT_FALSE(log.Contains("SecretKey1"));
    ASSERT_NE(SdkStandIn::StartedWith(), nullptr);
    EXPECT_TRUE(SdkStandIn::StartedWith()->appKey.empty());
    Frames(5);
    EXPECT_TRUE(ZeloKit::isInitialized());
}

// Records every callback of the advertisements shown in a test.
struct Outcomes {
    std::vector<std::string> calls;
    std::function<void(bool)> Rewarded(const std::string& name) {
        return [this, name](bool earned) { calls.push_back(name + (earned ? ":earned" : ":not earned")); };
    }
    std::function<void()> Interstitial(const std::string& name) {
        return [this, name] { calls.push_back(name + ":closed"); };
    }
};

TEST_F(SdkTest, ShownAdvertisementCallsBackOnceAfterItsFrames) {
    StartSdk();
    // With four frames, the callback is still missing after three and arrives with the fourth.
    SdkStandIn::SetAdShowFrames(4);
    Outcomes outcomes;
    EXPECT_TRUE(ZeloKitAdsHelper::IsRewardedVideoAvailable("ad_rewarded_result_chest"));
    ZeloKitAdsHelper::ShowRewardedVideo("ad_rewarded_result_chest", outcomes.Rewarded("chest"));
    EXPECT_TRUE(SdkStandIn::IsShowingAd());
    Frames(3);
    EXPECT_TRUE(outcomes.calls.empty());
    Frames(1);
    EXPECT_EQ(outcomes.calls, std::vector<std::string>{"chest:earned"});
    EXPECT_FALSE(SdkStandIn::IsShowingAd());
    // Ten more frames would expose a callback that is repeated.
    Frames(10);
    EXPECT_EQ(outcomes.calls.size(), 1u);
}

TEST_F(SdkTest, RefusedShowsCallBackAtOnceWithTheFailure) {
    StartSdk();
    SdkStandIn::SetAdPlacement("ad_rewarded_level_skip", {.available = false, .outcome = std::nullopt});
    Outcomes outcomes;
    EXPECT_FALSE(ZeloKitAdsHelper::IsRewardedVideoAvailable("ad_rewarded_level_skip"));
    // The callback runs inside this call, so no frame is needed before the check.
    ZeloKitAdsHelper::ShowRewardedVideo("ad_rewarded_level_skip", outcomes.Rewarded("skip"));
    EXPECT_EQ(outcomes.calls, std::vector<std::string>{"skip:not earned"});

    // This one is accepted and occupies the screen, so the two shows after it are refused. A
    // refused interstitial still reports that it closed, which lets a caller waiting for the
    // callback go on.
    ZeloKitAdsHelper::ShowInterstitial("ad_interstitial_home", outcomes.Interstitial("home"));
    ZeloKitAdsHelper::ShowRewardedVideo("ad_rewarded_result_xmoney", outcomes.Rewarded("second"));
    ZeloKitAdsHelper::ShowInterstitial("ad_interstitial_result", outcomes.Interstitial("third"));
    EXPECT_EQ(outcomes.calls,
              (std::vector<std::string>{"skip:not earned", "second:not earned", "third:closed"}));
    Frames(AdPlacements::DefaultShowFrames);
    // The first interstitial was not disturbed by the refusals and closes last, after its full run
    // of frames.
    EXPECT_EQ(outcomes.calls.back(), "home:closed");
    EXPECT_EQ(outcomes.calls.size(), 4u);
}

TEST_F(SdkTest, OutcomesFollowTheRemoteAdsObjectAndTheTestSettings) {
    // An entry for a placement wins over the setting for its kind: rewarded videos fail in
    // general, but the result chest completes. The same holds for the interstitials, which are
    // unavailable apart from the result one.
    StartSdk(R"({"ads": {
        "frames": 2,
        "rewarded": {"outcome": "failed"},
        "interstitial": {"available": false},
        "placements": {"ad_rewarded_result_chest": {"outcome": "completed"},
                       "ad_interstitial_result": {"available": true},
                       "ad_rewarded_collection": {"available": "yes"}}
    }})");
    EXPECT_FALSE(ZeloKitAdsHelper::IsInterstitialAvailable("ad_interstitial_home"));
    EXPECT_TRUE(ZeloKitAdsHelper::IsInterstitialAvailable("ad_interstitial_result"));
    // "yes" is not a boolean, so it is ignored and the placement stays available.
    EXPECT_TRUE(ZeloKitAdsHelper::IsRewardedVideoAvailable("ad_rewarded_collection"));
    Outcomes outcomes;
    ZeloKitAdsHelper::ShowRewardedVideo("ad_rewarded_result_xmoney", outcomes.Rewarded("xmoney"));
    // Two frames, as configured, let this video end; a second show during it would be refused.
    Frames(2);
    ZeloKitAdsHelper::ShowRewardedVideo("ad_rewarded_result_chest", outcomes.Rewarded("chest"));
    Frames(2);
    // A default set by the test replaces the remote one, so this placement, which has no entry of
    // its own, now completes.
    SdkStandIn::SetAdDefault(AdKind::Rewarded, {.available = true, .outcome = AdOutcome::Completed});
    ZeloKitAdsHelper::ShowRewardedVideo("ad_rewarded_home_upgrade", outcomes.Rewarded("upgrade"));
    Frames(2);
    EXPECT_EQ(outcomes.calls,
              (std::vector<std::string>{"xmoney:not earned", "chest:earned", "upgrade:earned"}));
}

TEST_F(SdkTest, NothingIsReadyBeforeInitialisation) {
    Outcomes outcomes;
    EXPECT_FALSE(ZeloKitAdsHelper::IsInterstitialAvailable("ad_interstitial_home"));
    ZeloKitAdsHelper::ShowRewardedVideo("ad_rewarded_result_chest", outcomes.Rewarded("chest"));
    // Before initialisation a show is refused at once, and the callback still arrives.
    EXPECT_EQ(outcomes.calls, std::vector<std::string>{"chest:not earned"});
    EXPECT_FALSE(ZeloKit::hasLocalizedMessage("enable_font_flag"));
}

TEST_F(SdkTest, PendingCallbacksGoUncalledWithTheirEngine) {
    // Declared outside the inner scope so that it outlives the engine whose callback points to it.
    Outcomes outcomes;
    {
        Engine other;
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
        ZeloKit::init({});
        for (int i = 0; i < 5; ++i) other.Tick(0.02f);
        // The scope ends with no further tick, so this advertisement is still showing when its
        // engine is destroyed.
        ZeloKitAdsHelper::ShowInterstitial("ad_interstitial_home", outcomes.Interstitial("home"));
    }
    // These frames run on the fixture's engine and must not deliver the callback left over from
    // the other one.
    Frames(10);
    EXPECT_TRUE(outcomes.calls.empty());
    // The fixture's engine has an SDK of its own, never started.
    EXPECT_FALSE(ZeloKit::isInitialized());
}

}  // namespace
