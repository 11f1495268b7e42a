/*
 * Turns triangles into a tiled navigation mesh, searches it for points and paths, and cuts boxes
 * out of it at run time. Build voxelises the geometry tile by tile with Recast, stores the
 * resulting height layers in a Detour tile cache, and has the cache make the searchable tiles from
 * them. Carve and Uncarve queue obstacle requests through Request, and Update lets the cache
 * rebuild the touched tiles from the stored layers. Searches go through NearestPolygon, which ties
 * a world point to a polygon first. The cache, mesh and query live together in Parts, which the
 * mesh object owns.
 */
#include "platform/navigation/TiledNavMesh.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Log.h"
#include "platform/navigation/NavMeshGeometry.h"

namespace engine {
namespace {

// Detour reads points as three floats in a row.
static_assert(sizeof(Vector3) == 3 * sizeof(float));

// Set by MarkWalkable on polygons and required by the filter in Parts; the two have to agree or
// searches find nothing.
constexpr unsigned short kWalkableFlag = 1;
// Height layers a tile is expected to hold (a floor, and the odd table top or stair landing).
constexpr int kLayersPerTile = 4;
// Beyond this many tile columns (about 200 m square) the geometry is not a home or a level.
constexpr int kMaxTileColumns = 64 * 64;
// Counts pieces, not boxes: Carve splits a long box and each piece takes one of these places.
constexpr int kMaxObstacles = 1024;
// Bounds how far a path search can spread; one that runs out of nodes ends early, and FindPath
// then reports a partial path.
constexpr int kMaxSearchNodes = 2048;
constexpr int kMaxPathPolygons = 512;
constexpr int kMaxCorners = 512;
// An obstacle request marks the tiles it touches for rebuilding, and the tile cache drops what does
// not fit in its list of 64: a few requests at a time always fit.
constexpr int kRequestsPerUpdate = 8;
// Each update call rebuilds one tile.
constexpr int kMaxUpdateCalls = 4096;

// Layers are stored as they are: the tile cache ships no compressor, and a home's layers are small.
struct PlainCopy : dtTileCacheCompressor {
    // The copy is as long as its source, so a buffer of the same size is enough.
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override {
        if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(compressed, buffer, static_cast<std::size_t>(bufferSize));
        *compressedSize = bufferSize;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override {
        if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(buffer, compressed, static_cast<std::size_t>(compressedSize));
        *bufferSize = compressedSize;
        return DT_SUCCESS;
    }
};

// Polygons without a flag are left out of every search.
struct MarkWalkable : dtTileCacheMeshProcess {
    // The tile cache calls this for each tile it builds, at first and after carving, so rebuilt
    // polygons get their flag again.
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
                 unsigned short* polyFlags) override {
        for (int i = 0; i < params->polyCount; ++i) {
            polyFlags[i] = polyAreas[i] == DT_TILECACHE_WALKABLE_AREA ? kWalkableFlag : 0;
        }
    }
};

// The polygon whose closest point is nearest to a point, over the polygons a box search touches.
class ClosestPolygonSearch : public dtPolyQuery {
public:
    // Keeps a reference and a pointer, so the query and the point must outlive the search.
    ClosestPolygonSearch(const dtNavMeshQuery& query, const float* point) : _query(query), _point(point) {}
    // Detour hands over the polygons in batches, so the best one so far is kept in the members
    // from one call to the next.
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) {
            float closest[3];
            if (dtStatusFailed(_query.closestPointOnPoly(refs[i], _point, closest, nullptr))) continue;
            float distance = dtVdistSqr(_point, closest);
            // The test for ref == 0 takes the first polygon at whatever distance, so the starting
            // value of _distance is not compared against.
            if (ref == 0 || distance < _distance) {
                ref = refs[i];
                _distance = distance;
                dtVcopy(position, closest);
            }
        }
    }
    dtPolyRef ref = 0;
    float position[3] = {0, 0, 0};

private:
    const dtNavMeshQuery& _query;
    const float* _point;
    float _distance = 0;
};

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Cell counts of world lengths, safe against 0.3 / 0.05 coming out just under 6.
int CellsUp(float length, float cell) {
    // The mirror case: a quotient a hair over 6 would be rounded up to 7; taking 1e-4 off first
    // keeps it at 6.
    return static_cast<int>(std::ceil(length / cell - 1e-4f));
}
int CellsDown(float length, float cell) {
    return static_cast<int>(std::floor(length / cell + 1e-4f));
}

// Makes a Recast free function the deleter of a unique_ptr, so that Build's early returns and the
// end of each tile release the working data.
template <class T, void (*Free)(T*)>
struct Freed {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freed<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield, Freed<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using LayerSet =
    std::unique_ptr<rcHeightfieldLayerSet, Freed<rcHeightfieldLayerSet, rcFreeHeightfieldLayerSet>>;

}  // namespace

// The cache is given the addresses of alloc, compressor and process, so a Parts must stay where it
// is; it is held by unique_ptr and passed on without moving the object itself.
struct TiledNavMesh::Parts {
    dtTileCacheAlloc alloc;
    PlainCopy compressor;
    MarkWalkable process;
    dtQueryFilter filter;
    dtNavMesh* mesh = nullptr;
    dtTileCache* cache = nullptr;
    dtNavMeshQuery* query = nullptr;

    Parts() {
        filter.setIncludeFlags(kWalkableFlag);
        filter.setExcludeFlags(0);
    }
    // Runs before the members are destroyed, so the cache is freed while its helpers still exist.
    // Detour's free functions accept null, so a half set up Parts can be destroyed as well.
    ~Parts() {
        dtFreeNavMeshQuery(query);
        dtFreeTileCache(cache);
        dtFreeNavMesh(mesh);
    }
};

TiledNavMesh::TiledNavMesh(NavMeshBuildSettings settings, std::unique_ptr<Parts> parts, Bounds bounds)
    : _settings(settings), _parts(std::move(parts)), _bounds(bounds) {}

// Defined here because the unique_ptr needs the complete Parts to delete it.
TiledNavMesh::~TiledNavMesh() = default;

std::unique_ptr<TiledNavMesh> TiledNavMesh::Build(const NavMeshGeometry& geometry,
                                                  const NavMeshBuildSettings& settings,
                                                  const std::string& owner) {
    Bounds bounds = geometry.bounds();
    Vector3 size = bounds.size();
    if (geometry.empty() || !Finite(bounds.min()) || !Finite(bounds.max())) {
        Log::Warning("NavMeshSurface " + owner +
                     ": no solid static geometry to build a navigation mesh from.");
        return nullptr;
    }
    const float cs = settings.cellSize, ch = settings.cellHeight;
    const float tileWorld = settings.TileWorldSize();
    // The cap keeps the conversion to int in range for huge sizes. The extra tile gives flat or
    // exactly fitting geometry a column past its far edge: a size of 10 with tiles of 4 gives 3 +
    // 1 = 4.
    const int tilesX = static_cast<int>(std::min(1e6f, std::ceil(size.x / tileWorld))) + 1;
    const int tilesZ = static_cast<int>(std::min(1e6f, std::ceil(size.z / tileWorld))) + 1;
    // Multiplied as long long, since two capped counts of about a million overflow an int.
    if (static_cast<long long>(tilesX) * tilesZ > kMaxTileColumns) {
        Log::Error("NavMeshSurface " + owner + ": the geometry is too large for a navigation mesh.");
        return nullptr;
    }
    // Height and radius round up and climb rounds down, so the mesh does not promise more than the
    // agent can do. With cells 0.2 high, a height of 1.9 becomes 10 cells and a climb of 0.5
    // becomes 2.
    const int walkableHeight = CellsUp(settings.agentHeight, ch);
    const int walkableClimb = CellsDown(settings.agentClimb, ch);
    const int walkableRadius = CellsUp(settings.agentRadius, cs);
    // Each tile is voxelised with a margin of its neighbours' geometry, so that filtering and
    // erosion at its edge see what lies beyond. A radius of 6 cells gives a border of 9, and a
    // tile of 48 cells is then built as 66.
    const int border = walkableRadius + 3;
    const int tileCells = settings.tileSize + border * 2;
    const Vector3 origin = bounds.min();

    auto parts = std::make_unique<Parts>();
    dtTileCacheParams cacheParams{};
    dtVcopy(cacheParams.orig, &origin.x);
    cacheParams.cs = cs;
    cacheParams.ch = ch;
    // Without the border, which the layers no longer have. The layer header keeps width and height
    // in a byte, so tileSize must not exceed 255.
    cacheParams.width = settings.tileSize;
    cacheParams.height = settings.tileSize;
    // The tile cache takes the agent's measures in world units; the cell counts above are for
    // Recast.
    cacheParams.walkableHeight = settings.agentHeight;
    cacheParams.walkableRadius = settings.agentRadius;
    cacheParams.walkableClimb = settings.agentClimb;
    cacheParams.maxSimplificationError = 1.3f;
    // One pool for the whole mesh: a column may hold more than four layers as long as others hold
    // fewer. Once it is full, addTile fails and the layer is left out below.
    cacheParams.maxTiles = tilesX * tilesZ * kLayersPerTile;
    cacheParams.maxObstacles = kMaxObstacles;

    // Polygon references stay 32 bits: tile and polygon indices share 22 of them, the salt the rest.
    const int tileBits =
        std::min(static_cast<int>(dtIlog2(dtNextPow2(static_cast<unsigned>(cacheParams.maxTiles)))), 14);
    // For 10 by 10 columns there are 400 layers, rounded up to 512: 9 tile bits, 13 polygon bits
    // (8192 a tile) and 10 bits of salt, the fewest Detour accepts. The largest allowed grid has
    // 16384 layers, which is just 14 bits.
    dtNavMeshParams meshParams{};
    dtVcopy(meshParams.orig, &origin.x);
    meshParams.tileWidth = tileWorld;
    meshParams.tileHeight = tileWorld;
    meshParams.maxTiles = 1 << tileBits;
    meshParams.maxPolys = 1 << (22 - tileBits);

    parts->cache = dtAllocTileCache();
    parts->mesh = dtAllocNavMesh();
    parts->query = dtAllocNavMeshQuery();
    // The order matters: nothing is initialised until all three allocations are known to have
    // worked, and the query needs a mesh that is already set up.
    if (!parts->cache || !parts->mesh || !parts->query ||
        dtStatusFailed(
            parts->cache->init(&cacheParams, &parts->alloc, &parts->compressor, &parts->process)) ||
        dtStatusFailed(parts->mesh->init(&meshParams)) ||
        dtStatusFailed(parts->query->init(parts->mesh, kMaxSearchNodes))) {
        Log::Error("NavMeshSurface " + owner + ": the navigation mesh could not be set up.");
        return nullptr;
    }

    rcContext context(false);
    const float* vertices = geometry.vertices.data();
    // Triangles steeper than maxSlope (degrees) keep the null area. They are still rasterised
    // below, so they block the way without being walkable themselves.
    std::vector<unsigned char> areas(static_cast<std::size_t>(geometry.TriangleCount()), RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, settings.maxSlope, vertices, geometry.VertexCount(),
                            geometry.triangles.data(), geometry.TriangleCount(), areas.data());

    int layersAdded = 0;
    std::vector<int> tileTriangles;
    std::vector<unsigned char> tileAreas;
    for (int tz = 0; tz < tilesZ; ++tz) {
        for (int tx = 0; tx < tilesX; ++tx) {
            // The corner is moved out by the border, so neighbouring tiles overlap. The height
            // range is that of the whole geometry.
            float tileMin[3] = {
                origin.x + static_cast<float>(tx) * tileWorld - static_cast<float>(border) * cs,
                bounds.min().y,
                origin.z + static_cast<float>(tz) * tileWorld - static_cast<float>(border) * cs};
            float tileMax[3] = {tileMin[0] + static_cast<float>(tileCells) * cs, bounds.max().y,
                                tileMin[2] + static_cast<float>(tileCells) * cs};
            tileTriangles.clear();
            tileAreas.clear();
            // Picks the triangles whose bounds in x and z meet the tile, touching edges included;
            // one that spans several tiles goes to each of them. Index 1 of lo and hi is z.
            for (int t = 0; t < geometry.TriangleCount(); ++t) {
                float lo[2] = {INFINITY, INFINITY}, hi[2] = {-INFINITY, -INFINITY};
                for (int k = 0; k < 3; ++k) {
                    const float* v = vertices + geometry.triangles[static_cast<std::size_t>(t * 3 + k)] * 3;
                    lo[0] = std::min(lo[0], v[0]), hi[0] = std::max(hi[0], v[0]);
                    lo[1] = std::min(lo[1], v[2]), hi[1] = std::max(hi[1], v[2]);
                }
                if (hi[0] < tileMin[0] || lo[0] > tileMax[0] || hi[1] < tileMin[2] || lo[1] > tileMax[2])
                    continue;
                tileTriangles.insert(tileTriangles.end(), geometry.triangles.begin() + t * 3,
                                     geometry.triangles.begin() + t * 3 + 3);
                tileAreas.push_back(areas[static_cast<std::size_t>(t)]);
            }
            // A column without triangles gets no layers, and so no mesh tile.
            if (tileAreas.empty()) continue;

            Heightfield solid(rcAllocHeightfield());
            CompactHeightfield compact(rcAllocCompactHeightfield());
            LayerSet layers(rcAllocHeightfieldLayerSet());
            if (!solid || !compact || !layers ||
                !rcCreateHeightfield(&context, *solid, tileCells, tileCells, tileMin, tileMax, cs, ch) ||
                !rcRasterizeTriangles(&context, vertices, geometry.VertexCount(), tileTriangles.data(),
                                      tileAreas.data(), static_cast<int>(tileAreas.size()), *solid,
                                      walkableClimb)) {
                Log::Error("NavMeshSurface " + owner + ": a tile of the navigation mesh could not be built.");
                return nullptr;
            }
            // The first filter makes low steps walkable, while the next two take walkability away
            // from ledges and from places too low to stand in. Run after them, it could bring back
            // spans they had ruled out.
            rcFilterLowHangingWalkableObstacles(&context, walkableClimb, *solid);
            rcFilterLedgeSpans(&context, walkableHeight, walkableClimb, *solid);
            rcFilterWalkableLowHeightSpans(&context, walkableHeight, *solid);
            // Erosion moves the walkable edge in by the agent's radius, so a path can treat the
            // agent as a point. Cutting into layers comes last because the tile cache stores flat
            // grids, and floors above each other need one each.
            if (!rcBuildCompactHeightfield(&context, walkableHeight, walkableClimb, *solid, *compact) ||
                !rcErodeWalkableArea(&context, walkableRadius, *compact) ||
                !rcBuildHeightfieldLayers(&context, *compact, border, walkableHeight, *layers)) {
                Log::Error("NavMeshSurface " + owner + ": a tile of the navigation mesh could not be built.");
                return nullptr;
            }
            for (int i = 0; i < layers->nlayers; ++i) {
                const rcHeightfieldLayer& layer = layers->layers[i];
                dtTileCacheLayerHeader header{};
                header.magic = DT_TILECACHE_MAGIC;
                header.version = DT_TILECACHE_VERSION;
                header.tx = tx;
                // The tile cache's y is the second ground axis, which is z in the world.
                header.ty = tz;
                header.tlayer = i;
                dtVcopy(header.bmin, layer.bmin);
                dtVcopy(header.bmax, layer.bmax);
                header.width = static_cast<unsigned char>(layer.width);
                header.height = static_cast<unsigned char>(layer.height);
                header.minx = static_cast<unsigned char>(layer.minx);
                header.maxx = static_cast<unsigned char>(layer.maxx);
                header.miny = static_cast<unsigned char>(layer.miny);
                header.maxy = static_cast<unsigned char>(layer.maxy);
                header.hmin = static_cast<unsigned short>(layer.hmin);
                header.hmax = static_cast<unsigned short>(layer.hmax);
                unsigned char* data = nullptr;
                int dataSize = 0;
                if (dtStatusFailed(dtBuildTileCacheLayer(&parts->compressor, &header, layer.heights,
                                                         layer.areas, layer.cons, &data, &dataSize))) {
                    continue;
                }
                // With this flag the cache owns the data once addTile succeeds; after a failure it
                // is still ours to free.
                if (dtStatusFailed(
                        parts->cache->addTile(data, dataSize, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
                    dtFree(data);
                    Log::Warning("NavMeshSurface " + owner +
                                 ": a layer of the navigation mesh was left out.");
                    continue;
                }
                ++layersAdded;
            }
        }
    }
    // Reached, for instance, when each triangle is too steep.
    if (layersAdded == 0) {
        Log::Warning("NavMeshSurface " + owner + ": nothing to walk on in its geometry.");
        return nullptr;
    }
    // The layers stay in the cache after this, and later rebuilds start from them, not from the
    // triangles.
    for (int tz = 0; tz < tilesZ; ++tz) {
        for (int tx = 0; tx < tilesX; ++tx) parts->cache->buildNavMeshTilesAt(tx, tz, parts->mesh);
    }
    // The constructor is private, so make_unique cannot call it.
    return std::unique_ptr<TiledNavMesh>(new TiledNavMesh(settings, std::move(parts), bounds));
}

std::uint32_t TiledNavMesh::NearestPolygon(Vector3 point, Vector3 halfExtents, Vector3& position) const {
    // Infinite half extents are allowed and end up clipped to the mesh's bounds; NaN would slip
    // through the comparisons below.
    if (!Finite(point) || std::isnan(halfExtents.x) || std::isnan(halfExtents.y) || std::isnan(halfExtents.z))
        return 0;
    // Only the part of the search box over the mesh is searched: Detour walks every tile column the
    // box spans, on the mesh or not.
    Vector3 margin = Vector3::one() * (_settings.cellSize + _settings.agentClimb);
    // With bounds from 0 to 10, a margin of 0.5, a point at 12 and a half extent of 5, the range 7
    // to 17 becomes 7 to 10.5, so the centre is 8.75 and the extent 1.75.
    Vector3 lo = Vector3::Max(point - halfExtents, _bounds.min() - margin);
    Vector3 hi = Vector3::Min(point + halfExtents, _bounds.max() + margin);
    if (lo.x > hi.x || lo.y > hi.y || lo.z > hi.z) return 0;
    Vector3 center = (lo + hi) * 0.5f, extents = (hi - lo) * 0.5f;
    // Distances are measured from the point asked for, not from the centre of the clipped box.
    ClosestPolygonSearch search(*_parts->query, &point.x);
    _parts->query->queryPolygons(&center.x, &extents.x, &_parts->filter, &search);
    // Meaningful when the returned reference is not 0; without a polygon it is the origin.
    position = {search.position[0], search.position[1], search.position[2]};
    return search.ref;
}

std::optional<Vector3> TiledNavMesh::Nearest(Vector3 point, Vector3 halfExtents) const {
    Vector3 position;
    if (!NearestPolygon(point, halfExtents, position)) return std::nullopt;
    return position;
}

NavMeshPathStatus TiledNavMesh::FindPath(Vector3 from, Vector3 to, std::vector<Vector3>& corners) const {
    // Cleared before anything can fail, so an invalid path leaves no corners of an earlier one.
    corners.clear();
    const dtNavMeshQuery& query = *_parts->query;
    Vector3 extents = _settings.QueryHalfExtents(), startPoint, endPoint;
    dtPolyRef startRef = NearestPolygon(from, extents, startPoint);
    dtPolyRef endRef = NearestPolygon(to, extents, endPoint);
    if (!startRef || !endRef) return NavMeshPathStatus::Invalid;
    const float* start = &startPoint.x;
    const float* end = &endPoint.x;

    dtPolyRef polygons[kMaxPathPolygons];
    int polygonCount = 0;
    dtStatus status = query.findPath(startRef, endRef, start, end, &_parts->filter, polygons, &polygonCount,
                                     kMaxPathPolygons);
    if (dtStatusFailed(status) || polygonCount == 0) return NavMeshPathStatus::Invalid;
    // A search that cannot reach the end stops at the polygon nearest to it; the corners then end
    // at the point of that polygon nearest to the end.
    bool partial = polygons[polygonCount - 1] != endRef;

    float straight[kMaxCorners * 3];
    int cornerCount = 0;
    status = query.findStraightPath(start, end, polygons, polygonCount, straight, nullptr, nullptr,
                                    &cornerCount, kMaxCorners);
    if (dtStatusFailed(status) || cornerCount == 0) return NavMeshPathStatus::Invalid;
    // Detour fills the corner buffer and still reports success when the path has more corners, so
    // the flag has to be checked separately.
    if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) partial = true;
    corners.reserve(static_cast<std::size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i)
        corners.push_back({straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]});
    return partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
}

// Updates ahead of the ninth request since the last update. If the queue is full all the same, it
// updates and tries once more, so the callable may run twice. Tiles can therefore be rebuilt in
// the middle of a Carve or Uncarve.
bool TiledNavMesh::Request(const std::function<unsigned int()>& request) {
    if (_requestsSinceUpdate >= kRequestsPerUpdate) Update();
    dtStatus status = request();
    if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
        Update();
        status = request();
    }
    if (dtStatusFailed(status)) return false;
    ++_requestsSinceUpdate;
    return true;
}

TiledNavMesh::Carving TiledNavMesh::Carve(const CarvingBox& box) {
    Carving carving;
    if (!Finite(box.center) || !Finite(box.halfExtents) || !std::isfinite(box.yaw)) return carving;
    // The tile cache cuts boxes exactly; a character's centre must keep its radius away from them,
    // and a character standing under a box would have its head in it.
    const float radius = _settings.agentRadius, height = _settings.agentHeight;
    // Half the agent's height is added to the half extent and taken from the centre, so the top
    // stays and the bottom drops by the full height. A box from 2 to 3 with an agent 2 high
    // becomes half 1.5 around 1.5, which is 0 to 3.
    Vector3 half{std::fabs(box.halfExtents.x) + radius, std::fabs(box.halfExtents.y) + height * 0.5f,
                 std::fabs(box.halfExtents.z) + radius};
    Vector3 center{box.center.x, box.center.y - height * 0.5f, box.center.z};
    // An obstacle reaches at most 8 tile layers; a long box is cut in pieces no longer than a tile,
    // which touch two tiles a side at most.
    const float tile = _settings.TileWorldSize();
    // At least one piece, so a box without width still makes an obstacle. A half length of 5 with
    // tiles of 4 gives ceil(10 / 4) = 3 pieces, each 1.67 to a side, centred at -3.33, 0 and 3.33
    // along the box's own axis.
    const int piecesX = std::clamp(static_cast<int>(std::ceil(half.x * 2 / tile)), 1, 64);
    const int piecesZ = std::clamp(static_cast<int>(std::ceil(half.z * 2 / tile)), 1, 64);
    Vector3 pieceHalf{half.x / static_cast<float>(piecesX), half.y, half.z / static_cast<float>(piecesZ)};
    // The box's own axes in the world: yaw 0 gives +x and +z, a quarter turn gives -z and +x.
    // Pieces are laid out along these, so they stay joined when the box is turned.
    Vector3 right{std::cos(box.yaw), 0, -std::sin(box.yaw)}, forward{std::sin(box.yaw), 0, std::cos(box.yaw)};
    dtTileCache& cache = *_parts->cache;
    bool full = false;
    for (int i = 0; i < piecesX && !full; ++i) {
        for (int j = 0; j < piecesZ && !full; ++j) {
            Vector3 piece = center + right * (pieceHalf.x * static_cast<float>(2 * i + 1) - half.x) +
                            forward * (pieceHalf.z * static_cast<float>(2 * j + 1) - half.z);
            dtObstacleRef ref = 0;
            full = !Request([&] {
                // The unturned overload takes the lowest and highest corner, the turned one the
                // centre and half extents.
                if (box.yaw == 0) {
                    Vector3 lo = piece - pieceHalf, hi = piece + pieceHalf;
                    return cache.addBoxObstacle(&lo.x, &hi.x, &ref);
                }
                return cache.addBoxObstacle(&piece.x, &pieceHalf.x, box.yaw, &ref);
            });
            if (!full) carving.push_back(ref);
        }
    }
    // All or nothing: if one piece finds no room, those already queued are taken out again, so a
    // box is not left half cut.
    if (full) {
        Log::Warning(
            "NavMeshObstacle: the navigation mesh has no room for more obstacles; one is not carved.");
        Uncarve(carving);
        carving.clear();
    }
    return carving;
}

// Removal is queued as well, so the ground comes back with the next update. An empty carving does
// nothing.
void TiledNavMesh::Uncarve(const Carving& carving) {
    for (std::uint32_t ref : carving) Request([&] { return _parts->cache->removeObstacle(ref); });
}

// The first call of a mesh without changes reports it up to date, so calling this each frame costs
// little. Tiles left over after the call limit or an error stay queued for the next Update.
void TiledNavMesh::Update() {
    _requestsSinceUpdate = 0;
    for (int call = 0; call < kMaxUpdateCalls; ++call) {
        bool upToDate = false;
        if (dtStatusFailed(_parts->cache->update(0, _parts->mesh, &upToDate))) {
            Log::Error("NavMesh: the tile cache could not rebuild a tile.");
            return;
        }
        if (upToDate) return;
    }
}

}  // namespace engine
