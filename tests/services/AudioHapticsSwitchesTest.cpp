/*
 * Checks that the music, sound and vibration switches kept by GameStatistics reach SoundDirector
 * and VibrationManager, both when saved settings are applied and when a switch changes later. Each
 * test gets its own data folder, an engine and an empty main scene, and builds audio objects only
 * if it needs them.
 */
#include <gtest/gtest.h>

#include "AudioScene.h"
#include "foundation/GameDataManager.h"
#include "foundation/GameStatistics.h"
#include "foundation/SettingsOverrideGate.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"
#include "services/VibrationManager.h"
#include "support/TempFolder.h"

namespace {

class AudioHapticsSwitchesTest : public ::testing::Test {
protected:
    AudioHapticsSwitchesTest() {
        engine::DataFolder::Set(folder.Path());
        SettingsOverrideGate::Pass();
        GameDataManager::ResetInstance();
        engine::SceneManager::RegisterBuilder("Main", [](engine::Scene) {});
        engine::SceneManager::LoadScene("Main");
    }
    ~AudioHapticsSwitchesTest() override {
        GameDataManager::ResetInstance();
        SettingsOverrideGate::Reset();
        // The vibration switch is static and outlives the test, so it is put back on for the tests
        // that follow.
        VibrationManager::SetIsEnabled(true);
        engine::KeyValueStore::CloseCurrent();
    }

    // Members are destroyed in reverse order, so the engine goes before the folder.
    testing_support::TempFolder folder;
    engine::Engine game;
};

TEST_F(AudioHapticsSwitchesTest, TheSavedSwitchesReachAudioAndHapticsAtStartUp) {
    auto* director = testing_audio::BuildDirector();
    testing_audio::BuildHaptics();
    // Has to be written before GameStatistics::Instance is first called below, as the progress is
    // loaded from this entry.
    ASSERT_TRUE(engine::KeyValueStore::Current()->Set("GameStatistics",
                                                      R"({"_music":false,"_sound":false,"_vibro":false})"));
    GameStatistics& progress = GameStatistics::Instance();
    progress.ApplySettings();
    EXPECT_TRUE(director->MuteMusic());
    EXPECT_TRUE(director->MuteSfx());
    EXPECT_FALSE(VibrationManager::IsEnabled());

    progress.SetMusic(true);
    progress.SetVibro(true);
    EXPECT_FALSE(director->MuteMusic());
    // Sound was not switched back on, so it keeps its saved value while the other two change.
    EXPECT_TRUE(director->MuteSfx());
    EXPECT_TRUE(VibrationManager::IsEnabled());
}

TEST_F(AudioHapticsSwitchesTest, WithoutTheServicesTheSwitchesAreKeptAndVibrationStillObeys) {
    engine::LogCapture log;
    GameStatistics& progress = GameStatistics::Instance();
    // No director is in the scene: the setter logs one warning and still keeps the value.
    progress.SetMusic(false);
    progress.SetVibro(false);
    EXPECT_FALSE(progress.Music());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "SoundDirector"), 1);
    EXPECT_FALSE(VibrationManager::IsEnabled());
}

}  // namespace
