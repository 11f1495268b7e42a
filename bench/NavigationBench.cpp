// Cost of the home's navigation on the two-room walk scene of the content (two furnished rooms joined
// by a doorway, about the size of a home): building its mesh, and 1000 path queries from spots of one
// room to spots of the other, as the girl and the cat ask for them.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/Engine.h"
#include "platform/content/ContentLibrary.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshSurface.h"

using namespace engine;

namespace {

constexpr int kQueries = 1000;

// Loads the walk scene; null (and the benchmark skipped) when the content does not have it.
NavMeshSurface* LoadWalkScene(benchmark::State& state) {
    if (!ContentLibrary::Mount(HOUSEDAYS_CONTENT_DIR) || !SceneManager::LoadScene("HomeWalkTest").IsValid()) {
        state.SkipWithError("the walk scene does not load");
        return nullptr;
    }
    auto* surface = FindObjectOfType<NavMeshSurface>();
    if (!surface || !surface->navMesh()) state.SkipWithError("the walk scene has no navigation mesh");
    return surface;
}

void BM_BuildWalkSceneMesh(benchmark::State& state) {
    Engine engine;
    NavMeshSurface* surface = LoadWalkScene(state);
    if (!surface) return;
    for (auto _ : state) {
        surface->BuildNavMesh();
        benchmark::DoNotOptimize(surface->navMesh());
    }
}
BENCHMARK(BM_BuildWalkSceneMesh)->Unit(benchmark::kMillisecond);

void BM_PathQueriesAcrossWalkScene(benchmark::State& state) {
    Engine engine;
    if (!LoadWalkScene(state)) return;
    // Spots spread over each room (8 x 6 m, either side of x = 0), paired in a fixed order so that
    // every run asks the same.
    std::vector<Vector3> left, right;
    for (int i = 0; i < kQueries; ++i) {
        float u = static_cast<float>((i * 37) % 100) / 100.0f,
              v = static_cast<float>((i * 61) % 100) / 100.0f;
        left.push_back({-7.5f + 7 * u, 0, -2.5f + 5 * v});
        right.push_back({0.5f + 7 * v, 0, -2.5f + 5 * u});
    }
    NavMeshPath path;
    int complete = 0;
    for (auto _ : state) {
        for (int i = 0; i < kQueries; ++i) {
            NavMesh::CalculatePath(left[i], right[i], path);
            complete += path.status() == NavMeshPathStatus::Complete ? 1 : 0;
        }
        benchmark::DoNotOptimize(complete);
    }
    state.counters["per_query"] =
        benchmark::Counter(static_cast<double>(kQueries) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Spots on the furniture are islands of their own, reached only in part.
    state.counters["complete"] =
        static_cast<double>(complete) / static_cast<double>(state.iterations() * kQueries);
}
BENCHMARK(BM_PathQueriesAcrossWalkScene)->Unit(benchmark::kMillisecond);

}  // namespace
