/*
 * Checks the haptic service from a request down to the calls recorded at the vibration bridge.
 * Most requests pass through a runner component, so they happen inside an engine frame, and the
 * tests then tick fixed frames and read back the recorded presets and game times. The enabled
 * switch is static state shared by all tests, so the fixture turns it on before each one and again
 * afterwards. The expected numbers depend on the frame step, because a repeated impact can only
 * come on a frame boundary.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "AudioScene.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/vibration/VibrationBridge.h"
#include "services/HapticManager.h"
#include "services/VibrationManager.h"

using namespace engine;

namespace {

using Preset = VibrationManager::AndroidVibrationPreset;

// Runs a call inside a frame's update, as game code makes it.
class NextUpdate : public Behaviour {
public:
    std::function<void()> call;
    void Update() override {
        // The stored call is emptied before it runs, so it fires in one frame only, and it could
        // store a new call for a later frame without losing it.
        if (call) std::exchange(call, {})();
    }
};

class HapticManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
        haptics = testing_audio::BuildHaptics();
        runner = GameObject::Create("runner")->AddComponent<NextUpdate>();
        // SetActive drives the static VibrationManager switch, which the switch-off test reads
        // back through IsEnabled.
        haptics->SetActive(true);
    }
    // The switch outlives the fixture, so a test that turned it off would otherwise silence the
    // ones after it.
    void TearDown() override { VibrationManager::SetIsEnabled(true); }

    // Makes the call in the next frame's update and answers that frame's game time.
    float InFrame(std::function<void()> call) {
        // The call waits for the runner's Update within the tick. Time::time() read after the tick
        // is still that frame's time, so an impact made at once has offset 0 from the answer.
        runner->call = std::move(call);
        engine.Tick(kStep);
        return Time::time();
    }
    // The 1e-4 tolerance absorbs rounding from adding 0.02 many times. Without it, a sum just
    // below the target would cost one more frame. The clock can still end up to about one step
    // past a target that is no multiple of 0.02.
    void AdvanceTo(float time) {
        while (Time::time() + 1e-4f < time) engine.Tick(kStep);
    }
    static std::vector<float> CallTimesSince(float start) {
        std::vector<float> times;
        for (const auto& call : VibrationBridge::Calls()) times.push_back(call.gameTime - start);
        return times;
    }
    static Preset PresetOf(const VibrationBridge::Call& call) {
        return {call.durationMilliseconds, call.amplitude, call.isLowAmplitude};
    }

    static constexpr float kStep = 0.02f;
    Engine engine;
    HapticManager* haptics = nullptr;
    NextUpdate* runner = nullptr;
};

// Checks the preset lookup and the playing separately, so a wrong table entry can be told from a
// wrong hand-over to the bridge. None has no effect at the bridge and answers a default preset.
TEST_F(HapticManagerTest, EveryVibrationTypeHasItsPresetAndPlaysItThroughTheBridge) {
    struct Row {
        VibrationType type;
        Preset preset;
    };
    const Row table[] = {
        {VibrationType::Pop, {15, 10, true}},
        {VibrationType::Peek, {15, 10, true}},
        {VibrationType::NotificationError, {15, 20, true}},
        {VibrationType::NotificationSuccess, {15, 20, true}},
        {VibrationType::NotificationWarning, {15, 20, true}},
        {VibrationType::ImpactLight, {10, 25, true}},
        {VibrationType::ImpactMedium, {15, 100, false}},
        {VibrationType::ImpactHeavy, {35, 200, false}},
        {VibrationType::Selection, {15, 15, true}},
        {VibrationType::Failed, {150, 70, false}},
        {VibrationType::Cancel, {50, 70, false}},
        {VibrationType::TryAgain, {150, 50, false}},
        {VibrationType::Standard, {150, 50, false}},
        {VibrationType::Alert, {150, 50, false}},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(static_cast<int>(row.type));
        // Clearing for each row makes Calls()[0] this row's own vibration.
        VibrationBridge::ClearCalls();
        EXPECT_EQ(VibrationManager::GetAndroidVibrationPreset(row.type), row.preset);
        VibrationManager::PlayVibration(row.type);
        ASSERT_EQ(VibrationBridge::Calls().size(), 1u);
        EXPECT_EQ(PresetOf(VibrationBridge::Calls()[0]), row.preset);
    }
    VibrationBridge::ClearCalls();
    VibrationManager::PlayVibration(VibrationType::None);
    EXPECT_TRUE(VibrationBridge::Calls().empty());
    EXPECT_EQ(VibrationManager::GetAndroidVibrationPreset(VibrationType::None), Preset{});
    EXPECT_TRUE(VibrationManager::IsAnyVibrationAvailable());
}

TEST_F(HapticManagerTest, SingleImpactsPlayTheirPresetsAtOnce) {
    haptics->LightImpact();
    haptics->MediumImpact();
    haptics->Failure();
    ASSERT_EQ(VibrationBridge::Calls().size(), 3u);
    EXPECT_EQ(PresetOf(VibrationBridge::Calls()[0]), (Preset{10, 25, true}));
    EXPECT_EQ(PresetOf(VibrationBridge::Calls()[1]), (Preset{15, 100, false}));
    EXPECT_EQ(PresetOf(VibrationBridge::Calls()[2]), (Preset{150, 70, false}));
}

// The request runs in a frame so that the 0.1 s gaps are measured from a known game time.
TEST_F(HapticManagerTest, TripleMediumImpactComesAtZeroPointOneAndPointTwoSeconds) {
    float start = InFrame([&] { haptics->TripleMediumImpact(); });
    AdvanceTo(start + 1.0f);
    auto times = CallTimesSince(start);
    ASSERT_EQ(times.size(), 3u);
    const float expected[] = {0.0f, 0.1f, 0.2f};
    for (int i = 0; i < 3; ++i) {
        // Each impact may be late by less than one frame but not early: the second must fall
        // between about 0.1 and 0.12 s.
        EXPECT_GE(times[i], expected[i] - 1e-4f) << i;
        EXPECT_LT(times[i], expected[i] + kStep) << i;
        EXPECT_EQ(PresetOf(VibrationBridge::Calls()[i]), (Preset{15, 100, false}));
    }
}

// Four impacts fit times of about 0, 0.1, 0.2 and 0.3 s. The wait for 0.35 s ends on the frame
// near 0.36, still ahead of a fifth. Running on to 1 s shows that the stop held.
TEST_F(HapticManagerTest, ALoopStoppedAfter0_35SecondsGaveFourImpacts) {
    float start = InFrame([&] { haptics->PlayImpactLoop(HapticTypes::LightImpact, "wire"); });
    AdvanceTo(start + 0.35f);
    haptics->StopImpactLoop("wire");
    AdvanceTo(start + 1.0f);
    ASSERT_EQ(VibrationBridge::Calls().size(), 4u);
    for (const auto& call : VibrationBridge::Calls()) EXPECT_EQ(PresetOf(call), (Preset{10, 25, true}));
}

TEST_F(HapticManagerTest, WithTheSwitchOffNothingReachesTheBridge) {
    haptics->SetActive(false);
    EXPECT_FALSE(VibrationManager::IsEnabled());
    haptics->LightImpact();
    InFrame([&] { haptics->TripleMediumImpact(); });
    // The wait is longer than the 0.2 s a triple impact needs, so late repeats would show up too.
    AdvanceTo(Time::time() + 0.5f);
    EXPECT_TRUE(VibrationBridge::Calls().empty());
}

// An unsupported type is refused as a whole: one warning for a request of two impacts, and no
// vibration. The empty record also means the later count of two belongs to Failure alone.
TEST_F(HapticManagerTest, OnlyFailureLightAndMediumRepeat) {
    LogCapture log;
    InFrame([&] { haptics->MultipleImpact(HapticTypes::Selection, 2, {}); });
    AdvanceTo(Time::time() + 0.5f);
    EXPECT_TRUE(VibrationBridge::Calls().empty());
    EXPECT_EQ(log.Count(LogLevel::Warning, "Selection is not supported."), 1);

    InFrame([&] { haptics->MultipleImpact(HapticTypes::Failure, 2, {}); });
    AdvanceTo(Time::time() + 0.5f);
    ASSERT_EQ(VibrationBridge::Calls().size(), 2u);
    EXPECT_EQ(PresetOf(VibrationBridge::Calls()[1]), (Preset{150, 70, false}));
}

// A loop started with no id cannot be stopped by name, so it is ended by stopping all impacts and
// then by destroying the manager.
TEST_F(HapticManagerTest, ALoopWithoutAnIdEndsWithItsManager) {
    InFrame([&] { haptics->PlayImpactLoop(HapticTypes::LightImpact, {}); });
    AdvanceTo(Time::time() + 0.25f);
    haptics->StopAllImpacts();
    auto calls = VibrationBridge::Calls().size();
    AdvanceTo(Time::time() + 0.5f);
    EXPECT_EQ(VibrationBridge::Calls().size(), calls);

    InFrame([&] { haptics->PlayImpactLoop(HapticTypes::LightImpact, {}); });
    Destroy(haptics->gameObject());
    // The count is taken before any further frame, so even a single impact after the destroy would
    // fail the comparison.
    calls = VibrationBridge::Calls().size();
    AdvanceTo(Time::time() + 0.5f);
    EXPECT_EQ(VibrationBridge::Calls().size(), calls);
    EXPECT_EQ(HapticManager::Instance(), nullptr);
}

}  // namespace
