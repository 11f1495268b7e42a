/*
 * Checks the facade through which the game asks for its sounds, where a single call gives both a
 * clip and a matching vibration. Effects travel through the sound director to the recorded audio
 * starts and through the haptic manager to the vibration bridge, and the two paths are checked to
 * be independent of each other. The fire and extinguisher sounds run on the player's own sources
 * instead. Looping requests need a matching stop, or end with their scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioScene.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/audio/HeadlessAudio.h"
#include "platform/vibration/VibrationBridge.h"
#include "services/SoundPlayer.h"
#include "services/VibrationManager.h"

using namespace engine;

namespace {

enum class Haptic { None, Light, TripleMedium, Medium };

class SoundPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
        // The director and the haptics are built before the player that calls on them, and the
        // haptics are switched on explicitly.
        director = testing_audio::BuildDirector();
        testing_audio::BuildHaptics()->SetActive(true);
        player = testing_audio::BuildPlayer();
    }
    void TearDown() override { VibrationManager::SetIsEnabled(true); }

    // Counts in game time, with a small tolerance so that rounding in the summed 0.02 steps does
    // not add a frame.
    void Advance(float seconds) {
        float end = Time::time() + seconds;
        while (Time::time() + 1e-4f < end) engine.Tick(0.02f);
    }
    void Clear() {
        HeadlessAudio::Clear();
        VibrationBridge::ClearCalls();
    }
    static std::vector<std::string> ClipsPlayed() {
        std::vector<std::string> clips;
        for (const auto& start : HeadlessAudio::Starts()) clips.push_back(start.clip);
        return clips;
    }
    // The amplitude identifies the impact: 25 is the light preset and 100 the medium one.
    static int Impacts(std::int32_t amplitude) {
        int count = 0;
        for (const auto& call : VibrationBridge::Calls()) count += call.amplitude == amplitude ? 1 : 0;
        return count;
    }

    Engine engine;
    Tolvar::SoundDirector::SoundDirector* director = nullptr;
    SoundPlayer* player = nullptr;
};

TEST_F(SoundPlayerTest, EachEffectPlaysItsClipOnTheEffectsSourceWithItsHaptic) {
    struct Effect {
        // A pointer to member lets one loop call every effect on the same player.
        void (SoundPlayer::*play)();
        const char* clip;
        int light, medium;
    };
    const Effect effects[] = {
        {&SoundPlayer::TakeObject, "Sounds/TakeObject", 1, 0},
        {&SoundPlayer::DropObject, "Sounds/DropObject", 1, 0},
        {&SoundPlayer::ObjectFalls, "Sounds/ObjectFalls", 1, 0},
        {&SoundPlayer::WaterSpill, "Sounds/WaterSpill", 1, 0},
        {&SoundPlayer::ProductPurchase, "Sounds/ProductPurchase", 1, 0},
        {&SoundPlayer::PlugConnected, "Sounds/PlugConnected", 1, 0},
        {&SoundPlayer::TurnOnWifi, "Sounds/TurnOnWifi", 1, 0},
        {&SoundPlayer::Victory, "Sounds/Victory", 0, 3},
        {&SoundPlayer::WallBreaking, "Sounds/WallBreaking", 0, 3},
        {&SoundPlayer::TargetCompleted, "Sounds/TargetCompleted", 1, 0},
        {&SoundPlayer::PhotoCapturing, "Sounds/PhotoCapturing", 1, 0},
        {&SoundPlayer::PersonExplosion, "Sounds/PersonExplosion", 0, 1},
        {&SoundPlayer::DropWire, "Sounds/DropWire", 1, 0},
    };
    for (const auto& effect : effects) {
        SCOPED_TRACE(effect.clip);
        Clear();
        (player->*effect.play)();
        // Half a second is enough for a triple impact, whose last one comes at 0.2 s, to be
        // complete before counting.
        Advance(0.5f);
        ASSERT_EQ(ClipsPlayed(), std::vector<std::string>{effect.clip});
        EXPECT_EQ(HeadlessAudio::Starts()[0].source, "Sfx");
        EXPECT_EQ(HeadlessAudio::Starts()[0].kind, HeadlessAudio::StartKind::OneShot);
        EXPECT_EQ(Impacts(25), effect.light);
        EXPECT_EQ(Impacts(100), effect.medium);
        // The total must equal light plus medium, which rules out vibrations of any other
        // amplitude.
        EXPECT_EQ(VibrationBridge::Calls().size(), static_cast<std::size_t>(effect.light + effect.medium));
    }
}

// WireTension starts a vibration loop that DropWire ends before giving its own single impact. The
// extra second would raise the count if the loop were still running.
TEST_F(SoundPlayerTest, WireTensionVibratesLightlyUntilTheWireDrops) {
    player->WireTension();
    EXPECT_EQ(ClipsPlayed(), std::vector<std::string>{"Sounds/WireTension"});
    Advance(0.35f);
    EXPECT_EQ(Impacts(25), 4);
    player->DropWire();
    EXPECT_EQ(ClipsPlayed(), (std::vector<std::string>{"Sounds/WireTension", "Sounds/DropWire"}));
    Advance(1.0f);
    EXPECT_EQ(Impacts(25), 5);  // the loop's four and the drop's one
}

TEST_F(SoundPlayerTest, TheExtinguisherLoopsItsSourceAndVibratesUntilSwitchedOff) {
    player->PlayFireExtinguisher();
    EXPECT_TRUE(player->_fireExtinguisher->isPlaying());
    Advance(3.0f);  // longer than its clip: the source loops
    EXPECT_TRUE(player->_fireExtinguisher->isPlaying());
    int impacts = Impacts(25);
    // One impact about every 0.1 s gives around 30 in 3 s, and the bound leaves room for frame
    // timing.
    EXPECT_GE(impacts, 29);
    player->StopFireExtinguisher();
    EXPECT_FALSE(player->_fireExtinguisher->isPlaying());
    Advance(1.0f);
    // The count is unchanged a second after the stop, so the vibration loop ended together with
    // the sound.
    EXPECT_EQ(Impacts(25), impacts);
    // The source bypasses the director: its one start is the source's own.
    ASSERT_EQ(HeadlessAudio::Starts().size(), 1u);
    EXPECT_EQ(HeadlessAudio::Starts()[0].source, "FireExtinguisher");
    EXPECT_EQ(HeadlessAudio::Starts()[0].kind, HeadlessAudio::StartKind::Play);
}

// Asking again while the fire burns starts the source anew, and stopping a source that is not
// playing is harmless.
TEST_F(SoundPlayerTest, TheFireSoundRestartsWhenAskedAgainAndHasNoHaptic) {
    player->StopFireBurns();  // not playing: nothing changes
    EXPECT_TRUE(HeadlessAudio::Starts().empty());
    player->StartFireBurns();
    Advance(1.0f);
    player->StartFireBurns();
    ASSERT_EQ(HeadlessAudio::Starts().size(), 2u);
    // The second start carries the current time, so it is a real restart and not the first one
    // read again.
    EXPECT_FLOAT_EQ(HeadlessAudio::Starts()[1].startTime, Time::unscaledTime());
    EXPECT_TRUE(VibrationBridge::Calls().empty());
    player->StopFireBurns();
    EXPECT_FALSE(player->_fireSource->isPlaying());
}

// Muting works on the mixer only, so the start is still recorded, at the silence level, and the
// vibration does not depend on it.
TEST_F(SoundPlayerTest, MutedEffectsAreSilentButStillVibrate) {
    director->SetMuteSfx(true);
    player->TakeObject();
    ASSERT_EQ(HeadlessAudio::Starts().size(), 1u);
    EXPECT_FLOAT_EQ(HeadlessAudio::Starts()[0].levelDb, AudioMixer::kSilenceDb);
    EXPECT_EQ(Impacts(25), 1);
}

// The four calls come at about 0, 0.06, 0.12 and 0.18 s, all inside the director's 0.3 s window.
// The fourth sound is refused, but its light impact still plays.
TEST_F(SoundPlayerTest, TheRateLimitDropsSoundsButNotTheirHaptics) {
    for (int i = 0; i < 4; ++i) {
        player->TakeObject();
        Advance(0.06f);
    }
    EXPECT_EQ(HeadlessAudio::CountOf("Sounds/TakeObject"), 3);
    EXPECT_EQ(Impacts(25), 4);
}

TEST_F(SoundPlayerTest, LoopsStartedInALevelEndWhenItsSceneUnloads) {
    SceneManager::RegisterBuilder("Level", [](Scene) {});
    Scene level = SceneManager::LoadScene("Level");
    // The loops are started while Level is the active scene. Unloading it must end them although
    // the player itself lives on and can still be queried.
    SceneManager::SetActiveScene(level);
    player->WireTension();
    player->PlayFireExtinguisher();
    player->StartFireBurns();
    Advance(0.2f);
    ASSERT_TRUE(player->_fireExtinguisher->isPlaying());
    ASSERT_TRUE(player->_fireSource->isPlaying());
    ASSERT_TRUE(SceneManager::UnloadSceneAsync(level));
    // The unload is asynchronous, so some frames pass before its effects are checked.
    Advance(0.1f);
    EXPECT_FALSE(player->_fireExtinguisher->isPlaying());
    EXPECT_FALSE(player->_fireSource->isPlaying());
    // Counted after the unload, so any vibration loop still running would raise the number during
    // the next second.
    auto impacts = VibrationBridge::Calls().size();
    Advance(1.0f);
    EXPECT_EQ(VibrationBridge::Calls().size(), impacts);
}

TEST_F(SoundPlayerTest, WithoutTheServicesNothingBreaks) {
    Destroy(director->gameObject());
    Destroy(HapticManager::Instance()->gameObject());
    // One frame lets both destroys take effect, so the calls below run with neither service
    // present.
    engine.Tick(0.02f);
    player->TakeObject();
    player->WireTension();
    player->DropWire();
    player->PlayFireExtinguisher();
    Advance(0.3f);
    EXPECT_TRUE(VibrationBridge::Calls().empty());
    // The extinguisher still sounds because its source belongs to the player and needs no
    // director, while its vibration is simply left out.
    EXPECT_TRUE(player->_fireExtinguisher->isPlaying());
}

}  // namespace
