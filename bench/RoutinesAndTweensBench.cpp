// Frame cost of the routine and tween engines: 10,000 live tweens and 10,000 waiting routines on a scene
// of 10,000 objects, run for 600 frames at 60 Hz. Each benchmark iteration is one frame, so the time
// per iteration is the cost per frame; "EmptyFrame" is the same scene with nothing running.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/Engine.h"
#include "platform/routines/Coroutines.h"
#include "platform/tween/TweenShortcuts.h"

using namespace engine;

namespace {

constexpr int kCount = 10000;
constexpr int kFrames = 600;
constexpr float kFrame = 1.0f / 60.0f;

std::vector<Behaviour*> BuildScene() {
    SceneManager::RegisterBuilder("Bench", [](Scene) {});
    SceneManager::LoadScene("Bench");
    std::vector<Behaviour*> owners;
    owners.reserve(kCount);
    for (int i = 0; i < kCount; ++i) owners.push_back(GameObject::Create("item")->AddComponent<Behaviour>());
    return owners;
}

void StartTweens(const std::vector<Behaviour*>& owners) {
    for (std::size_t i = 0; i < owners.size(); ++i) {
        Transform* transform = owners[i]->transform();
        float length = 0.5f + static_cast<float>(i % 7) * 0.25f;
        Tween tween =
            i % 2 == 0 ? DOMove(transform, Vector3(1, 2, 3), length) : DOScale(transform, 2, length);
        tween.SetLoops(-1).SetEase(static_cast<Ease>(i % 31));
    }
}

// Half of them wait a frame at a time, half wait seconds of game time.
Routine Waiting(int index, int& steps) {
    while (true) {
        if (index % 2 == 0) {
            co_yield NextFrame;
        } else {
            co_yield WaitForSeconds(0.25f + static_cast<float>(index % 5) * 0.1f);
        }
        ++steps;
    }
}

void StartRoutines(const std::vector<Behaviour*>& owners, int& steps) {
    for (std::size_t i = 0; i < owners.size(); ++i)
        StartCoroutine(owners[i], Waiting(static_cast<int>(i), steps));
}

void RunFrames(benchmark::State& state, Engine& engine) {
    for (auto _ : state) engine.Tick(kFrame);
}

void EmptyFrame(benchmark::State& state) {
    Engine engine;
    BuildScene();
    RunFrames(state, engine);
}

void Tweens10k(benchmark::State& state) {
    Engine engine;
    StartTweens(BuildScene());
    RunFrames(state, engine);
    state.counters["live tweens"] = Tweens::PlayingCount();
}

void Routines10k(benchmark::State& state) {
    Engine engine;
    int steps = 0;
    StartRoutines(BuildScene(), steps);
    RunFrames(state, engine);
    state.counters["live routines"] = RunningCoroutineCount();
    state.counters["steps per frame"] = static_cast<double>(steps) / kFrames;
}

void TweensAndRoutines10k(benchmark::State& state) {
    Engine engine;
    int steps = 0;
    auto owners = BuildScene();
    StartTweens(owners);
    StartRoutines(owners, steps);
    RunFrames(state, engine);
    state.counters["live tweens"] = Tweens::PlayingCount();
    state.counters["live routines"] = RunningCoroutineCount();
}

}  // namespace

BENCHMARK(EmptyFrame)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(Tweens10k)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(Routines10k)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(TweensAndRoutines10k)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
