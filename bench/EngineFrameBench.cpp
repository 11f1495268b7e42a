// Frame cost of the engine's own loop: a scene of 10,000 objects that do nothing each frame (a transform
// and a behaviour with no frame calls), and the same with one updating behaviour each. Each benchmark
// iteration is one 60 Hz frame; "per_object" is the frame's time shared among the objects.
#include <benchmark/benchmark.h>

#include "platform/Engine.h"

using namespace engine;

namespace {

constexpr int kCount = 10000;
constexpr float kFrame = 1.0f / 60.0f;

class Counter : public Behaviour {
public:
    void Update() override { ++updates; }
    int updates = 0;
};

template <class TComponent>
void Frames(benchmark::State& state) {
    Engine engine;
    SceneManager::RegisterBuilder("Bench", [](Scene) {});
    SceneManager::LoadScene("Bench");
    for (int i = 0; i < kCount; ++i) GameObject::Create("item")->AddComponent<TComponent>();
    engine.Tick(kFrame);
    for (auto _ : state) engine.Tick(kFrame);
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kCount,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void IdleObjects(benchmark::State& state) {
    Frames<Behaviour>(state);
}
void UpdatingObjects(benchmark::State& state) {
    Frames<Counter>(state);
}

}  // namespace

BENCHMARK(IdleObjects)->Unit(benchmark::kMicrosecond);
BENCHMARK(UpdatingObjects)->Unit(benchmark::kMicrosecond);
