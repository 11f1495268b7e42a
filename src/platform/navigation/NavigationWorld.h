#pragma once
// The navigation of one engine (an engine service): the meshes of the enabled surfaces, and the
// carving obstacles cut out of every one of them. Once a frame, after the late updates, it brings
// the cuts in line with the obstacles and rebuilds the tiles they changed, so a path asked for in a
// frame sees the obstacles as they stood at the end of the one before.
#include <unordered_map>
#include <vector>

#include "platform/EngineService.h"
#include "platform/Event.h"
#include "platform/navigation/TiledNavMesh.h"

namespace engine {

class NavMeshObstacle;
class NavMeshSurface;

class NavigationWorld : public EngineService<NavigationWorld> {
public:
    explicit NavigationWorld(Engine& engine);

    void Add(NavMeshSurface& surface);
    void Remove(NavMeshSurface& surface);
    void Add(NavMeshObstacle& obstacle);
    void Remove(NavMeshObstacle& obstacle);

    // The mesh with the point nearest to `point`; else the first mesh; null without meshes.
    TiledNavMesh* MeshNear(Vector3 point, Vector3 halfExtents) const;
    // Every loaded mesh, in the order their surfaces were enabled.
    std::vector<TiledNavMesh*> Meshes() const;

    // Cuts what changed and rebuilds the tiles; the engine calls it every frame.
    void Step();

private:
    struct Cut {
        CarvingBox box;
        TiledNavMesh::Carving carving;
    };
    struct Surface {
        NavMeshSurface* surface;
        // By obstacle instance id.
        std::unordered_map<int, Cut> cuts;
    };

    std::vector<Surface> _surfaces;
    std::vector<NavMeshObstacle*> _obstacles;
    Subscription _step;
};

}  // namespace engine
