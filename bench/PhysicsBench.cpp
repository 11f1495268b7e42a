// Cost of a physics step in a busy level: 200 dynamic bodies dropped into a walled room with 20
// trigger zones on its floor, stepped 1000 times (20 s of play), contacts included. The same room
// is also stepped with Bullet alone, with the shapes, masses and settings the engine gives it and
// the zones' overlaps read from Bullet's manifolds, and the engine's run reports its time over
// Bullet's as `vs_bullet` (run both benchmarks for it). Times are this thread's processor time.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <memory>
#include <vector>

#include "platform/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

using namespace engine;

namespace {

constexpr int kBodies = 200;
constexpr int kZones = 20;
constexpr int kSteps = 1000;
constexpr float kStep = 0.02f;

// The room, as both runs build it.
struct StaticBox {
    Vector3 position, size;
    bool trigger;
};

struct Body {
    Vector3 position, velocity;
    bool box;  // else a ball
    float mass;
};

constexpr Vector3 kCrateSize{0.5f, 0.4f, 0.6f};
constexpr float kBallRadius = 0.3f;

std::vector<StaticBox> StaticBoxes() {
    std::vector<StaticBox> boxes{{{0, -0.1f, 0}, {20, 0.2f, 20}, false},
                                 {{10.1f, 2, 0}, {0.2f, 4, 20}, false},
                                 {{-10.1f, 2, 0}, {0.2f, 4, 20}, false},
                                 {{0, 2, 10.1f}, {20, 4, 0.2f}, false},
                                 {{0, 2, -10.1f}, {20, 4, 0.2f}, false}};
    for (int i = 0; i < kZones; ++i) {
        boxes.push_back(
            {{-8.0f + 4.0f * static_cast<float>(i % 5), 0.75f, -6.0f + 4.0f * static_cast<float>(i / 5)},
             {2, 1.5f, 2},
             true});
    }
    return boxes;
}

std::vector<Body> Bodies() {
    std::vector<Body> bodies;
    for (int i = 0; i < kBodies; ++i) {
        bodies.push_back(
            {{-9.0f + 0.9f * static_cast<float>(i % 20), 1.0f + 0.8f * static_cast<float>(i / 20),
              -5.0f + 0.5f * static_cast<float>(i % 7)},
             {0.5f * static_cast<float>(i % 5) - 1.0f, 0, 0.3f * static_cast<float>(i % 3) - 0.3f},
             i % 2 == 0,
             1.0f + 0.01f * static_cast<float>(i)});
    }
    return bodies;
}

void ReportPerStep(benchmark::State& state, double seconds) {
    state.counters["us_per_step"] =
        1e6 * seconds / (static_cast<double>(kSteps) * static_cast<double>(state.iterations()));
}

// The processor time of this thread, which other programs on the machine disturb less than the
// wall clock.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// The Bullet-only run's total, once it has run (both runs take the same number of iterations).
double bulletSeconds = 0;

// ---- The engine ----

// Counts trigger contacts, as zones do.
class Counter : public Behaviour {
public:
    int contacts = 0;
    void OnTriggerEnter(Collider*) override { ++contacts; }
    void OnTriggerExit(Collider*) override { --contacts; }
};

void BuildRoom() {
    for (const StaticBox& layout : StaticBoxes()) {
        auto* object = GameObject::Create("static");
        object->transform()->SetPosition(layout.position);
        auto* box = object->AddComponent<BoxCollider>();
        box->SetSize(layout.size);
        box->SetIsTrigger(layout.trigger);
        if (layout.trigger) object->AddComponent<Counter>();
    }
    for (const Body& layout : Bodies()) {
        auto* object = GameObject::Create("body");
        object->transform()->SetPosition(layout.position);
        if (layout.box) {
            object->AddComponent<BoxCollider>()->SetSize(kCrateSize);
        } else {
            object->AddComponent<SphereCollider>()->SetRadius(kBallRadius);
        }
        auto* body = object->AddComponent<Rigidbody>();
        body->SetVelocity(layout.velocity);
        body->SetMass(layout.mass);
    }
}

void BM_PhysicsStep(benchmark::State& state) {
    double seconds = 0;
    for (auto _ : state) {
        Engine engine;
        SceneManager::RegisterBuilder("Room", [](Scene) { BuildRoom(); });
        SceneManager::LoadScene("Room");
        double start = ThreadSeconds();
        for (int step = 0; step < kSteps; ++step) engine.Tick(kStep);
        double took = ThreadSeconds() - start;
        state.SetIterationTime(took);
        seconds += took;
    }
    ReportPerStep(state, seconds);
    if (bulletSeconds > 0) state.counters["vs_bullet"] = seconds / bulletSeconds;
}

// ---- Bullet alone ----

// The settings the engine gives its Bullet world (see PhysicsWorld.cpp).
constexpr btScalar kFriction = 0.6f;
constexpr btScalar kAngularDrag = 0.05f;

btScalar BoxMargin(btVector3 half) {
    return std::min(0.04f, std::min({half.x(), half.y(), half.z()}) * 0.5f);
}

class BulletRoom {
public:
    BulletRoom()
        : _dispatcher(&_configuration), _world(&_dispatcher, &_broadphase, &_solver, &_configuration) {
        _dispatcher.setDispatcherFlags(0);
        _world.setGravity(btVector3(0, -9.81f, 0));
        for (const StaticBox& layout : StaticBoxes()) {
            btVector3 half(layout.size.x / 2, layout.size.y / 2, layout.size.z / 2);
            auto& shape = _shapes.emplace_back(std::make_unique<btBoxShape>(half));
            shape->setMargin(BoxMargin(half));
            auto& object = _objects.emplace_back(std::make_unique<btCollisionObject>());
            object->setCollisionShape(shape.get());
            object->setFriction(kFriction);
            object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                      (layout.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
            object->setActivationState(ISLAND_SLEEPING);
            object->setWorldTransform(
                btTransform(btQuaternion::getIdentity(),
                            btVector3(layout.position.x, layout.position.y, layout.position.z)));
            object->setUserIndex(layout.trigger ? kTrigger : 0);
            _world.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                                      btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        }
        // The engine's angular drag as Bullet's damping for this step.
        btScalar angularDamping = 1.0f - std::pow(1.0f + kAngularDrag * kStep, -1.0f / kStep);
        for (const Body& layout : Bodies()) {
            btCollisionShape* shape;
            if (layout.box) {
                btVector3 half(kCrateSize.x / 2, kCrateSize.y / 2, kCrateSize.z / 2);
                shape = _shapes.emplace_back(std::make_unique<btBoxShape>(half)).get();
                shape->setMargin(BoxMargin(half));
            } else {
                shape = _shapes.emplace_back(std::make_unique<btSphereShape>(kBallRadius)).get();
            }
            // The engine makes every body a compound of its colliders, so that a body may have several.
            auto& compound = _compounds.emplace_back(std::make_unique<btCompoundShape>(false));
            compound->addChildShape(btTransform::getIdentity(), shape);
            btVector3 inertia;
            compound->calculateLocalInertia(layout.mass, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(layout.mass, nullptr, compound.get(), inertia);
            info.m_friction = kFriction;
            auto& body = _bodies.emplace_back(std::make_unique<btRigidBody>(info));
            body->setWorldTransform(
                btTransform(btQuaternion::getIdentity(),
                            btVector3(layout.position.x, layout.position.y, layout.position.z)));
            body->setLinearVelocity(btVector3(layout.velocity.x, layout.velocity.y, layout.velocity.z));
            body->setDamping(0, angularDamping);
            _world.addRigidBody(body.get());
        }
    }

    ~BulletRoom() {
        for (auto& body : _bodies) _world.removeRigidBody(body.get());
        for (auto& object : _objects) _world.removeCollisionObject(object.get());
    }

    // One step, and the number of bodies overlapping a zone after it.
    int Step() {
        _world.stepSimulation(kStep, 0);
        int overlapping = 0;
        for (int m = 0; m < _dispatcher.getNumManifolds(); ++m) {
            const btPersistentManifold& manifold = *_dispatcher.getManifoldByIndexInternal(m);
            if (!IsTrigger(manifold.getBody0()) && !IsTrigger(manifold.getBody1())) continue;
            for (int p = 0; p < manifold.getNumContacts(); ++p) {
                if (manifold.getContactPoint(p).getDistance() <= 0) {
                    ++overlapping;
                    break;
                }
            }
        }
        return overlapping;
    }

private:
    static constexpr int kTrigger = 1;
    static bool IsTrigger(const btCollisionObject* object) { return object->getUserIndex() == kTrigger; }

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher;
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world;
    std::vector<std::unique_ptr<btCollisionShape>> _shapes;
    std::vector<std::unique_ptr<btCompoundShape>> _compounds;
    std::vector<std::unique_ptr<btCollisionObject>> _objects;
    std::vector<std::unique_ptr<btRigidBody>> _bodies;
};

void BM_BulletStep(benchmark::State& state) {
    double seconds = 0;
    for (auto _ : state) {
        BulletRoom room;
        double start = ThreadSeconds();
        for (int step = 0; step < kSteps; ++step) benchmark::DoNotOptimize(room.Step());
        double took = ThreadSeconds() - start;
        state.SetIterationTime(took);
        seconds += took;
    }
    ReportPerStep(state, seconds);
    bulletSeconds = seconds;
}

}  // namespace

constexpr int kRuns = 5;
BENCHMARK(BM_BulletStep)->Unit(benchmark::kMillisecond)->Iterations(kRuns)->UseManualTime();
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMillisecond)->Iterations(kRuns)->UseManualTime();
