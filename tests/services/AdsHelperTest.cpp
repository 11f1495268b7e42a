#include "services/AdsHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdk/SdkStandIn.h"
#include "platform/sdk/ZeloKitAdsHelper.h"
#include "support/SdkFixture.h"

namespace {

using engine::AdBehaviour;
using engine::AdKind;
using engine::AdOutcome;
using engine::SdkStandIn;
using engine::TrackedCall;

// Touch switches and callbacks in the order they happened.
class AdsHelperTest : public testing_support::SdkFixture {
protected:
    // StartSdk is left to the tests, because some of them pass remote settings of their own to it.
    void SetUp() override {
        SdkFixture::SetUp();
        AdsHelper::SetTouchInputSwitch(
            [this](bool active) { journal.push_back(active ? "touch on" : "touch off"); });
    }
    // The name is captured by value, since the callback may run frames later when the argument is
    // gone. The journal is reached through this, so the callback must not run after the test
    // object has ended.
    std::function<void()> Closed(std::string name) {
        return [this, name] { journal.push_back(name + " closed"); };
    }
    std::function<void(bool)> Result(std::string name) {
        return [this, name](bool earned) { journal.push_back(name + (earned ? " earned" : " not earned")); };
    }
    void Frames(int count) { SdkFixture::Frames(count); }

    std::vector<std::string> journal;
};

TEST_F(AdsHelperTest, InterstitialsShowFromTheConfiguredLevelOn) {
    StartSdk();
    // With no remote settings level 1 is too low and level 2 is the first that passes. The
    // callback still comes, at once, and the journal has no touch entry because input was not
    // switched.
    AdsHelper::ShowInterstitial("ad_interstitial_result", 1, Closed("level 1"));
    EXPECT_FALSE(SdkStandIn::IsShowingAd());
    EXPECT_EQ(journal, std::vector<std::string>{"level 1 closed"});
    EXPECT_FALSE(AdsHelper::IsInterstitialAvailable("ad_interstitial_result", 1));
    EXPECT_TRUE(AdsHelper::IsInterstitialAvailable("ad_interstitial_result", 2));

    journal.clear();
    AdsHelper::ShowInterstitial("ad_interstitial_result", 2, Closed("level 2"));
    // Until the frames run only the touch switch is recorded; the callback waits for the ad to
    // close.
    EXPECT_EQ(journal, std::vector<std::string>{"touch off"});
    Frames(engine::AdPlacements::DefaultShowFrames);
    EXPECT_EQ(journal, (std::vector<std::string>{"touch off", "touch on", "level 2 closed"}));
}

TEST_F(AdsHelperTest, RemoteStartLevelAndReadinessBothGateInterstitials) {
    StartSdk(R"({"game_settings": {"StartInterstitialLevel": 4},
                 "ads": {"placements": {"ad_interstitial_home": {"available": false}}}})");
    // The remote start level is inclusive: 3 is refused and 4 passes. The home placement is asked
    // at level 9, well past the gate, so its refusal can only come from readiness.
    EXPECT_FALSE(AdsHelper::IsInterstitialAvailable("ad_interstitial_result", 3));
    EXPECT_TRUE(AdsHelper::IsInterstitialAvailable("ad_interstitial_result", 4));
    EXPECT_FALSE(AdsHelper::IsInterstitialAvailable("ad_interstitial_home", 9));
    AdsHelper::ShowInterstitial("ad_interstitial_home", 9, Closed("home"));
    EXPECT_EQ(journal, std::vector<std::string>{"home closed"});
}

TEST_F(AdsHelperTest, TouchComesBackOnceAroundWatchedFailedAndRefusedVideos) {
    StartSdk();
    // Two frames for an ad, so that each Frames(2) below ends exactly one show.
    SdkStandIn::SetAdShowFrames(2);

    AdsHelper::ShowRewardedVideo("ad_rewarded_result_xmoney", Result("watched"));
    Frames(2);
    // From here on rewarded ads are available but end in failure. Touch goes off and on as for a
    // watched video, and only the flag handed to the callback differs.
    SdkStandIn::SetAdDefault(AdKind::Rewarded, AdBehaviour{true, AdOutcome::Failed});
    AdsHelper::ShowRewardedVideo("ad_rewarded_result_xmoney", Result("failed"));
    Frames(2);
    // The SDK is busy with a show the game did not ask for through the wrapper: it refuses at once.
    engine::ZeloKitAdsHelper::ShowInterstitial("ad_interstitial_home", {});
    AdsHelper::ShowRewardedVideo("ad_rewarded_result_chest", Result("refused"));
    // Lets the directly requested show run out. It adds nothing to the journal, as it was not
    // started through AdsHelper.
    Frames(5);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"touch off", "touch on", "watched earned", "touch off", "touch on",
                                        "failed not earned", "touch off", "touch on", "refused not earned"}));
}

TEST_F(AdsHelperTest, ARefusedSecondShowLeavesTouchOffUntilTheFirstHasClosed) {
    StartSdk();
    AdsHelper::ShowInterstitial("ad_interstitial_result", 5, Closed("first"));
    // The first show still needs touch off, so this refusal must not switch it on. In the test
    // above, where no AdsHelper show was open, a refusal did switch it back.
    AdsHelper::ShowRewardedVideo("ad_rewarded_result_chest", Result("second"));
    EXPECT_EQ(journal, (std::vector<std::string>{"touch off", "second not earned"}));
    Frames(engine::AdPlacements::DefaultShowFrames);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"touch off", "second not earned", "touch on", "first closed"}));
}

TEST_F(AdsHelperTest, NothingToShowCallsBackAtOnceWithoutTouchingInput) {
    StartSdk();
    SdkStandIn::SetAdPlacement("ad_rewarded_level_skip", {.available = false, .outcome = std::nullopt});
    AdsHelper::ShowRewardedVideo("", Result("empty"));
    AdsHelper::ShowRewardedVideo("ad_rewarded_level_skip", Result("not ready"));
    // An empty id and a placement that is not ready are turned down before input is switched,
    // unlike a refusal by a busy SDK, which leaves a touch off and touch on pair.
    EXPECT_EQ(journal, (std::vector<std::string>{"empty not earned", "not ready not earned"}));
    EXPECT_FALSE(AdsHelper::IsRewardedVideoAvailable(""));
    EXPECT_FALSE(SdkStandIn::IsShowingAd());
}

TEST_F(AdsHelperTest, RewardedSlotStateIsTracked) {
    StartSdk();
    SdkStandIn::SetAdPlacement("ad_rewarded_level_skip", {.available = false, .outcome = std::nullopt});
    AdsHelper::TrackRewardedVideoState("ad_rewarded_collection");
    AdsHelper::TrackRewardedVideoState("ad_rewarded_level_skip");
    // An empty id is still tracked, as unavailable, rather than dropped.
    AdsHelper::TrackRewardedVideoState("");
    EXPECT_EQ(SdkStandIn::TrackedCalls(),
              (std::vector<TrackedCall>{
                  {"trackEvent", "slot_on_screen", {"ad_rewarded_collection", "available"}},
                  {"trackEvent", "slot_on_screen", {"ad_rewarded_level_skip", "unavailable"}},
                  {"trackEvent", "slot_on_screen", {"", "unavailable"}},
              }));
    EXPECT_FALSE(AdsHelper::IsBannerAllowed(10));
}

}  // namespace
