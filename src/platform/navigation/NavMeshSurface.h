#pragma once
// Put on a scene's root, it builds the navigation mesh of everything under it when its scene has
// loaded (or when it is enabled in a scene already loaded): from the solid static boxes and meshes
// on its layers, for the agent of NavMeshBuildSettings. The mesh is gone when it is disabled or its
// scene unloads.
#include <cstdint>
#include <memory>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/json/Members.h"
#include "platform/navigation/TiledNavMesh.h"

namespace engine {

class NavMeshSurface : public Behaviour {
public:
    NavMeshSurface() = default;
    // A copy has the settings, and builds its own mesh.
    NavMeshSurface(const NavMeshSurface& other);
    ~NavMeshSurface() override;

    std::uint32_t layerMask() const { return _layerMask; }
    void SetLayerMask(std::uint32_t mask) { _layerMask = mask; }

    // Builds the mesh again from what is under the surface now.
    void BuildNavMesh();
    // Null until built, or when there was nothing to walk on.
    TiledNavMesh* navMesh() const { return _navMesh.get(); }

    void OnEnable() override;
    void OnDisable() override;

    // What a scene file sets.
    static void Describe(json::Members<NavMeshSurface>& m);

private:
    // Takes the mesh out of the world and drops it.
    void RemoveNavMesh();

    std::uint32_t _layerMask = 0xFFFFFFFFu;
    std::unique_ptr<TiledNavMesh> _navMesh;
    Subscription _sceneLoaded;
};

}  // namespace engine
