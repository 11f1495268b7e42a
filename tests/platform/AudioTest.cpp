/*
 * Runs mixers and audio sources without a sound device and checks their state as game time passes.
 * The fixture registers a mixer and a two-second clip by name, then sends one source through the
 * mixer's Music group. Ticks move snapshot transitions and playback forward, and the tests compare
 * property values, playing flags and the list of recorded starts. Mixer transitions follow the
 * scaled game time while playback does not, so tests change the time scale to tell the two apart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/audio/AudioAssets.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/HeadlessAudio.h"
#include "platform/json/Json.h"

using namespace engine;

namespace {

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
        // The function is stored under the name and builds the mixer anew for each engine that
        // loads it, so it must hold everything the mixer starts with.
        AudioAssets::RegisterMixer("Mixer", [](AudioMixer& authored) {
            authored.AddGroup("Master");
            authored.AddGroup("Music", "Master");
            authored.AddProperty("Music.Lowpass", 22000.0f);
            // Scripts reach the property only through the exposed name on the left; the property
            // name on the right is for the mixer's own use.
            authored.ExposeParameter("MasterVolume", "Master.Volume");
            authored.AddSnapshot("Quiet", {{"Music.Volume", -80.0f}, {"Music.Lowpass", 1000.0f}});
            authored.AddSnapshot("Loud", {{"Music.Volume", 0.0f}, {"Music.Lowpass", 22000.0f}});
        });
        mixer = AudioAssets::LoadMixer("Mixer");
        song = AudioAssets::RegisterClip("Song", 2.0f);
        source = GameObject::Create("speaker")->AddComponent<AudioSource>();
        source->SetOutput({mixer, "Music"});
    }

    // Steps are a tenth of a second. Rounding matters, because a quotient such as 0.5 / 0.1 may
    // land just under the whole number and a plain cast would then lose a step.
    void Advance(float seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds / 0.1f)); ++i) engine.Tick(0.1f);
    }

    Engine engine;
    std::shared_ptr<AudioMixer> mixer;
    AudioClipPtr song;
    AudioSource* source = nullptr;
};

TEST_F(AudioTest, AssetsAreFoundByNameAndEachEngineHasItsOwnMixer) {
    EXPECT_EQ(AudioAssets::FindClip("Song"), song);
    EXPECT_EQ(AudioAssets::LoadMixer("Mixer"), mixer);
    EXPECT_EQ(AudioAssets::FindClip("Nothing"), nullptr);
    EXPECT_EQ(AudioAssets::LoadMixer("Nothing"), nullptr);
    // Gives this engine's mixer a value that differs from the authored 0, so that a mixer shared
    // with the second engine would be noticed.
    mixer->SetFloat("MasterVolume", -10.0f);
    {
        Engine another;
        auto fresh = AudioAssets::LoadMixer("Mixer");
        ASSERT_TRUE(fresh);
        EXPECT_NE(fresh, mixer);
        EXPECT_FLOAT_EQ(fresh->PropertyValue("Master.Volume"), 0.0f);
    }
    // Once the inner engine is gone, the outer one is current again and still has its own mixer.
    EXPECT_EQ(AudioAssets::LoadMixer("Mixer"), mixer);
}

TEST_F(AudioTest, ASceneFileSetsASourceByNames) {
    // Reads into the fixture's existing source. The error text comes from the JSON parser if the
    // text is malformed, otherwise from the reader that looks up the clip, mixer and group names.
    auto read = [&](const char* text, std::string& error) {
        json::Node node;
        json::Reader reader;
        if (!json::Parse(text, node, error)) return false;
        bool ok = json::DescriptionOf<AudioSource>().Read(node, source, reader);
        error = reader.Error();
        return ok;
    };
    std::string error;
    ASSERT_TRUE(read(R"({"clip": "Song", "loop": true, "volume": 0.5,
                         "output": {"mixer": "Mixer", "group": "Master"}})",
                     error))
        << error;
    EXPECT_EQ(source->clip(), song);
    EXPECT_TRUE(source->loop());
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    EXPECT_EQ(source->output().audioMixer, mixer);
    EXPECT_EQ(source->output().name, "Master");
    EXPECT_FALSE(read(R"({"clip": "Missing"})", error));
    EXPECT_NE(error.find("no audio clip is named 'Missing'"), std::string::npos) << error;
    EXPECT_FALSE(read(R"({"output": {"mixer": "Unknown", "group": "Master"}})", error));
}

TEST_F(AudioTest, SnapshotTransitionMovesPropertiesLinearlyOverGameTime) {
    mixer->TransitionTo(*mixer->FindSnapshot("Quiet"), 1.0f);
    EXPECT_FLOAT_EQ(mixer->PropertyValue("Music.Volume"), 0.0f);
    Advance(0.5f);
    // Halfway from 0 to -80 dB, and halfway from 22000 to 1000 for the lowpass.
    EXPECT_NEAR(mixer->PropertyValue("Music.Volume"), -40.0f, 1e-3);
    EXPECT_NEAR(mixer->PropertyValue("Music.Lowpass"), 11500.0f, 1e-1);
    // A new transition starts from where the old one got to.
    mixer->TransitionTo(*mixer->FindSnapshot("Loud"), 2.0f);
    // Half of a two-second transition that started at -40 dB, which gives -20.
    Advance(1.0f);
    EXPECT_NEAR(mixer->PropertyValue("Music.Volume"), -20.0f, 1e-3);
    Time::SetTimeScale(0.0f);
    Advance(1.0f);
    EXPECT_NEAR(mixer->PropertyValue("Music.Volume"), -20.0f, 1e-3);
    Time::SetTimeScale(1.0f);
    // One second of the transition was left when time stopped. The extra half second shows that
    // the value stays on its target instead of running past it.
    Advance(1.5f);
    EXPECT_FLOAT_EQ(mixer->PropertyValue("Music.Volume"), 0.0f);
    EXPECT_EQ(mixer->LastTransition().snapshot, "Loud");
    EXPECT_FLOAT_EQ(mixer->LastTransition().seconds, 2.0f);
}

TEST_F(AudioTest, ExposedParametersAreTheScriptsAndGroupLevelsAddUp) {
    float value = 1;
    // Refused because this is a property name and not an exposed parameter.
    EXPECT_FALSE(mixer->SetFloat("Music.Volume", -10.0f));
    EXPECT_FALSE(mixer->GetFloat("Nothing", value));
    EXPECT_TRUE(mixer->SetFloat("MasterVolume", -6.0f));
    ASSERT_TRUE(mixer->GetFloat("MasterVolume", value));
    EXPECT_FLOAT_EQ(value, -6.0f);
    mixer->AddSnapshot("MasterOff", {{"Master.Volume", -80.0f}});
    mixer->TransitionTo(*mixer->FindSnapshot("MasterOff"), 0.0f);
    // Once a script has set an exposed parameter, snapshots no longer move its property: the -80
    // of MasterOff has no effect.
    EXPECT_FLOAT_EQ(mixer->PropertyValue("Master.Volume"), -6.0f);
    mixer->TransitionTo(*mixer->FindSnapshot("Quiet"), 0.0f);
    EXPECT_FLOAT_EQ(mixer->GroupLevelDb("Master"), -6.0f);
    // Music's own -80 and Master's -6 add up to -86 dB, but the level is reported as the silence
    // value and goes no lower.
    EXPECT_FLOAT_EQ(mixer->GroupLevelDb("Music"), AudioMixer::kSilenceDb);
}

TEST_F(AudioTest, AClipPlaysForItsLengthUnlessItLoops) {
    source->SetClip(song);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Time::SetTimeScale(0.0f);  // sound goes on while the game is paused
    Advance(1.9f);
    EXPECT_TRUE(source->isPlaying());
    // 2.1 s have now passed on a two-second clip.
    Advance(0.2f);
    EXPECT_FALSE(source->isPlaying());

    source->SetLoop(true);
    source->Play();
    Advance(5.0f);
    EXPECT_TRUE(source->isPlaying());
    // Turning looping off at 5 s into a 2 s clip lets the round that began at 4 s end at 6 s.
    source->SetLoop(false);
    Advance(0.9f);
    EXPECT_TRUE(source->isPlaying());
    Advance(0.2f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, StartsAreRecordedWithTheirTimeAndLevel) {
    source->SetVolume(0.5f);
    source->SetClip(song);
    engine.Tick(0.25f);
    source->PlayDelayed(1.0f);
    // A source waiting for its delayed start already counts as playing.
    EXPECT_TRUE(source->isPlaying());
    source->PlayOneShot(AudioAssets::RegisterClip("Click", 0.1f));
    // Stops the test here if a start is missing, since the list is indexed below.
    ASSERT_EQ(HeadlessAudio::Starts().size(), 2u);
    const auto& delayed = HeadlessAudio::Starts()[0];
    EXPECT_EQ(delayed.clip, "Song");
    EXPECT_EQ(delayed.source, "speaker");
    EXPECT_EQ(delayed.kind, HeadlessAudio::StartKind::Delayed);
    // The start was asked for at 0.25 s with a delay of 1 s.
    EXPECT_FLOAT_EQ(delayed.startTime, 1.25f);
    // A volume of 0.5 is 20 * log10(0.5), about -6.02 dB; the mixer groups add nothing at their 0
    // dB.
    EXPECT_NEAR(delayed.levelDb, -6.02f, 0.01f);
    EXPECT_EQ(HeadlessAudio::Starts()[1].kind, HeadlessAudio::StartKind::OneShot);
    EXPECT_EQ(HeadlessAudio::CountOf("Click"), 1);
    // A one-shot leaves the source's own clip alone.
    EXPECT_EQ(source->clip(), song);
    // The clip runs from 1.25 s to 3.25 s. This brings the clock to 3.15 s, and the next step to
    // 3.35 s.
    Advance(2.9f);
    EXPECT_TRUE(source->isPlaying());
    Advance(0.2f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, StoppingChangingTheClipAndDeactivatingEndPlayback) {
    source->SetLoop(true);
    source->SetClip(song);
    source->Play();
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    source->SetClip(AudioAssets::RegisterClip("Other", 1.0f));
    // Setting another clip stops a playing source, even a looping one, and the new clip waits for
    // its own Play.
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    LogCapture log;
    // Play on a deactivated object starts nothing and leaves a warning.
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(log.Count(LogLevel::Warning, "disabled audio source"), 1);
}

}  // namespace
