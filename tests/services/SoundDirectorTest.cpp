/*
 * Checks the sound director against a headless audio back end, which records every start with its
 * source, clip, kind and level, and against the mixer, which shows the snapshots and volumes the
 * director set. Tests register short clips, make requests and tick the engine by hand, so fades,
 * track ends and rate limits follow a known clock. Music alternates between two sources, while
 * effects and voices go to sources chosen by how they duck the rest.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "AudioScene.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/audio/HeadlessAudio.h"
#include "services/SoundDirector.h"

using namespace engine;
using Tolvar::SoundDirector::SoundDirector;
using Duck = SoundDirector::DuckType;

namespace {

class SoundDirectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
        director = testing_audio::BuildDirector();
        director->SetMuteMusic(false);  // as start-up pushes the saved music switch
        // The volume and snapshot checks rely on this being the same mixer that the director
        // drives.
        mixer = AudioAssets::LoadMixer("AudioMixer");
        a = AudioAssets::RegisterClip("Test/A", 10.0f);
        b = AudioAssets::RegisterClip("Test/B", 10.0f);
        click = AudioAssets::RegisterClip("Test/Click", 0.1f);
    }

    // The tick count is rounded, not cut off, because a quotient such as 0.35 / 0.05 may fall just
    // under 7 in floating point and would lose a frame.
    void Advance(float seconds, float step = 0.05f) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds / step)); i < n; ++i) engine.Tick(step);
    }
    // An unknown parameter fails the test here, so the 0 it returns cannot pass for a real level
    // of 0 dB.
    float Db(const char* parameter) {
        float value = 0;
        EXPECT_TRUE(mixer->GetFloat(parameter, value));
        return value;
    }
    // Keeps the order of the starts, so a result shows the sequence of clips on one source.
    std::vector<std::string> StartsOn(const std::string& source) {
        std::vector<std::string> clips;
        for (const auto& start : HeadlessAudio::Starts()) {
            if (start.source == source) clips.push_back(start.clip);
        }
        return clips;
    }

    Engine engine;
    SoundDirector* director = nullptr;
    std::shared_ptr<AudioMixer> mixer;
    AudioClipPtr a, b, click;
};

TEST_F(SoundDirectorTest, IsFoundOnceAndKeptAcrossSceneLoads) {
    EXPECT_EQ(SoundDirector::Instance(), director);
    // The director's object sits in the engine's persistent scene, which is not unloaded along
    // with a game scene.
    EXPECT_EQ(director->gameObject()->scene().name(), "DontDestroyOnLoad");
}

// The first track goes to source 1 and the next to source 2, and the fade is made by a mixer
// transition between snapshots, not by changing the sources' own volumes.
TEST_F(SoundDirectorTest, MusicCrossFadesBetweenTheTwoSourcesThroughSnapshots) {
    director->PlayMusic(a, 1.0f);
    EXPECT_EQ(mixer->LastTransition().snapshot, "Music1");
    Advance(1.0f);
    EXPECT_FLOAT_EQ(mixer->GroupLevelDb("Music1"), 0.0f);

    director->PlayMusic(b);  // the default time, 1.5 s
    EXPECT_EQ(mixer->LastTransition().snapshot, "Music2");
    EXPECT_FLOAT_EQ(mixer->LastTransition().seconds, 1.5f);
    // Half of the 1.5 s fade: both volumes move linearly in decibels between 0 and -80, so each
    // stands at -40.
    Advance(0.75f);
    EXPECT_NEAR(mixer->PropertyValue("Music1.Volume"), -40.0f, 1e-3);
    EXPECT_NEAR(mixer->PropertyValue("Music2.Volume"), -40.0f, 1e-3);
    // 0.75 + 0.8 = 1.55 s, just past the end of the fade.
    Advance(0.8f);
    EXPECT_FLOAT_EQ(mixer->PropertyValue("Music1.Volume"), -80.0f);
    EXPECT_FLOAT_EQ(mixer->PropertyValue("Music2.Volume"), 0.0f);
    // The faded-out source keeps playing under the silent snapshot.
    EXPECT_TRUE(director->_musicSource1->isPlaying());

    director->PlayMusic(b, 1.0f);  // already heard: nothing changes
    // Only the first starts of A and B are on record, so asking for the track already heard did
    // not restart it.
    EXPECT_EQ(HeadlessAudio::Starts().size(), 2u);
    director->PlayMusic(a, 1.0f);  // only the silent source plays it: restarted there, and heard
    EXPECT_EQ(mixer->LastTransition().snapshot, "Music1");
    EXPECT_EQ(StartsOn("Music1"), (std::vector<std::string>{"Test/A", "Test/A"}));
    EXPECT_EQ(StartsOn("Music2"), (std::vector<std::string>{"Test/B"}));
    EXPECT_TRUE(director->_musicSource1->loop());
    EXPECT_TRUE(director->IsMusicPlaying());
    director->StopMusic();
    EXPECT_FALSE(director->IsMusicPlaying());
}

// Lowpass picks the filtered snapshot of the source being heard. A new track switches to the other
// source's plain snapshot without clearing the director's lowpass flag.
TEST_F(SoundDirectorTest, LowpassFollowsTheHeardSourceAndANewTrackFadesToItsPlainSnapshot) {
    director->PlayMusic(a, 0.0f);
    director->Lowpass(true);
    EXPECT_EQ(mixer->LastTransition().snapshot, "Music1Lowpass");
    EXPECT_FLOAT_EQ(mixer->LastTransition().seconds, 0.4f);
    Advance(0.4f);
    EXPECT_FLOAT_EQ(mixer->PropertyValue("Music1.Lowpass"), 900.0f);
    director->PlayMusic(b, 1.0f);
    EXPECT_EQ(mixer->LastTransition().snapshot, "Music2");
    // The flag stayed set: asking again changes nothing, turning it off fades to that plain snapshot.
    director->Lowpass(true);
    EXPECT_EQ(mixer->LastTransition().snapshot, "Music2");
    // The seconds tell the transitions apart: 1.0 is still the track change, so the repeated
    // Lowpass(true) made no new one.
    EXPECT_FLOAT_EQ(mixer->LastTransition().seconds, 1.0f);
    director->Lowpass(false);
    EXPECT_EQ(mixer->LastTransition().snapshot, "Music2");
    // The snapshot name is the same as before, so only the 0.4 s shows that turning the flag off
    // started a transition.
    EXPECT_FLOAT_EQ(mixer->LastTransition().seconds, 0.4f);
}

TEST_F(SoundDirectorTest, VolumesMapLinearValuesToDecibels) {
    struct Case {
        float linear, decibels, readBack;
    };
    // Inputs are clamped to 0..1 and then mapped as -80 + 100 * value: 0.5 gives -30, 0.8 gives 0
    // and 1 gives 20. Reading back inverts this, so -0.5 answers 0 and 2 answers 1.
    const Case cases[] = {{-0.5f, -80, 0}, {0, -80, 0},   {0.5f, -30, 0.5f},
                          {0.8f, 0, 0.8f}, {1, 20, 1.0f}, {2, 20, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.linear);
        director->SetMasterVolume(c.linear);
        EXPECT_NEAR(Db("MasterVolume"), c.decibels, 1e-4);
        EXPECT_NEAR(director->MasterVolume(), c.readBack, 1e-6);
    }
}

// A volume set while muted is remembered but not sent to the mixer, and the getter answers 0 until
// the mute ends.
TEST_F(SoundDirectorTest, MutingKeepsTheVolumeToRestore) {
    director->SetMuteMusic(true);
    director->SetBgmVolume(0.5f);
    EXPECT_FLOAT_EQ(Db("BgmVolume"), -80.0f);
    EXPECT_FLOAT_EQ(director->BgmVolume(), 0.0f);
    director->SetMuteMusic(false);
    // The 0.5 set during the mute arrives now: -80 + 100 * 0.5 = -30.
    EXPECT_FLOAT_EQ(Db("BgmVolume"), -30.0f);

    director->SetMuteSfx(true);
    EXPECT_TRUE(director->MuteSfx());
    EXPECT_FLOAT_EQ(Db("SfxVolume"), -80.0f);
    director->PlaySfx(click);
    // Muting does not suppress the start. The effect plays at the silence level.
    ASSERT_EQ(HeadlessAudio::Starts().size(), 1u);
    EXPECT_FLOAT_EQ(HeadlessAudio::Starts()[0].levelDb, AudioMixer::kSilenceDb);
    director->SetMuteSfx(false);
    EXPECT_FLOAT_EQ(Db("SfxVolume"), 0.0f);  // the cached 0.8
}

TEST_F(SoundDirectorTest, EffectsGoOnceToTheSourceOfTheirDuckType) {
    director->PlaySfx(click, Duck::None);
    director->PlaySfx(b, Duck::MusicOnly);
    director->PlaySfx("Test/A", Duck::AllSources);
    // A null clip and an unknown path must both start nothing. Only the path logs a warning, and
    // the exact lists per source below would show any stray start.
    LogCapture log;
    director->PlaySfx(AudioClipPtr{});
    director->PlaySfx("Test/Nothing");
    EXPECT_EQ(log.Count(LogLevel::Warning, "Test/Nothing"), 1);
    EXPECT_EQ(StartsOn("Sfx"), std::vector<std::string>{"Test/Click"});
    EXPECT_EQ(StartsOn("DuckBgm"), std::vector<std::string>{"Test/B"});
    EXPECT_EQ(StartsOn("DuckAll"), std::vector<std::string>{"Test/A"});
    for (const auto& start : HeadlessAudio::Starts())
        EXPECT_EQ(start.kind, HeadlessAudio::StartKind::OneShot);
}

// The limit counts starts per clip within a sliding 0.3 s window. The first three share one time,
// so at 0.25 s all still count and at 0.3 s all have left the window.
TEST_F(SoundDirectorTest, TheSameEffectStartsAtMostThreeTimesIn0_3SecondsOfGameTime) {
    for (int i = 0; i < 4; ++i) director->PlaySfx(click);
    EXPECT_EQ(HeadlessAudio::CountOf("Test/Click"), 3);
    Advance(0.25f);
    director->PlaySfx(click);
    EXPECT_EQ(HeadlessAudio::CountOf("Test/Click"), 3);
    Advance(0.05f);  // 0.3 s after the first of the three
    director->PlaySfx(click);
    EXPECT_EQ(HeadlessAudio::CountOf("Test/Click"), 4);
    // Another clip has its own count.
    director->PlaySfx(b);
    EXPECT_EQ(HeadlessAudio::CountOf("Test/B"), 1);

    // Game time: while it stands still, a fourth start is refused however long the pause.
    Advance(1.0f);
    // With the scale at 0 the ticks go on but game time stands still. The three new starts bring
    // the count to 7 and never age, so the next one is refused even after 2 s of frames.
    Time::SetTimeScale(0.0f);
    for (int i = 0; i < 3; ++i) director->PlaySfx(click);
    Advance(2.0f);
    director->PlaySfx(click);
    EXPECT_EQ(HeadlessAudio::CountOf("Test/Click"), 7);
    Time::SetTimeScale(1.0f);
    // Game time runs again, and 0.35 s takes the three starts out of the window.
    Advance(0.35f);
    director->PlaySfx(click);
    EXPECT_EQ(HeadlessAudio::CountOf("Test/Click"), 8);
}

TEST_F(SoundDirectorTest, ExemptEffectsPlayEveryTime) {
    // Clips in this list are exempt from the limit, although its name could be read the other way.
    director->_limitedSfxs = {"Test/Click"};
    for (int i = 0; i < 10; ++i) director->PlaySfx(click);
    EXPECT_EQ(HeadlessAudio::CountOf("Test/Click"), 10);
}

TEST_F(SoundDirectorTest, APlaylistInDefaultOrderAdvancesWhenATrackEnds) {
    AudioAssets::RegisterClip("Test/T1", 1.0f);
    AudioAssets::RegisterClip("Test/T2", 1.0f);
    AudioAssets::RegisterClip("Test/T3", 1.0f);
    director->PlayMusic(std::vector<std::string>{"Test/T1", "Test/T2", "Test/T3"});
    // A playlist track must not loop, or it would never end and the next one would not start.
    EXPECT_FALSE(director->_musicSource1->loop());
    Advance(3.5f);  // each track ends after 1 s and the next starts in the frame that notices
    // Tracks start at roughly 0, 1, 2 and 3 s and alternate between the sources. The fourth start
    // wraps round to T1 and lands on source 2.
    EXPECT_EQ(StartsOn("Music1"), (std::vector<std::string>{"Test/T1", "Test/T3"}));
    EXPECT_EQ(StartsOn("Music2"), (std::vector<std::string>{"Test/T2", "Test/T1"}));

    // While music is muted the playlist waits.
    director->SetMuteMusic(true);
    // T1 ends during this wait, yet the count stays at 4 because the muted playlist does not move
    // on.
    Advance(3.0f);
    EXPECT_EQ(HeadlessAudio::Starts().size(), 4u);
    director->SetMuteMusic(false);
    // A single frame after unmuting is enough for the director to notice the ended track and start
    // the next.
    engine.Tick(0.05f);
    EXPECT_EQ(HeadlessAudio::Starts().size(), 5u);

    // A single track is no playlist: it loops.
    director->PlayMusic("Test/T1", {});
    Advance(3.0f);
    EXPECT_TRUE(director->IsMusicPlaying());
    // 3 s is three times the clip's length. One added start means that the source looped and was
    // not started again.
    EXPECT_EQ(HeadlessAudio::Starts().size(), 6u);
}

TEST_F(SoundDirectorTest, ARandomPlaylistNeverPlaysATrackTwiceInARow) {
    // A fixed seed makes the order the same in each run. The checks hold for neighbouring starts,
    // not for one particular order.
    Random::InitState(7);
    director->_playlistPlayingOrder = SoundDirector::PlayingOrder::Random;
    AudioAssets::RegisterClip("Test/R1", 0.1f);
    AudioAssets::RegisterClip("Test/R2", 0.1f);
    AudioAssets::RegisterClip("Test/R3", 0.1f);
    director->PlayMusic("Test/R1", {"Test/R2", "Test/R3"});
    Advance(6.0f);
    const auto& starts = HeadlessAudio::Starts();
    // Demands a long enough run for the neighbour check below to mean something.
    ASSERT_GT(starts.size(), 20u);
    std::set<std::string> seen;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        seen.insert(starts[i].clip);
        if (i > 0) {
            EXPECT_NE(starts[i].clip, starts[i - 1].clip) << i;
        }
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(SoundDirectorTest, AShuffledPlaylistPlaysEachTrackOncePerRound) {
    Random::InitState(3);
    director->_playlistPlayingOrder = SoundDirector::PlayingOrder::Shuffle;
    std::vector<std::string> paths;
    for (int i = 0; i < 5; ++i) {
        paths.push_back("Test/S" + std::to_string(i));
        AudioAssets::RegisterClip(paths.back(), 0.1f);
    }
    director->PlayMusic(paths);
    Advance(1.2f);
    const auto& starts = HeadlessAudio::Starts();
    // The loop below reads up to index 9, so ten starts must exist first.
    ASSERT_GE(starts.size(), 10u);
    std::set<std::string> firstRound, secondRound;
    for (std::size_t i = 0; i < 5; ++i) {
        firstRound.insert(starts[i].clip);
        secondRound.insert(starts[i + 5].clip);
        EXPECT_EQ(starts[i].clip, starts[i + 5].clip);  // shuffled once, then in that order
    }
    // Five different clips in the first round, which the second repeats position by position, so
    // no track is skipped or doubled.
    EXPECT_EQ(firstRound.size(), 5u);
}

// A delayed voice is recorded at once with a start time in the future, counted in unscaled time.
// The stop comes before any frame passes, so it also has to cancel a voice that is still waiting.
TEST_F(SoundDirectorTest, AVoiceGoesToTheMusicDuckingSourceAfterItsDelay) {
    director->PlayVoice(a, 0.5f);
    ASSERT_EQ(HeadlessAudio::Starts().size(), 1u);
    EXPECT_EQ(HeadlessAudio::Starts()[0].source, "DuckBgm");
    EXPECT_EQ(HeadlessAudio::Starts()[0].kind, HeadlessAudio::StartKind::Delayed);
    EXPECT_FLOAT_EQ(HeadlessAudio::Starts()[0].startTime, Time::unscaledTime() + 0.5f);
    director->StopVoice();
    EXPECT_FALSE(director->_duckBgmSource->isPlaying());
    director->PlayVoice("Test/B");
    EXPECT_EQ(HeadlessAudio::Starts()[1].kind, HeadlessAudio::StartKind::Play);
}

}  // namespace
