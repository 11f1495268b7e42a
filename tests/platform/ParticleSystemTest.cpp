/*
 * Drives a particle system through an engine ticked in steps of 0.125 s and checks its clock, its
 * particles and the draws it hands to the renderer. A helper builds a stopped system with known
 * settings; a test adjusts them, starts it with Play or Emit, steps the engine and reads counts
 * and ages back. The first step after Play runs at time 0, so step n stands at (n - 1) * 0.125 s,
 * and the expected numbers follow from that.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/Engine.h"
#include "platform/Quaternion.h"
#include "platform/Transform.h"
#include "platform/json/Json.h"
#include "platform/render/Graphics.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderFrame.h"
#include "platform/ui/Camera.h"

using namespace engine;

namespace {

// A step that adds up exactly, so cycles end on the step they should.
constexpr float kStep = 0.125f;

class ParticleSystemTest : public ::testing::Test {
protected:
    // An empty scene is loaded first so that the objects a test makes have a place to live. One
    // tick passes before the test body, so the steps a test counts start after it.
    void SetUp() override {
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
        engine.Tick(kStep);
    }

    // A system that waits to be played: one burst of `burst`, lifetime 0.3 s, a 1 s cycle, no steady rate.
    static ParticleSystem* MakeSystem(const std::string& name, int burst = 3, Transform* parent = nullptr) {
        auto* object = GameObject::Create(name);
        if (parent) object->transform()->SetParent(parent, false);
        auto* system = object->AddComponent<ParticleSystem>();
        // It played as it was added; from now on it waits to be played.
        system->SetPlayOnAwake(false);
        // Stops this system alone and drops what it holds before the settings below change, so a
        // test starts with no particles and no cycle under way.
        system->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
        system->SetLoop(false);
        system->SetDuration(1);
        system->SetRateOverTime(0);
        system->SetBurstCount(burst);
        // 0.3 s falls between two steps: a particle is alive at age 0.25 and gone at 0.375, so
        // rounding cannot shift the step it dies on.
        system->SetStartLifetime(0.3f);
        return system;
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) engine.Tick(kStep);
    }

    Engine engine;
};

// The burst comes out on step 1 at time 0, step 3 stands at 0.25 s and step 4 at 0.375 s. Playing
// outlasts the particles because the cycle is still open.
TEST_F(ParticleSystemTest, ABurstComesOutAtTheFirstStepAndEachParticleDiesAtItsLifetime) {
    ParticleSystem* system = MakeSystem("Puff");
    system->Play();
    EXPECT_TRUE(system->isPlaying());
    EXPECT_EQ(system->particleCount(), 0) << "the burst waits for the frame's step";

    Steps(1);
    ASSERT_EQ(system->particleCount(), 3);
    EXPECT_FLOAT_EQ(system->particles()[0].age, 0.0f);
    EXPECT_FLOAT_EQ(system->time(), 0.0f);
    Steps(2);
    ASSERT_EQ(system->particleCount(), 3);
    EXPECT_FLOAT_EQ(system->particles()[0].age, 0.25f);
    EXPECT_FLOAT_EQ(system->time(), 0.25f);
    Steps(1);  // 0.375 s: past the 0.3 s lifetime
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(system->isPlaying()) << "the cycle still runs";
    EXPECT_TRUE(system->isEmitting());

    // This makes 9 steps in total, and the ninth stands at 8 * 0.125 = 1 s, where a cycle that
    // does not loop ends.
    Steps(5);  // the 1 s cycle is over and nothing is left
    EXPECT_FALSE(system->isEmitting());
    EXPECT_FALSE(system->isPlaying());
}

// A 9th step stands at 1 s and a 17th at 2 s. At 8 a second one particle comes per step after the
// first, so 17 steps of a loop give 16 from the rate and three bursts of 2, at 0, 1 and 2 s: 22.
TEST_F(ParticleSystemTest, TheRateEmitsOverTheCycleAndALoopBurstsAgainEachCycle) {
    struct Case {
        bool loop;
        int steps;
        int emitted;  // burst and rate, all still alive
        bool emitting;
    };
    const Case cases[] = {
        {false, 9, 2 + 8, false},  // the burst, then 8 a second over the one second
        {true, 9, 2 + 8 + 2, true},
        {true, 17, 2 + 16 + 2 + 2, true},
    };
    for (const Case& c : cases) {
        ParticleSystem* system = MakeSystem("Stream", 2);
        system->SetLoop(c.loop);
        system->SetRateOverTime(8);
        // Longer than the 2 s of the longest case, so the number alive equals the number emitted.
        system->SetStartLifetime(100);
        system->Play();
        Steps(c.steps);
        EXPECT_EQ(system->particleCount(), c.emitted) << "loop " << c.loop << ", steps " << c.steps;
        EXPECT_EQ(system->isEmitting(), c.emitting) << "loop " << c.loop << ", steps " << c.steps;
        // Removed so that the next case does not run with this system stepping beside it.
        engine::Destroy(system->gameObject());
    }
}

// Covers the ways an emission ends. A plain Stop lets live particles run out, and the system
// counts as playing until they have; the clearing Stop and deactivation end both at once, without
// a step.
TEST_F(ParticleSystemTest, StopEndsTheEmissionAndClearOrDeactivationTakesTheParticles) {
    ParticleSystem* system = MakeSystem("Fire", 4);
    system->SetLoop(true);
    system->SetRateOverTime(8);
    system->Play();
    Steps(2);
    // 4 from the burst at step 1, and 1 from the rate at step 2: 0.125 s * 8 a second.
    ASSERT_EQ(system->particleCount(), 5);

    system->Stop();
    Steps(1);
    EXPECT_EQ(system->particleCount(), 5) << "no new ones, the old ones live on";
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->isPlaying());
    // By the end of these steps the burst would be 0.625 s old and the rate's particle 0.5 s, both
    // past 0.3 s.
    Steps(3);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->isPlaying());

    system->Play();
    Steps(2);
    system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->isPlaying());

    system->Play();
    Steps(1);
    system->Clear();
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(system->isEmitting()) << "clearing does not stop it";

    system->gameObject()->SetActive(false);
    EXPECT_FALSE(system->isPlaying());
    // Set while the object is inactive, so the activation below is what starts the system. The
    // count is still 0 there because the burst waits for a step.
    system->SetPlayOnAwake(true);
    system->gameObject()->SetActive(true);
    EXPECT_TRUE(system->isPlaying()) << "played again on enable";
    EXPECT_EQ(system->particleCount(), 0);
}

// A restart would put the clock back to 0 and bring 3 more particles. Instead the fourth step
// stands at 3 * 0.125 = 0.375 s with the first 3, kept alive by the long lifetime.
TEST_F(ParticleSystemTest, PlayingAgainWhileEmittingChangesNothing) {
    ParticleSystem* system = MakeSystem("Once");
    system->SetStartLifetime(100);
    system->Play();
    Steps(3);
    system->Play();
    Steps(1);
    EXPECT_EQ(system->particleCount(), 3) << "no second burst";
    EXPECT_FLOAT_EQ(system->time(), 0.375f);
}

// The burst sizes 1 to 4 differ so that a count tells which system it came from. Play, Clear and
// Stop without an argument reach the child and the grandchild; Play(false) keeps to the root.
TEST_F(ParticleSystemTest, WithChildrenReachesTheActiveSystemsBelow) {
    ParticleSystem* root = MakeSystem("Root", 1);
    ParticleSystem* child = MakeSystem("Child", 2, root->transform());
    ParticleSystem* grandchild = MakeSystem("Grandchild", 3, child->transform());
    ParticleSystem* asleep = MakeSystem("Asleep", 4, root->transform());
    asleep->gameObject()->SetActive(false);

    root->Play(false);
    Steps(1);
    EXPECT_FALSE(child->isPlaying());
    // The root is emitting already, so this call starts the systems below it and leaves the root
    // with its one particle.
    root->Play();
    Steps(1);
    EXPECT_EQ(root->particleCount(), 1);
    EXPECT_EQ(child->particleCount(), 2);
    EXPECT_EQ(grandchild->particleCount(), 3);
    EXPECT_FALSE(asleep->isPlaying());

    root->Clear();
    EXPECT_EQ(child->particleCount() + grandchild->particleCount(), 0);
    root->Stop();
    EXPECT_FALSE(child->isEmitting());
    EXPECT_FALSE(grandchild->isEmitting());
}

// Emit puts particles in without Play and without waiting for a step. The count is cut to the room
// there is: 12 into 10 gives 10, and a zero or negative count or a maximum of 0 gives none.
TEST_F(ParticleSystemTest, EmitAddsParticlesAtOnceUpToTheSystemsRoom) {
    struct Case {
        int count;
        int max;
        int expected;
    };
    const Case cases[] = {{1, 10, 1}, {12, 10, 10}, {0, 10, 0}, {-3, 10, 0}, {5, 0, 0}};
    for (const Case& c : cases) {
        ParticleSystem* system = MakeSystem("Emitter");
        system->SetMaxParticles(c.max);
        system->Emit(c.count);
        EXPECT_EQ(system->particleCount(), c.expected) << c.count << " of " << c.max;
        EXPECT_FALSE(system->isPlaying()) << "emitting is not playing";
        engine::Destroy(system->gameObject());
    }

    ParticleSystem* system = MakeSystem("Emitter");
    system->Emit(2);
    Steps(1);
    EXPECT_FLOAT_EQ(system->particles()[0].age, 0.0f) << "not aged by the step that first meets it";
    Steps(1);
    EXPECT_FLOAT_EQ(system->particles()[0].age, kStep);
    // The two particles are 0.125 s old, well short of their 0.3 s, so it is the deactivation that
    // takes them.
    system->gameObject()->SetActive(false);
    system->Emit(2);
    EXPECT_EQ(system->particleCount(), 0) << "an inactive system emits nothing";
}

// With an angle of 0 the cone narrows to a line, so a single particle shows the direction exactly.
// The shape's turn applies first and the object's second; the other order would end at +y instead
// of -x.
TEST_F(ParticleSystemTest, ParticlesLeaveAlongTheTurnedShapeAtTheStartSpeed) {
    ParticleSystem* system = MakeSystem("Jet", 1);
    system->SetShapeAngle(0);
    system->SetStartSpeed(4);
    // The shape turns its cone up to +y within the object; the object then rolls that over to -x.
    system->transform()->SetRotation(Quaternion::Euler(0, 0, 90));
    system->SetShapeRotation({-90, 0, 0});
    system->transform()->SetPosition({1, 2, 3});
    system->Emit(1);
    const Particle& particle = system->particles()[0];
    EXPECT_EQ(particle.position, Vector3(1, 2, 3));
    EXPECT_NEAR(particle.velocity.x, -4, 1e-4f);
    EXPECT_NEAR(particle.velocity.y, 0, 1e-4f);
    EXPECT_NEAR(particle.velocity.z, 0, 1e-4f);

    // A wider cone changes the directions but not the speed. The loop covers the first particle
    // and the 50 new ones.
    system->SetShapeAngle(30);
    system->Emit(50);
    for (const Particle& p : system->particles()) EXPECT_NEAR(p.velocity.magnitude(), 4, 1e-4f);
}

TEST_F(ParticleSystemTest, ASceneFileSetsTheSystemWithinWhatItCanRun) {
    ParticleSystem* system = MakeSystem("Authored");
    // Parsing gives a tree of nodes, and the type's description then sets the fields on the
    // existing system. Both must succeed, so a value out of range does not count as a failed read.
    auto read = [&](const char* text) {
        json::Node node;
        json::Reader reader;
        std::string error;
        EXPECT_TRUE(json::Parse(text, node, error)) << error;
        EXPECT_TRUE(json::DescriptionOf<ParticleSystem>().Read(node, system, reader)) << reader.Error();
    };
    read(R"({"playOnAwake": true, "duration": 0.5, "looping": false, "startLifetime": 0.8,
             "startSpeed": 3, "startSize": 0.2, "startColor": [1, 0.5, 0, 1], "gravityModifier": 0.5,
             "maxParticles": 40, "rateOverTime": 0, "burstCount": 20, "shapeAngle": 45,
             "shapeRotation": [-90, 0, 0]})");
    EXPECT_TRUE(system->playOnAwake());
    EXPECT_FLOAT_EQ(system->duration(), 0.5f);
    EXPECT_FALSE(system->loop());
    EXPECT_FLOAT_EQ(system->startLifetime(), 0.8f);
    EXPECT_FLOAT_EQ(system->startSpeed(), 3);
    EXPECT_FLOAT_EQ(system->startSize(), 0.2f);
    EXPECT_EQ(system->startColor(), Color(1, 0.5f, 0, 1));
    EXPECT_FLOAT_EQ(system->gravityModifier(), 0.5f);
    EXPECT_EQ(system->maxParticles(), 40);
    EXPECT_EQ(system->burstCount(), 20);
    EXPECT_FLOAT_EQ(system->shapeAngle(), 45);
    EXPECT_EQ(system->shapeRotation(), Vector3(-90, 0, 0));

    // Values out of range are pulled to the nearest limit: the negative ones become 0 and an angle
    // of 200 becomes 90.
    read(R"({"duration": -1, "startLifetime": -2, "startSize": -1, "maxParticles": -5,
             "rateOverTime": -10, "burstCount": -1, "shapeAngle": 200})");
    EXPECT_FLOAT_EQ(system->duration(), 0);
    EXPECT_FLOAT_EQ(system->startLifetime(), 0);
    EXPECT_FLOAT_EQ(system->startSize(), 0);
    EXPECT_EQ(system->maxParticles(), 0);
    EXPECT_FLOAT_EQ(system->rateOverTime(), 0);
    EXPECT_EQ(system->burstCount(), 0);
    EXPECT_FLOAT_EQ(system->shapeAngle(), 90);
}

// Follows particles to recorded draws and on to a camera's list. A live particle gives one draw,
// with the object's layer and a matrix that scales the mesh to the start size.
TEST_F(ParticleSystemTest, EachLiveParticleIsDrawnInTheSystemsColour) {
    ParticleSystem* system = MakeSystem("Sparks", 3);
    system->SetStartColor(Color(1, 0, 0, 1));
    system->SetStartSize(0.25f);
    system->gameObject()->SetLayer(5);
    engine.Tick(kStep);
    EXPECT_TRUE(Graphics::DrawsThisFrame().empty()) << "nothing drawn while it holds no particles";

    system->Play();
    engine.Tick(kStep);
    const auto& draws = Graphics::DrawsThisFrame();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].layer, 5);
    EXPECT_EQ(draws[0].material->GetColor("_Color"), Color(1, 0, 0, 1));
    EXPECT_NEAR(draws[0].matrix.MultiplyVector({1, 0, 0}).x, 0.25f, 1e-6f);

    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->transform()->SetPosition({0, 0, -10});
    // No tick falls in between, so the frame is built from the draws recorded above. The pass is
    // copied because the frame it comes from is a temporary.
    CameraPass pass = BuildRenderFrame(100, 100).screenCameras.front();
    ASSERT_EQ(pass.opaque.size(), 3u) << "a camera sees them";
    EXPECT_EQ(pass.opaque[0].shader, ShaderKind::Unlit);
    EXPECT_EQ(pass.opaque[0].color, Color(1, 0, 0, 1));
}

}  // namespace
