// Cost of a physics step in a busy level: 200 dynamic bodies dropped into a walled room with 20
// trigger zones on its floor, stepped 1000 times (20 s of play), contacts included.
#include <benchmark/benchmark.h>

#include "platform/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

using namespace engine;

namespace {

constexpr int kBodies = 200;
constexpr int kZones = 20;
constexpr int kSteps = 1000;

// Counts trigger contacts, as zones do.
class Counter : public Behaviour {
public:
    int contacts = 0;
    void OnTriggerEnter(Collider*) override { ++contacts; }
    void OnTriggerExit(Collider*) override { --contacts; }
};

void StaticBox(Vector3 position, Vector3 size, bool trigger) {
    auto* object = GameObject::Create("static");
    object->transform()->SetPosition(position);
    auto* box = object->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    if (trigger) object->AddComponent<Counter>();
}

void BuildRoom() {
    StaticBox({0, -0.1f, 0}, {20, 0.2f, 20}, false);
    StaticBox({10.1f, 2, 0}, {0.2f, 4, 20}, false);
    StaticBox({-10.1f, 2, 0}, {0.2f, 4, 20}, false);
    StaticBox({0, 2, 10.1f}, {20, 4, 0.2f}, false);
    StaticBox({0, 2, -10.1f}, {20, 4, 0.2f}, false);
    for (int i = 0; i < kZones; ++i) {
        StaticBox({-8.0f + 4.0f * static_cast<float>(i % 5), 0.75f, -6.0f + 4.0f * static_cast<float>(i / 5)},
                  {2, 1.5f, 2}, true);
    }
    for (int i = 0; i < kBodies; ++i) {
        auto* object = GameObject::Create("body");
        float f = static_cast<float>(i);
        object->transform()->SetPosition({-9.0f + 0.9f * static_cast<float>(i % 20),
                                          1.0f + 0.8f * static_cast<float>(i / 20),
                                          -5.0f + 0.5f * static_cast<float>(i % 7)});
        if (i % 2 == 0) {
            object->AddComponent<BoxCollider>()->SetSize({0.5f, 0.4f, 0.6f});
        } else {
            object->AddComponent<SphereCollider>()->SetRadius(0.3f);
        }
        auto* body = object->AddComponent<Rigidbody>();
        body->SetVelocity(
            {0.5f * static_cast<float>(i % 5) - 1.0f, 0, 0.3f * static_cast<float>(i % 3) - 0.3f});
        body->SetMass(1.0f + 0.01f * f);
    }
}

void BM_PhysicsStep(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            Engine engine;
            SceneManager::RegisterBuilder("Room", [](Scene) { BuildRoom(); });
            SceneManager::LoadScene("Room");
            state.ResumeTiming();
            for (int step = 0; step < kSteps; ++step) engine.Tick(0.02f);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.counters["per_step"] =
        benchmark::Counter(static_cast<double>(kSteps) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMillisecond)->Iterations(3);
