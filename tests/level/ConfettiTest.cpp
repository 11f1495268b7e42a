/*
 * Plays confetti bursts on an engine that the tests tick by hand, and reads the angle, start speed
 * and particle count of the side emitters after a known time. Build wires a Confetti to three
 * particle systems and gives the emitters start values that differ from their end values, so a
 * swing shows up as a change. Show starts the burst, and Steps then moves time on. The global
 * tween count shows whether a swing is still running, which matters once the confetti or its main
 * system is gone.
 */
#include <gtest/gtest.h>

#include "level/Confetti.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tween.h"

using namespace engine;

namespace {

// An eighth of a second is exact in binary, so eight ticks make exactly 1 s and no rounding builds
// up.
constexpr float kStep = 0.125f;

class ConfettiTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
        engine.Tick(kStep);
    }

    // The burst as the screens hold it: the main system with the two side emitters below it, or
    // (`emittersApart`) with the emitters on objects of their own that outlive the confetti.
    Confetti* Build(float duration, bool emittersApart = false) {
        auto* object = GameObject::Create("Confetti");
        auto* confetti = object->AddComponent<Confetti>();
        confetti->_rootParticle = AddSystem(object, duration);
        // With a null parent, Child leaves the emitters at the top of the scene, so destroying the
        // confetti does not destroy them.
        Transform* sides = emittersApart ? nullptr : object->transform();
        // The emitters' own duration stays 1 whatever `duration` is, so a test that varies it
        // varies the main system alone.
        confetti->_leftParticle = AddSystem(Child("Left", sides), 1);
        confetti->_rightParticle = AddSystem(Child("Right", sides), 1);
        confetti->_leftParticle->SetShapeRotation({-90, 0, 10});
        confetti->_rightParticle->SetShapeRotation({-90, 0, -10});
        confetti->_leftEndAngle = 60;
        confetti->_rightEndAngle = -60;
        confetti->_endVelocity = 20;
        return confetti;
    }

    static GameObject* Child(const char* name, Transform* parent) {
        auto* object = GameObject::Create(name);
        if (parent) object->transform()->SetParent(parent, false);
        return object;
    }

    static ParticleSystem* AddSystem(GameObject* object, float duration) {
        auto* system = object->AddComponent<ParticleSystem>();
        system->SetPlayOnAwake(false);
        system->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
        system->SetLoop(false);
        system->SetDuration(duration);
        // With no emission over time, the particles counted are those the burst emits itself.
        system->SetRateOverTime(0);
        system->SetStartSpeed(5);
        // A lifetime of 100 s outlasts every test here, so the counts add up over bursts instead
        // of dropping as particles die.
        system->SetStartLifetime(100);
        return system;
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) engine.Tick(kStep);
    }

    // gtest builds a new fixture for each test, so the engine exists before SetUp uses it and no
    // scene carries over.
    Engine engine;
};

TEST_F(ConfettiTest, TheEmittersSwingAndSpeedUpOverTheMainDuration) {
    Confetti* confetti = Build(1);
    ParticleSystem* left = confetti->_leftParticle.get();
    ParticleSystem* right = confetti->_rightParticle.get();
    confetti->Show();
    EXPECT_TRUE(confetti->_rootParticle->isPlaying());
    EXPECT_TRUE(left->isPlaying()) << "played with the main system";
    EXPECT_EQ(left->particleCount(), 1) << "one at once from each side";
    EXPECT_EQ(right->particleCount(), 1);

    Steps(5);  // half way
    EXPECT_GT(left->shapeRotation().z, 10.0f);
    EXPECT_LT(left->shapeRotation().z, 60.0f);
    EXPECT_LT(right->shapeRotation().z, -10.0f);
    EXPECT_GT(left->startSpeed(), 5.0f);
    EXPECT_LT(left->startSpeed(), 20.0f);
    EXPECT_FLOAT_EQ(left->shapeRotation().x, -90.0f) << "only the turn about z changes";

    // Ten ticks make 1.25 s, past the duration of 1, so the end values must be reached exactly and
    // held.
    Steps(5);
    EXPECT_FLOAT_EQ(left->shapeRotation().z, 60.0f);
    EXPECT_FLOAT_EQ(right->shapeRotation().z, -60.0f);
    EXPECT_FLOAT_EQ(left->startSpeed(), 20.0f);
    EXPECT_FLOAT_EQ(right->startSpeed(), 20.0f);
}

TEST_F(ConfettiTest, AMainDurationOfZeroPutsTheEmittersAtTheirEndsAtOnce) {
    Confetti* confetti = Build(0);
    confetti->Show();
    // No tick runs between Show and these checks, so the end values must be set inside Show
    // itself.
    EXPECT_FLOAT_EQ(confetti->_leftParticle->shapeRotation().z, 60.0f);
    EXPECT_FLOAT_EQ(confetti->_rightParticle->shapeRotation().z, -60.0f);
    EXPECT_FLOAT_EQ(confetti->_leftParticle->startSpeed(), 20.0f);
    EXPECT_FLOAT_EQ(confetti->_rightParticle->startSpeed(), 20.0f);
    EXPECT_EQ(Tweens::PlayingCount(), 0);
}

TEST_F(ConfettiTest, ASecondBurstStartsFromWhereTheFirstLeftTheEmitters) {
    Confetti* confetti = Build(1);
    confetti->Show();
    Steps(10);
    confetti->Show();
    // Only 0.5 s into the second burst, a swing restarted from 10 degrees would still be short of
    // 60.
    Steps(4);
    EXPECT_FLOAT_EQ(confetti->_leftParticle->shapeRotation().z, 60.0f);
    EXPECT_FLOAT_EQ(confetti->_leftParticle->startSpeed(), 20.0f);
    EXPECT_EQ(confetti->_leftParticle->particleCount(), 2);
}

TEST_F(ConfettiTest, ConfettiDestroyedMidBurstTakesItsSwingAlong) {
    for (bool emittersApart : {false, true}) {
        Confetti* confetti = Build(1, emittersApart);
        // The Ref turns false once its object is destroyed, which tells the two passes apart and
        // guards the reads below.
        Ref<ParticleSystem> left = confetti->_leftParticle;
        confetti->Show();
        Steps(4);
        engine::Destroy(confetti->gameObject());
        Steps(1);  // gone at the end of this frame
        EXPECT_EQ(static_cast<bool>(left), emittersApart);
        float angle = left ? left->shapeRotation().z : 0;
        float speed = left ? left->startSpeed() : 0;
        // Another full second would carry a swing that was still alive to its end, so an unchanged
        // angle proves it stopped.
        Steps(8);
        EXPECT_EQ(Tweens::PlayingCount(), 0) << "apart " << emittersApart;
        if (!left) continue;
        EXPECT_LT(angle, 60.0f);
        EXPECT_EQ(left->shapeRotation().z, angle) << "no longer swung";
        EXPECT_EQ(left->startSpeed(), speed);
    }
}

TEST_F(ConfettiTest, WithoutItsMainSystemConfettiShowsNothingAndSaysSo) {
    Confetti* confetti = Build(1);
    confetti->_rootParticle = nullptr;
    // The capture has to exist before Show, or the error would be logged unseen.
    LogCapture log;
    confetti->Show();
    EXPECT_EQ(log.Count(LogLevel::Error, "no main particle system"), 1);
    EXPECT_EQ(confetti->_leftParticle->particleCount(), 0);
    EXPECT_EQ(Tweens::PlayingCount(), 0);
}

}  // namespace
