#pragma once
// One navigation mesh as Recast builds it and Detour searches it: tiles of compressed height layers
// kept in a tile cache, so that carving boxes can be cut out of the tiles they touch and put back
// at run time. Queries see a carving change once Update has rebuilt the tiles.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Bounds.h"
#include "platform/navigation/NavMeshBuildSettings.h"
#include "platform/navigation/NavMeshPath.h"

namespace engine {

struct NavMeshGeometry;

// A box to cut out of the mesh, in world space, turned about the vertical by `yaw` (radians, the way
// Quaternion::Euler turns about y).
struct CarvingBox {
    Vector3 center;
    Vector3 halfExtents;
    float yaw = 0;
    bool operator==(const CarvingBox&) const = default;
};

class TiledNavMesh {
public:
    // Null (logged, naming `owner`) when the geometry gives nothing to walk on or is too large.
    static std::unique_ptr<TiledNavMesh> Build(const NavMeshGeometry& geometry,
                                               const NavMeshBuildSettings& settings,
                                               const std::string& owner);
    ~TiledNavMesh();
    TiledNavMesh(const TiledNavMesh&) = delete;
    TiledNavMesh& operator=(const TiledNavMesh&) = delete;

    const NavMeshBuildSettings& settings() const { return _settings; }
    Bounds bounds() const { return _bounds; }

    // The point of the mesh nearest to `point` within the box of `halfExtents` around it.
    std::optional<Vector3> Nearest(Vector3 point, Vector3 halfExtents) const;
    // Corners from the mesh point nearest `from` towards the one nearest `to`.
    NavMeshPathStatus FindPath(Vector3 from, Vector3 to, std::vector<Vector3>& corners) const;

    // Cuts the box, widened by the agent's radius and lowered by its height (so that nothing under it
    // is walked through), out of the mesh at the next Update. Returns what to give back to Uncarve;
    // empty (logged) when the tile cache has no room left.
    using Carving = std::vector<std::uint32_t>;
    Carving Carve(const CarvingBox& box);
    void Uncarve(const Carving& carving);
    // Rebuilds the tiles that carving changed.
    void Update();

private:
    struct Parts;
    TiledNavMesh(NavMeshBuildSettings settings, std::unique_ptr<Parts> parts, Bounds bounds);
    // The polygon nearest to the point within the box (0 for none), and the point of it nearest.
    std::uint32_t NearestPolygon(Vector3 point, Vector3 halfExtents, Vector3& position) const;
    // Queues a tile-cache request, making room in the queue when it is full; false when it fails.
    bool Request(const std::function<unsigned int()>& request);

    NavMeshBuildSettings _settings;
    std::unique_ptr<Parts> _parts;
    Bounds _bounds;
    int _requestsSinceUpdate = 0;
};

}  // namespace engine
