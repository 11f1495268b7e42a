/*
 * Builds a navigation mesh from the colliders under its object and registers itself with the
 * navigation world while it has one. OnEnable builds at once in a loaded scene and otherwise waits
 * for that scene's load event. Rebuilding, disabling and destruction all go through RemoveNavMesh,
 * so the registration and the mesh end together.
 */
#include "platform/navigation/NavMeshSurface.h"

#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/json/ValueTraits.h"
#include "platform/navigation/NavMeshGeometry.h"
#include "platform/navigation/NavigationWorld.h"

namespace engine {

HOUSEDAYS_COMPONENT(NavMeshSurface);

void NavMeshSurface::Describe(json::Members<NavMeshSurface>& m) {
    m.Property("layerMask", &NavMeshSurface::layerMask, &NavMeshSurface::SetLayerMask);
}

// The mesh has a single owner and the load handler captures its own surface, so neither is carried
// over to the copy.
NavMeshSurface::NavMeshSurface(const NavMeshSurface& other)
    : Behaviour(other), _layerMask(other._layerMask) {}

NavMeshSurface::~NavMeshSurface() {
    RemoveNavMesh();
}

void NavMeshSurface::OnEnable() {
    Scene scene = gameObject()->scene();
    if (scene.isLoaded()) {
        BuildNavMesh();
        return;
    }
    // Built once every object of the scene is there.
    _sceneLoaded = SceneManager::sceneLoaded().Subscribe([this, scene](Scene loaded, LoadSceneMode) {
        // The event also reports other scenes, and the subscription stays in place until the right
        // one arrives.
        if (loaded != scene) return;
        _sceneLoaded.Reset();
        BuildNavMesh();
    });
}

void NavMeshSurface::OnDisable() {
    _sceneLoaded.Reset();
    RemoveNavMesh();
}

void NavMeshSurface::BuildNavMesh() {
    RemoveNavMesh();
    _navMesh = TiledNavMesh::Build(CollectNavMeshGeometry(*gameObject(), _layerMask), NavMeshBuildSettings{},
                                   gameObject()->name());
    // A surface is registered only with a mesh, which lets RemoveNavMesh take a null _navMesh as
    // nothing to undo.
    if (_navMesh) NavigationWorld::Get().Add(*this);
}

void NavMeshSurface::RemoveNavMesh() {
    if (!_navMesh) return;
    // The surface leaves the world while its mesh still exists, so the world does not list one
    // whose mesh is already gone.
    if (NavigationWorld* world = NavigationWorld::Find()) world->Remove(*this);
    _navMesh.reset();
}

}  // namespace engine
