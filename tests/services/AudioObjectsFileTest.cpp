/*
 * Loads the AudioObjects scene from the content folder next to this source file and checks that
 * the components' references were filled in: the mixer, the sources with their output groups, the
 * clips and the loop flag. It ends by playing music through the loaded director.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Engine.h"
#include "platform/audio/AudioAssets.h"
#include "platform/content/ContentCheck.h"
#include "platform/content/ContentLibrary.h"
#include "services/BackButtonInputHandler.h"
#include "services/HapticManager.h"
#include "services/SoundDirector.h"
#include "services/SoundPlayer.h"

using namespace engine;

namespace {

// The audio objects of the main scene as a scene file describes them (tests/services/content).
TEST(AudioObjectsFileTest, TheMainScenesAudioObjectsLoadFromASceneFile) {
    Engine engine;
    // The path is built from __FILE__, so the source tree must be reachable at its build-time path
    // when the test runs.
    ASSERT_TRUE(ContentLibrary::Mount(std::filesystem::path(__FILE__).parent_path() / "content"));
    // Each content error becomes a failure of its own without ending the test, so one run reports
    // them all.
    for (const auto& error : ContentCheck::Run({"AudioObjects"})) ADD_FAILURE() << error.ToString();
    SceneManager::LoadScene("AudioObjects");

    auto* director = Tolvar::SoundDirector::SoundDirector::Instance();
    // Null checks use ASSERT where the pointer is dereferenced next, so a missing object ends the
    // test instead of crashing it.
    ASSERT_NE(director, nullptr);
    EXPECT_EQ(director->_mixer, AudioAssets::LoadMixer("AudioMixer"));
    ASSERT_TRUE(director->_musicSource2);
    EXPECT_EQ(director->_musicSource2->gameObject()->name(), "Music2");
    EXPECT_EQ(director->_musicSource2->output().name, "Music2");
    ASSERT_TRUE(director->_duckAllSource);
    EXPECT_EQ(director->_duckAllSource->output().name, "DuckAll");

    auto* player = SoundPlayer::Instance();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->_personExplosion, AudioAssets::FindClip("Sounds/PersonExplosion"));
    ASSERT_TRUE(player->_fireExtinguisher);
    EXPECT_EQ(player->_fireExtinguisher->clip(), AudioAssets::FindClip("Sounds/FireExtinguisher"));
    EXPECT_TRUE(player->_fireExtinguisher->loop());
    EXPECT_NE(HapticManager::Instance(), nullptr);
    EXPECT_NE(FindObjectOfType<BackButtonInputHandler>(), nullptr);

    // Unmuting first keeps the last check independent of the mute state the director loaded with.
    director->SetMuteMusic(false);
    director->PlayMusic(AudioAssets::FindClip("Music/Bgm1"), 1.0f);
    EXPECT_TRUE(director->IsMusicPlaying());
}

}  // namespace
