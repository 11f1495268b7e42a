// Frame cost of the routine and tween engines. Each benchmark iteration is one frame at 60 Hz, so the
// time per iteration is the cost per frame, and "per item" is that cost shared out over the 10,000
// routines or tweens running.
//   - On a scene of 10,000 objects: 10,000 live tweens, 10,000 waiting routines, both, and nothing
//     ("EmptyFrame").
//   - On a scene of 100 objects, so that the frame itself costs little: routines that wait a frame at a
//     time beside bare C++20 coroutines resumed once a frame, and value tweens beside a plain loop doing
//     the same interpolation ("EmptySmallFrame" is that scene with nothing running).
#include <benchmark/benchmark.h>

#include <coroutine>
#include <exception>
#include <vector>

#include "platform/Engine.h"
#include "platform/routines/Coroutines.h"
#include "platform/tween/TweenShortcuts.h"

using namespace engine;

namespace {

constexpr int kCount = 10000;
constexpr int kSmallScene = 100;
constexpr int kFrames = 600;
constexpr float kFrame = 1.0f / 60.0f;

std::vector<Behaviour*> BuildScene(int objects) {
    SceneManager::RegisterBuilder("Bench", [](Scene) {});
    SceneManager::LoadScene("Bench");
    std::vector<Behaviour*> owners;
    owners.reserve(static_cast<std::size_t>(objects));
    for (int i = 0; i < objects; ++i) owners.push_back(GameObject::Create("item")->AddComponent<Behaviour>());
    return owners;
}

void CountPerItem(benchmark::State& state) {
    state.counters["per item"] = benchmark::Counter(
        kCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The tweens' lengths and eases, shared with the plain loop.
float LengthOf(int i) {
    return 0.5f + static_cast<float>(i % 7) * 0.25f;
}
Ease EaseOf(int i) {
    return static_cast<Ease>(i % 31);
}

void StartTweens(const std::vector<Behaviour*>& owners) {
    for (std::size_t i = 0; i < owners.size(); ++i) {
        Transform* transform = owners[i]->transform();
        float length = LengthOf(static_cast<int>(i));
        Tween tween =
            i % 2 == 0 ? DOMove(transform, Vector3(1, 2, 3), length) : DOScale(transform, 2, length);
        tween.SetLoops(-1).SetEase(EaseOf(static_cast<int>(i)));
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
    BuildScene(kCount);
    RunFrames(state, engine);
}

void Tweens10k(benchmark::State& state) {
    Engine engine;
    StartTweens(BuildScene(kCount));
    RunFrames(state, engine);
    state.counters["live tweens"] = Tweens::PlayingCount();
}

void Routines10k(benchmark::State& state) {
    Engine engine;
    int steps = 0;
    StartRoutines(BuildScene(kCount), steps);
    RunFrames(state, engine);
    state.counters["live routines"] = RunningCoroutineCount();
    state.counters["steps per frame"] = static_cast<double>(steps) / kFrames;
}

void TweensAndRoutines10k(benchmark::State& state) {
    Engine engine;
    int steps = 0;
    auto owners = BuildScene(kCount);
    StartTweens(owners);
    StartRoutines(owners, steps);
    RunFrames(state, engine);
    state.counters["live tweens"] = Tweens::PlayingCount();
    state.counters["live routines"] = RunningCoroutineCount();
}

void EmptySmallFrame(benchmark::State& state) {
    Engine engine;
    BuildScene(kSmallScene);
    RunFrames(state, engine);
}

// ---- A routine beside a bare coroutine resume ----

Routine EveryFrame(int& steps) {
    while (true) {
        co_yield NextFrame;
        ++steps;
    }
}

void RoutinesEveryFrame10k(benchmark::State& state) {
    Engine engine;
    int steps = 0;
    auto owners = BuildScene(kSmallScene);
    for (int i = 0; i < kCount; ++i)
        StartCoroutine(owners[static_cast<std::size_t>(i % kSmallScene)], EveryFrame(steps));
    RunFrames(state, engine);
    CountPerItem(state);
    benchmark::DoNotOptimize(steps);
}

// The least a coroutine can be: suspended at every yield, resumed by hand.
struct BareCoroutine {
    struct promise_type {
        BareCoroutine get_return_object() {
            return {std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(std::nullptr_t) { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    std::coroutine_handle<promise_type> handle;
};

BareCoroutine BareEveryFrame(int& steps) {
    while (true) {
        co_yield nullptr;
        ++steps;
    }
}

void BareResumes10k(benchmark::State& state) {
    Engine engine;
    int steps = 0;
    BuildScene(kSmallScene);
    std::vector<std::coroutine_handle<BareCoroutine::promise_type>> coroutines;
    for (int i = 0; i < kCount; ++i) coroutines.push_back(BareEveryFrame(steps).handle);
    for (auto handle : coroutines) handle.resume();  // to the first yield, as StartCoroutine does
    for (auto _ : state) {
        engine.Tick(kFrame);
        for (auto handle : coroutines) handle.resume();
    }
    for (auto handle : coroutines) handle.destroy();
    CountPerItem(state);
    benchmark::DoNotOptimize(steps);
}

// ---- A tween beside a plain loop doing the same interpolation ----

Vector3 StartOf(int i) {
    return Vector3(static_cast<float>(i % 10), 0, 0);
}
const Vector3 kEnd(1, 2, 3);

void ValueTweens10k(benchmark::State& state) {
    Engine engine;
    BuildScene(kSmallScene);
    std::vector<Vector3> values(kCount);
    for (int i = 0; i < kCount; ++i) {
        Vector3& value = values[static_cast<std::size_t>(i)];
        value = StartOf(i);
        Tweens::To<Vector3>([&value] { return value; }, [&value](Vector3 v) { value = v; }, kEnd, LengthOf(i))
            .SetLoops(-1)
            .SetEase(EaseOf(i));
    }
    RunFrames(state, engine);
    CountPerItem(state);
    benchmark::DoNotOptimize(values.data());
}

void PlainInterpolation10k(benchmark::State& state) {
    Engine engine;
    BuildScene(kSmallScene);
    struct Item {
        Vector3 from, value;
        float length, elapsed = 0;
        int loop = 0;
        Ease ease;
    };
    std::vector<Item> items;
    for (int i = 0; i < kCount; ++i) items.push_back({StartOf(i), StartOf(i), LengthOf(i), 0, 0, EaseOf(i)});
    for (auto _ : state) {
        engine.Tick(kFrame);
        for (Item& item : items) {
            item.elapsed += kFrame;
            float position = item.elapsed - item.length * static_cast<float>(item.loop);
            if (position >= item.length) {
                ++item.loop;
                position -= item.length;
            }
            item.value = item.from + (kEnd - item.from) * Evaluate(item.ease, position / item.length);
        }
    }
    CountPerItem(state);
    benchmark::DoNotOptimize(items.data());
}

}  // namespace

BENCHMARK(EmptyFrame)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(Tweens10k)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(Routines10k)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(TweensAndRoutines10k)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(EmptySmallFrame)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(RoutinesEveryFrame10k)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareResumes10k)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(ValueTweens10k)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainInterpolation10k)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
