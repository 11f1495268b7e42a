/*
 * Keeps a list of surfaces and a list of obstacles and, for each surface, a record of the box last
 * cut for each obstacle. Step compares that record with the obstacles' current boxes and recarves
 * where they differ. Both lists hold plain pointers, so whatever is added has to be removed before
 * it is destroyed.
 */
#include "platform/navigation/NavigationWorld.h"

#include <algorithm>
#include <limits>

#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavMeshSurface.h"

namespace engine {

// _step is declared last, so both lists exist before the callback is registered and outlive the
// subscription.
NavigationWorld::NavigationWorld(Engine& engine)
    : _step(engine.Phase(FramePhase::Navigation).Subscribe([this] { Step(); })) {}

void NavigationWorld::Add(NavMeshSurface& surface) {
    _surfaces.push_back({&surface, {}});
}

void NavigationWorld::Remove(NavMeshSurface& surface) {
    std::erase_if(_surfaces, [&](const Surface& s) { return s.surface == &surface; });
}

void NavigationWorld::Add(NavMeshObstacle& obstacle) {
    _obstacles.push_back(&obstacle);
}

void NavigationWorld::Remove(NavMeshObstacle& obstacle) {
    // Step cuts for listed obstacles, so an unlisted one has nothing to undo.
    if (std::erase(_obstacles, &obstacle) == 0) return;
    for (Surface& surface : _surfaces) {
        auto cut = surface.cuts.find(obstacle.GetInstanceID());
        if (cut == surface.cuts.end()) continue;
        if (TiledNavMesh* mesh = surface.surface->navMesh()) mesh->Uncarve(cut->second.carving);
        surface.cuts.erase(cut);
    }
}

TiledNavMesh* NavigationWorld::MeshNear(Vector3 point, Vector3 halfExtents) const {
    TiledNavMesh* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (TiledNavMesh* mesh : Meshes()) {
        if (!best) best = mesh;
        if (auto nearest = mesh->Nearest(point, halfExtents)) {
            float distance = (*nearest - point).sqrMagnitude();
            if (distance < bestDistance) best = mesh, bestDistance = distance;
        }
    }
    return best;
}

std::vector<TiledNavMesh*> NavigationWorld::Meshes() const {
    std::vector<TiledNavMesh*> meshes;
    for (const Surface& surface : _surfaces) {
        if (TiledNavMesh* mesh = surface.surface->navMesh()) meshes.push_back(mesh);
    }
    return meshes;
}

void NavigationWorld::Step() {
    for (Surface& surface : _surfaces) {
        TiledNavMesh* mesh = surface.surface->navMesh();
        if (!mesh) continue;
        for (NavMeshObstacle* obstacle : _obstacles) {
            std::optional<CarvingBox> box = obstacle->CarvingBoxInWorld();
            auto cut = surface.cuts.find(obstacle->GetInstanceID());
            // A changed box is taken out here and, with cut reset to end, carved anew below in the
            // same pass; a box that is gone is just taken out.
            if (cut != surface.cuts.end() && (!box || cut->second.box != *box)) {
                mesh->Uncarve(cut->second.carving);
                surface.cuts.erase(cut);
                cut = surface.cuts.end();
            }
            // An empty carving is recorded too, so a box that found no room is not tried again
            // until it changes.
            if (box && cut == surface.cuts.end())
                surface.cuts.emplace(obstacle->GetInstanceID(), Cut{*box, mesh->Carve(*box)});
        }
        mesh->Update();
    }
}

}  // namespace engine
