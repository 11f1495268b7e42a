// Cost of a rope's physics step where a cable runs through a cluttered room: a rope woven through
// ten boxes (set to either side of its line, so that it bends twice around most of them) into
// twenty pieces, its back end swaying a little every step as a hero's hand would, stepped 1000
// times. Reports the time per step and the pieces the rope ended with. Times are this thread's
// processor time.
#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>

#include "platform/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/rope/Rope.h"

using namespace engine;

namespace {

constexpr int kBoxes = 10;
constexpr int kSteps = 1000;
constexpr float kStep = 0.02f;

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

GameObject* Place(const char* name, Vector3 position) {
    auto* object = GameObject::Create(name);
    object->transform()->SetPosition(position);
    return object;
}

void BM_RopeStep(benchmark::State& state) {
    double seconds = 0;
    int pieces = 0;
    for (auto _ : state) {
        Engine engine;
        SceneManager::RegisterBuilder("Room", [](Scene) {});
        SceneManager::LoadScene("Room");
        for (int i = 0; i < kBoxes; ++i) {
            float side = i % 2 == 0 ? 0.3f : -0.3f;
            Place("box", {2.0f * static_cast<float>(i), 1, side})
                ->AddComponent<BoxCollider>()
                ->SetSize({1, 2, 1});
        }
        // The front end sits just clear of the first box, so that the rope bends once around it.
        auto* back = Place("back", {19.5f, 0, 0});
        auto* rope = Place("rope", {})->AddComponent<Lashline::Rope>();
        rope->_frontEnd = Place("front", {-1.5f, 0, -0.25f});
        rope->_backEnd = back;
        engine.Tick(kStep);

        double start = ThreadSeconds();
        for (int step = 0; step < kSteps; ++step) {
            back->transform()->SetPosition({19.5f, 0, 0.1f * std::sin(0.05f * static_cast<float>(step))});
            engine.Tick(kStep);
        }
        double took = ThreadSeconds() - start;
        state.SetIterationTime(took);
        seconds += took;
        pieces = static_cast<int>(rope->Pieces().size());
    }
    state.counters["us_per_step"] =
        1e6 * seconds / (static_cast<double>(kSteps) * static_cast<double>(state.iterations()));
    state.counters["pieces"] = pieces;
}

}  // namespace

BENCHMARK(BM_RopeStep)->UseManualTime()->Unit(benchmark::kMillisecond);
