// Particles of a system with its collision module on: moved each fixed step, ended by the first solid
// collider of the module's layers on their way, and reported to the components of the system's object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/LayerMask.h"
#include "platform/json/Json.h"
#include "platform/render/ParticleSystem.h"
#include "support/PhysicsScene.h"

namespace {

using engine::GameObject;
using engine::ParticleSystem;

// Layers of the tests' own.
constexpr int kSeen = 29;
// No nozzle's mask includes this layer, so a wall on it can be hit only by way of the trigger
// list.
constexpr int kUnseen = 28;

// Remembers the objects it hears of.
class HitLog : public engine::Behaviour {
public:
    // Adds one entry per call, so three particles ending on one wall leave three. The name is
    // copied, so the list stays usable after the other object is destroyed.
    void OnParticleCollision(GameObject* other) override { heard.push_back(other->name()); }
    std::vector<std::string> heard;
};

class ParticleCollisionTest : public test::PhysicsScene {
protected:
    // A burst of `count` along +x at 10 m/s, colliding with layer kSeen.
    static ParticleSystem* Nozzle(int count, float gravity = 0) {
        auto* system = Object("Nozzle", {0, 1, 0})->AddComponent<ParticleSystem>();
        system->SetPlayOnAwake(false);
        // Stopped and cleared before it is set up, so that nothing emitted earlier is left; with
        // the rate at 0 as well, the burst is the only source of particles.
        system->Stop(false, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        system->SetLoop(false);
        system->SetRateOverTime(0);
        system->SetBurstCount(count);
        // An angle of 0 gives no spread, and the turn of 90 degrees about y points the forward z
        // axis along +x.
        system->SetShapeAngle(0);
        system->SetShapeRotation({0, 90, 0});
        system->SetStartSpeed(10);
        system->SetStartLifetime(5);
        system->SetGravityModifier(gravity);
        system->SetCollisionEnabled(true);
        system->SetCollidesWith(1u << kSeen);
        return system;
    }
};

TEST_F(ParticleCollisionTest, ParticlesMoveByTheFixedStepAndEndOnTheFirstColliderOfTheirLayers) {
    struct Case {
        const char* name;
        int layer;
        bool trigger;
        bool hit;
        bool listed = false;  // in the trigger module's list
    };
    const Case cases[] = {
        {"a solid static wall of the module's layers", kSeen, false, true},
        {"a wall of another layer", kUnseen, false, false},
        {"a trigger", kSeen, true, false},
        {"a trigger of another layer in the trigger list", kUnseen, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::BoxCollider* wall = Box("Wall", {3, 1, 0}, {0.5f, 4, 4});
        wall->gameObject()->SetLayer(c.layer);
        wall->SetIsTrigger(c.trigger);
        ParticleSystem* system = Nozzle(3);
        // Being listed lets the wall end particles even though it is a trigger on a layer outside
        // the mask.
        if (c.listed) system->SetTriggerCollider(0, wall);
        auto* log = system->gameObject()->AddComponent<HitLog>();
        system->Play();
        // The burst comes out in this step without moving yet, so the next step alone accounts for
        // the 0.2 m checked below.
        Steps(1);  // the burst
        ASSERT_EQ(system->particleCount(), 3);
        Steps(1);
        EXPECT_NEAR(system->particles()[0].position.x, 0.2f, 1e-4f) << "10 m/s for one fixed step";

        // With the step before, that makes 16 moves of 0.2 m, which take a particle to x 3.2, past
        // the wall's centre at x 3, unless it was ended.
        Steps(15);  // 3 m reached after 14 steps
        EXPECT_EQ(system->particleCount(), c.hit ? 0 : 3);
        EXPECT_EQ(log->heard, c.hit ? std::vector<std::string>(3, "Wall") : std::vector<std::string>{});
        // The rows share one scene, so both objects must go before the next row; the step lets the
        // destruction take effect.
        engine::Destroy(wall->gameObject());
        engine::Destroy(system->gameObject());
        Steps(1);
    }
}

TEST_F(ParticleCollisionTest, FallingParticlesHitTheFloorAndEveryComponentOfTheSystemHearsEachHit) {
    engine::BoxCollider* floor = Floor();
    floor->gameObject()->SetLayer(kSeen);
    ParticleSystem* system = Nozzle(2, 1);
    auto* first = system->gameObject()->AddComponent<HitLog>();
    auto* second = system->gameObject()->AddComponent<HitLog>();
    second->SetEnabled(false);
    system->Play();
    // The fall is about 23 fixed steps of 0.02 s, so 40 leave room for the burst too. Meanwhile
    // the particles travel some 4.5 m along x, and the floor must reach that far.
    Steps(40);  // a fall of 1 m takes 0.45 s
    EXPECT_EQ(system->particleCount(), 0);
    const std::vector<std::string> both{"floor", "floor"};
    EXPECT_EQ(first->heard, both);
    EXPECT_EQ(second->heard, both) << "a switched-off behaviour hears it too, as with contacts";
}

TEST_F(ParticleCollisionTest, TheLayersAreReadFromFilesByName) {
    ASSERT_TRUE(engine::LayerMask::SetLayerName(kSeen, "Spray Target"));
    ParticleSystem* system = Nozzle(1);
    // Cleared so that the mask checked at the end can only come from the JSON.
    system->SetCollidesWith(0);
    engine::json::Node node;
    engine::json::Reader reader;
    std::string error;
    ASSERT_TRUE(engine::json::Parse(
        R"({"collisionEnabled": true, "collidesWith": ["Spray Target", "Nowhere"]})", node, error));
    EXPECT_TRUE(engine::json::DescriptionOf<ParticleSystem>().Read(node, system, reader)) << reader.Error();
    EXPECT_EQ(system->collidesWith(), 1u << kSeen) << "an unknown name is left out";
}

}  // namespace
