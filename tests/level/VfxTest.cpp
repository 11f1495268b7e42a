/*
 * Plays effects from a factory's pool and checks where they sit, what they show and sound, and
 * when they go back. Each test hands templates to the factory with SetTemplates, takes effects
 * through Vfx or the factory itself, and lets time pass with Steps. The static calls on Vfx depend
 * on the factory from SetUp, so it must exist and have its templates before an effect is taken. An
 * effect that went back is handed out again as the same object, which is why several tests look
 * for state left over from its earlier use.
 */
#include <gtest/gtest.h>

#include <string>

#include "level/Vfx.h"
#include "level/VfxFactory.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioAssets.h"
#include "platform/audio/HeadlessAudio.h"
#include "platform/physics/Rigidbody.h"

using namespace engine;

namespace {

// A step that adds up exactly, so lifetimes end on the step they should.
constexpr float kStep = 0.125f;

class VfxTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
        // Registered before any template is built, because BuildTemplate looks the clip up by
        // name.
        AudioAssets::RegisterClip("Poof", 0.5f);
        factory = GameObject::Create("VfxFactory")->AddComponent<VfxFactory>();
        // Away from the origin, so world and local positions differ: an effect asked for at (1, 2,
        // 3) but placed relative to its parent would land at (1, -48, 3).
        factory->transform()->SetPosition({0, -50, 0});
        engine.Tick(kStep);
    }

    struct Look {
        int index = 0;
        // In seconds. At 0 the effect goes back at the first step; below 0 it stays until someone
        // returns it.
        float lifetime = 1;
        bool parts = true;  // a particle system with a child system, and a sound
        bool playOnEnable = false;
    };

    // An effect as the main scene's templates are: a burst of 4 on its own object and of 2 below it.
    Vfx* BuildTemplate(const Look& look) {
        GameObject* root = engine.BuildPrefab([&look] {
            auto* object = GameObject::Create("Vfx");
            auto* vfx = object->AddComponent<Vfx>();
            vfx->SetTypeIndex(look.index);
            vfx->_lifetime = look.lifetime;
            vfx->_playOnEnable = look.playOnEnable;
            if (look.parts) {
                // Only the root's system is stored in the effect, so the burst of the child below
                // has to be reached through it.
                vfx->_particleSystem = AddBurst(object, 4);
                auto* sparks = GameObject::Create("Sparks");
                sparks->transform()->SetParent(object->transform(), false);
                AddBurst(sparks, 2);
                vfx->_audioSource = object->AddComponent<AudioSource>();
                vfx->_audioSource->SetClip(AudioAssets::FindClip("Poof"));
            }
            return object;
        });
        return root->GetComponent<Vfx>();
    }

    // Gives a system whose particle count can be predicted: one play adds exactly `count`.
    static ParticleSystem* AddBurst(GameObject* object, int count) {
        auto* system = object->AddComponent<ParticleSystem>();
        // Playing is left to the effect; a system that started by itself would hide whether the
        // effect plays it.
        system->SetPlayOnAwake(false);
        // A looping system would burst again after its 0.5 s and spoil the count.
        system->SetLoop(false);
        system->SetDuration(0.5f);
        system->SetRateOverTime(0);
        system->SetBurstCount(count);
        // Longer than any test runs (the longest takes 400 steps, 50 s), so particles do not die
        // of age and a count of 0 means they were cleared.
        system->SetStartLifetime(100);
        return system;
    }

    // Effects are asked for by the template's type index and not by its place in the list: a list
    // of a single look with index 3 answers Create(3).
    void SetTemplates(std::vector<Look> looks) {
        std::vector<Vfx*> templates;
        for (const Look& look : looks) templates.push_back(BuildTemplate(look));
        factory->SetTemplates(templates);
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) engine.Tick(kStep);
    }

    // The search includes the object itself, so a full template gives 4 + 2 = 6 after one play.
    static int ParticlesOf(Vfx* vfx) {
        int count = 0;
        for (auto* system : vfx->GetComponentsInChildren<ParticleSystem>()) count += system->particleCount();
        return count;
    }

    Engine engine;
    VfxFactory* factory = nullptr;
};

TEST_F(VfxTest, AnExplosionPlaysWhereItIsAskedForAndGoesBackAfterItsLifetime) {
    SetTemplates({{0, 1}});
    // An explosion is the effect of type 0, which is why the template carries that index.
    Vfx* vfx = Vfx::CreateExplosion({1, 2, 3}, {2, 2, 2});
    ASSERT_NE(vfx, nullptr);
    EXPECT_EQ(vfx->TypeIndex(), 0);
    EXPECT_EQ(vfx->transform()->parent(), factory->transform());
    EXPECT_EQ(vfx->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(vfx->transform()->localScale(), Vector3(2, 2, 2));
    // Counted before any step: the sound starts with the creation, while the particles are counted
    // after a step.
    EXPECT_EQ(HeadlessAudio::CountOf("Poof"), 1);
    Steps(1);
    EXPECT_EQ(ParticlesOf(vfx), 4 + 2) << "its own burst and its child's";

    Vfx* unscaled = Vfx::CreateExplosion({0, 0, 0});
    EXPECT_EQ(unscaled->transform()->localScale(), Vector3::one());
    EXPECT_NE(unscaled, vfx) << "a second explosion is an effect of its own";
    EXPECT_EQ(unscaled->TypeIndex(), 0);
    // One step, 0.125 s of its 1 s, has passed, so the first effect is still out and the second
    // call could not reuse it.
    EXPECT_TRUE(vfx->gameObject()->activeSelf());
}

TEST_F(VfxTest, TheLifetimeDecidesWhenAnEffectGoesBack) {
    struct Case {
        const char* name;
        Look look;
        int steps;
        bool activeAfter;
    };
    // With steps of 0.125 s, 7 steps are 0.875 s, 8 are exactly 1 s and 400 are 50 s.
    const Case cases[] = {
        // Each case its own index, so that none takes another's pooled effect.
        {"before its second", {0, 1}, 7, true},
        {"at its second", {1, 1}, 8, false},
        {"at once with no lifetime", {2, 0}, 1, false},
        {"untimed stays", {3, -1}, 400, true},
        {"without parts, still timed", {4, 1, false}, 8, false},
    };
    for (const Case& c : cases) {
        SetTemplates({c.look});
        LogCapture log;
        Vfx* vfx = Vfx::Create(c.look.index, {0, 0, 0}, Vector3::one());
        ASSERT_NE(vfx, nullptr) << c.name;
        Steps(c.steps);
        EXPECT_EQ(vfx->gameObject()->activeSelf(), c.activeAfter) << c.name;
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << c.name;
        // An effect still out is returned by hand; the others have gone back by themselves, so
        // after this line each case must find its effect inactive.
        if (c.activeAfter) vfx->Destroy();
        EXPECT_FALSE(vfx->gameObject()->activeSelf()) << c.name << ": given back by hand";
    }
}

TEST_F(VfxTest, AnEffectTakenAgainWithPlayOnEnablePlaysTwiceAndShowsOneBurst) {
    SetTemplates({{0, 1}, {1, -1, true, true}});
    for (int use = 0; use < 2; ++use) {
        // The sound count adds up over the test, so it is cleared to count each use alone.
        HeadlessAudio::Clear();
        Vfx* vfx = Vfx::Create(1, {0, 0, 0}, Vector3::one());
        EXPECT_EQ(HeadlessAudio::CountOf("Poof"), 2) << "use " << use << ": when enabled and when created";
        Steps(1);
        // Two plays but one burst: 6 particles and not 12, so the second play starts over instead
        // of adding to the first.
        EXPECT_EQ(ParticlesOf(vfx), 4 + 2) << "use " << use;
        vfx->Destroy();
        // The particles would live for 100 s, so only the return itself can have removed them.
        EXPECT_EQ(ParticlesOf(vfx), 0) << "a pooled effect keeps no particles";
    }
}

TEST_F(VfxTest, AnEffectGivenBackReturnsUnderTheFactoryFromTheParentItWasTakenWith) {
    SetTemplates({{1, -1, true, true}});
    GameObject* pan = GameObject::Create("Pan");
    Vfx* sizzle = factory->Create(1, pan->transform());
    ASSERT_NE(sizzle, nullptr);
    EXPECT_EQ(sizzle->transform()->parent(), pan->transform());
    Steps(1);
    EXPECT_EQ(ParticlesOf(sizzle), 4 + 2) << "played by being enabled";
    Steps(40);
    EXPECT_TRUE(sizzle->gameObject()->activeSelf()) << "taken directly, it is not timed";

    sizzle->Destroy();
    EXPECT_EQ(sizzle->transform()->parent(), factory->transform());
    // The same object comes back from the pool, and the pan passed here changes nothing: the
    // parent counts when an effect is newly made, not when it is reused.
    EXPECT_EQ(factory->Create(1, pan->transform()), sizzle);
    EXPECT_EQ(sizzle->transform()->parent(), factory->transform()) << "a pooled effect keeps its parent";
}

TEST_F(VfxTest, StopEndsTheEmissionButLetsTheParticlesLive) {
    SetTemplates({{0, -1}});
    Vfx* vfx = Vfx::CreateExplosion({0, 0, 0});
    // Looping is switched on so that there is a next cycle for Stop to prevent.
    for (auto* system : vfx->GetComponentsInChildren<ParticleSystem>()) system->SetLoop(true);
    Steps(1);
    vfx->Stop();
    // Eight steps are 1 s, two cycles of 0.5 s, so a system that still emitted would have gone
    // past 6 particles.
    Steps(8);
    EXPECT_EQ(ParticlesOf(vfx), 4 + 2) << "no second cycle";
    for (auto* system : vfx->GetComponentsInChildren<ParticleSystem>()) EXPECT_FALSE(system->isEmitting());
}

TEST_F(VfxTest, AnEffectRidesWithABodyOverItsLifetimeAndAReusedOneForgetsTheRide) {
    SetTemplates({{0, 1}, {1, -1}});
    auto* body = GameObject::Create("Truck")->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetVelocity({2, 0, 0});

    Vfx* vfx = Vfx::CreateExplosion({0, 0, 0});
    vfx->SetVelocity(body);
    // A null body after a real one does not end the ride: the effect is still found to have moved.
    vfx->SetVelocity(nullptr);
    // Four steps are 0.5 s, half the lifetime. At 2 units per second the whole lifetime would
    // cover 2 units, so the effect must be somewhere between 0 and 2.
    Steps(4);
    float halfway = vfx->transform()->position().x;
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 2.0f);
    vfx->Destroy();
    // The effect lies in the pool at this point; a ride taken up here must not carry over to its
    // next use.
    vfx->SetVelocity(body);  // a caller that held on to it past its return
    Vfx* again = Vfx::CreateExplosion({5, 0, 0});
    ASSERT_EQ(again, vfx);
    Steps(4);
    // After 0.5 s it has not left its place, so neither the first ride nor the late one moves it.
    EXPECT_EQ(again->transform()->position(), Vector3(5, 0, 0));

    Vfx* untimed = Vfx::Create(1, {0, 0, 0}, Vector3::one());
    untimed->SetVelocity(body);
    Steps(4);
    EXPECT_EQ(untimed->transform()->position(), Vector3(0, 0, 0)) << "no lifetime to travel in";
}

TEST_F(VfxTest, WithoutAFactoryOrTemplateThereIsNoEffectAndTheGapIsLogged) {
    SetTemplates({{0, 1}});
    {
        LogCapture log;
        // The factory is there but has no template of index 7: the caller gets null and one error
        // is logged.
        EXPECT_EQ(Vfx::Create(7, {0, 0, 0}, Vector3::one()), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
    // The fixture's member is also called `engine`, but before `::` only namespaces, types and
    // enums are looked up, so this means the namespace.
    engine::Destroy(factory->gameObject());
    Steps(1);
    LogCapture log;
    EXPECT_EQ(Vfx::CreateExplosion({0, 0, 0}), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "no effect factory"), 1);
}

}  // namespace
