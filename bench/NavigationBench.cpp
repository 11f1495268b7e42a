// Cost of the home's navigation: building the mesh of two furnished rooms joined by a door (walls,
// floors and a few pieces of furniture, about the size of a home), and 1000 path queries from spots
// of one room to spots of the other, as the girl and the cat ask for them. The same rooms are to come
// as a scene file with the characters; until then they are built here.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/Engine.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"

using namespace engine;

namespace {

constexpr int kQueries = 1000;

struct Slab {
    Vector3 center, size;
};

// Two rooms of 8 x 6 m side by side along x, a wall between them with a door 1.2 m wide.
std::vector<Slab> TwoRooms() {
    return {
        {{0, -0.1f, 0}, {16.4f, 0.2f, 6.4f}},  // floor of both rooms
        {{-8.1f, 1.25f, 0}, {0.2f, 2.5f, 6.4f}},    {{8.1f, 1.25f, 0}, {0.2f, 2.5f, 6.4f}},
        {{0, 1.25f, -3.1f}, {16.4f, 2.5f, 0.2f}},   {{0, 1.25f, 3.1f}, {16.4f, 2.5f, 0.2f}},
        {{0, 1.25f, -1.8f}, {0.2f, 2.5f, 2.4f}},  // the middle wall, either side of the door
        {{0, 1.25f, 1.8f}, {0.2f, 2.5f, 2.4f}},     {{-5, 0.4f, 1.5f}, {2.0f, 0.8f, 1.0f}},  // sofa
        {{-3, 0.375f, -1.5f}, {1.2f, 0.75f, 0.8f}},                                          // table
        {{4, 0.3f, 2}, {1.6f, 0.6f, 2.0f}},                                                  // bed
        {{6.5f, 0.9f, -2.5f}, {1.0f, 1.8f, 0.6f}},                                           // wardrobe
    };
}

GameObject* BuildRooms() {
    auto* root = GameObject::Create("Home");
    for (const Slab& slab : TwoRooms()) {
        auto* part = GameObject::Create("Part");
        part->transform()->SetParent(root->transform());
        part->transform()->SetPosition(slab.center);
        part->AddComponent<BoxCollider>()->SetSize(slab.size);
    }
    return root;
}

void BM_BuildTwoRoomMesh(benchmark::State& state) {
    Engine engine;
    auto* surface = BuildRooms()->AddComponent<NavMeshSurface>();
    for (auto _ : state) {
        surface->BuildNavMesh();
        benchmark::DoNotOptimize(surface->navMesh());
    }
}
BENCHMARK(BM_BuildTwoRoomMesh)->Unit(benchmark::kMillisecond);

void BM_PathQueriesAcrossTwoRooms(benchmark::State& state) {
    Engine engine;
    BuildRooms()->AddComponent<NavMeshSurface>();
    // Spots spread over each room, paired in a fixed order so that every run asks the same.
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
BENCHMARK(BM_PathQueriesAcrossTwoRooms)->Unit(benchmark::kMillisecond);

}  // namespace
