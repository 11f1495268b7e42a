// The start-up splash: the gate between the engine's start and the game's, and how long it stays.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/GameDataManager.h"
#include "foundation/GameSettings.h"
#include "foundation/GameStatistics.h"
#include "foundation/SettingsOverrideGate.h"
#include "platform/Time.h"
#include "platform/json/Json.h"
#include "platform/storage/KeyValueStore.h"
#include "services/SplashController.h"
#include "support/InterfaceTestKit.h"
#include "support/SdkFixture.h"

namespace {

// Plays the start-up splash frame by frame on a running engine and measures when it hands over,
// when it has fully appeared and when it is gone. Each test calls Show, starts the SDK if it needs
// to, steps frames and reads the engine's clock; the splash reference turning false is the sign
// that it closed. The override gate, the saved progress and the game settings are shared by the
// whole process, so SetUp and TearDown reset them around every test.
class SplashControllerTest : public testing_support::SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        SettingsOverrideGate::Reset();
        GameDataManager::ResetInstance();
        engine::ZeloKitGameConfig::SetGameSettingsApplier(
            [](const std::string& text) { GameSettings::Instance().ApplyRemoteOverride(text); });
        engine::Canvas* canvas = testing_support::CreateCanvas("Splash", 100);
        auto* object = engine::GameObject::Create("Splash", canvas->transform());
        // Kept inactive while the component is added and its background assigned, so the splash
        // does not come alive half wired.
        object->SetActive(false);
        splash = object->AddComponent<SplashController>();
        splash->_background = object->AddComponent<engine::Image>();
    }
    void TearDown() override {
        engine::ZeloKitGameConfig::SetGameSettingsApplier({});
        // Undoes any remote override, such as the start money of 300, which would otherwise leak
        // into later tests. The progress is dropped before its store is closed, and the base class
        // puts the data folder back last.
        GameSettings::Instance() = authored;
        GameDataManager::ResetInstance();
        engine::KeyValueStore::CloseCurrent();
        SettingsOverrideGate::Reset();
        SdkFixture::TearDown();
    }

    void AddImages(int count) {
        for (int i = 0; i < count; ++i) {
            auto* logo = testing_support::CreateRect("Logo" + std::to_string(i), splash->transform());
            splash->_images.emplace_back(logo->gameObject()->AddComponent<engine::Image>());
        }
    }
    // Runs frames until the splash has gone; the real time at which it went.
    float RunUntilClosed(float limitSeconds = 10) {
        while (splash && engine::Time::unscaledTime() < limitSeconds) Frames(1);
        // A splash that never goes ends the loop at the limit, so the caller's comparison fails on
        // about 10 s instead of the test hanging.
        return engine::Time::unscaledTime();
    }
    // The game's hand-over: hold the splash, then let it close half a second of game time later.
    static void HandOverAsTheGameDoes(const std::shared_ptr<SplashControllerContext>& context) {
        // Closing is barred while the hold changes from its default of 0 to 0.5 s, and is allowed
        // again only once the new hold is in place.
        context->SetAllowToClose(false);
        context->SetHoldTimeBeforeHide(0.5f);
        context->SetAllowToClose(true);
    }

    engine::Ref<SplashController> splash;
    // Copied when the fixture is constructed, before SetUp and before any override can be applied.
    const GameSettings authored = GameSettings::Instance();
};

TEST_F(SplashControllerTest, WaitsForTheSdkAndAppliesTheOverrideBeforeTheSavedProgressIsFirstUsed) {
    std::shared_ptr<SplashControllerContext> handedOver;
    int bucksAtHandOver = -1;
    splash->Show(
        [&](std::shared_ptr<SplashControllerContext> context) {
            handedOver = context;
            // Read inside the callback because the value depends on the settings at the first use
            // of the progress: an override applied any later would miss it.
            bucksAtHandOver = GameStatistics::Instance().Bucks();
        },
        {});
    // Two seconds of frames, longer than the splash's minimum stay, so time alone is shown not to
    // open the gate.
    Frames(120);
    EXPECT_FALSE(handedOver) << "no time-out: the game waits for the SDK";
    EXPECT_FALSE(SettingsOverrideGate::IsPassed());

    // The inner settings are a JSON string within JSON, hence the escaped quotes. The text is set
    // before init so that the starting SDK finds it.
    engine::SdkStandIn::SetRemoteConfigText(
        R"({"game_settings": {"GameSettingsJson": "{\"_economySettings\": {\"_startMoney\": 300}}"}})");
    engine::ZeloKit::init(KeysOfTheRightShape());
    for (int i = 0; i < 10 && !handedOver; ++i) Frames(1);
    ASSERT_TRUE(handedOver);
    EXPECT_EQ(bucksAtHandOver, 300) << "a new player starts with the overridden money";
    EXPECT_TRUE(handedOver->AllowToClose());
    EXPECT_FLOAT_EQ(handedOver->MinDuration(), SplashController::MinDuration);
    EXPECT_FLOAT_EQ(handedOver->HoldTimeBeforeHide(), 0.0f);
    EXPECT_NE(AnalyticsFile().find(R"("tutor_step")"), std::string::npos);
    EXPECT_NE(AnalyticsFile().find("start_loading"), std::string::npos);
}

TEST_F(SplashControllerTest, SendsTheFirstFunnelStepOnlyOnAFirstLoad) {
    // Stored before Show, while no progress has been read since the reset in SetUp, so the first
    // read finds a returning player.
    ASSERT_TRUE(engine::KeyValueStore::Current()->Set("GameStatistics", R"({"IsFirstLoad": false})"));
    splash->Show({}, {});
    engine::ZeloKit::init(KeysOfTheRightShape());
    Frames(10);
    // Shows that the start went through, so the missing funnel step below is not merely a start
    // that never happened.
    EXPECT_TRUE(SettingsOverrideGate::IsPassed());
    EXPECT_EQ(AnalyticsFile().find("tutor_step"), std::string::npos);
}

struct TimingCase {
    const char* name;
    float sdkAfter;  // seconds before the SDK is started
    bool handOver;
    float closedAt;  // seconds from the showing, the hide's fade of 0.6 s included
};

class SplashTimingTest : public SplashControllerTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(SplashTimingTest, StaysItsMinimumInRealTimeThenHoldsInGameTime) {
    const TimingCase& c = GetParam();
    splash->Show(
        c.handOver ? SplashController::Callback(HandOverAsTheGameDoes) : SplashController::Callback(), {});
    while (engine::Time::unscaledTime() < c.sdkAfter) Frames(1);
    engine::ZeloKit::init(KeysOfTheRightShape());
    // The tolerance of 0.06 s is between three and four frames of 1/60 s.
    EXPECT_NEAR(RunUntilClosed(), c.closedAt, 0.06f);
}

INSTANTIATE_TEST_SUITE_P(Starts, SplashTimingTest,
                         ::testing::Values(TimingCase{"SdkReadyAtOnce", 0.0f, true, 1.2f + 0.5f + 0.6f},
                                           // ready three frames after it is started
                                           TimingCase{"SdkReadyAfter3s", 3.0f, true, 3.05f + 0.5f + 0.6f},
                                           TimingCase{"NoCallback", 0.0f, false, 1.2f + 0.6f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SplashControllerTest, AStoppedGameHoldsTheSplashWhileTheMinimumRunsOut) {
    splash->Show(HandOverAsTheGameDoes, {});
    engine::ZeloKit::init(KeysOfTheRightShape());
    // Game time stands still from here while real time runs on: the 300 frames below are 5 s.
    engine::Time::SetTimeScale(0);
    Frames(300);
    EXPECT_TRUE(splash) << "the hold counts game time";
    engine::Time::SetTimeScale(1);
    float resumed = engine::Time::unscaledTime();
    EXPECT_NEAR(RunUntilClosed() - resumed, 0.5f + 0.6f, 0.06f) << "the minimum was already over";
}

class SplashShowTest : public SplashControllerTest, public ::testing::WithParamInterface<int> {};

TEST_P(SplashShowTest, TheShowCallbackComesWhenTheLastPartHasAppeared) {
    int images = GetParam();
    AddImages(images);
    float shownAt = -1;
    splash->Show({}, [&] { shownAt = engine::Time::time(); });
    // One second, enough for the longest case: three logos end at 0.5 + 2 * 0.05 = 0.6 s. Had the
    // callback not come by then, shownAt would still be -1.
    Frames(60);
    // The background fades in over 0.5 s; the logos rise one after another, 0.05 s apart, 0.5 s each.
    EXPECT_NEAR(shownAt, 0.5f + (images > 0 ? (images - 1) * 0.05f : 0.0f), 0.02f);
    EXPECT_FLOAT_EQ(splash->_background->color().a, 1.0f);
}

// No logos leaves the background as the last part to appear; three make the last logo decide.
INSTANTIATE_TEST_SUITE_P(Logos, SplashShowTest, ::testing::Values(0, 3));

}  // namespace
