/*
 * Flattens a collider to points on the floor, takes their convex hull and gives each corner a
 * direction away from the shape. OutlinePoints supplies the points, Hull orders them, and
 * FootprintOf relies on that order to find a corner's two neighbours.
 */
#include "platform/rope/ColliderFootprint.h"

#include <algorithm>

#include "platform/Transform.h"

namespace Lashline {

using engine::Vector3;

namespace {

// Turn of a -> b -> c seen from above; positive for a left turn.
float Turn(Vector3 a, Vector3 b, Vector3 c) {
    return (b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x);
}

// The convex hull of a few floor points (monotone chain), counter-clockwise, without repeated or
// collinear points.
std::vector<Vector3> Hull(std::vector<Vector3> points) {
    std::sort(points.begin(), points.end(),
              [](Vector3 a, Vector3 b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
    if (points.size() < 3) return points;
    std::vector<Vector3> hull(points.size() * 2);
    std::size_t k = 0;
    for (Vector3 p : points) {
        while (k >= 2 && Turn(hull[k - 2], hull[k - 1], p) <= 0) --k;
        hull[k++] = p;
    }
    // The second pass walks back over the sorted points to close the other side. It starts at the
    // last point but one, as the last already ends the first chain, and `lower` keeps it from
    // popping that chain.
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Turn(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    // The second pass ends on the starting point again, so the last entry is dropped.
    hull.resize(k - 1);
    return hull;
}

std::vector<Vector3> OutlinePoints(const engine::Collider& collider) {
    engine::ColliderShape shape = collider.Shape();
    std::vector<Vector3> points;
    if (shape.kind == engine::ColliderShape::Kind::Box) {
        Vector3 centre = collider.WorldCenter();
        engine::Quaternion rotation = collider.transform()->rotation();
        Vector3 h = shape.halfExtents;
        for (float sx : {-1.0f, 1.0f}) {
            for (float sy : {-1.0f, 1.0f}) {
                for (float sz : {-1.0f, 1.0f})
                    points.push_back(centre + rotation * Vector3(sx * h.x, sy * h.y, sz * h.z));
            }
        }
    } else {
        engine::Bounds bounds = collider.bounds();
        Vector3 lo = bounds.min(), hi = bounds.max();
        points = {{lo.x, 0, lo.z}, {hi.x, 0, lo.z}, {hi.x, 0, hi.z}, {lo.x, 0, hi.z}};
    }
    // Dropping the height can put box corners on top of each other: the eight of an upright box
    // fall on four places, which Hull reduces.
    for (Vector3& p : points) p.y = 0;
    return points;
}

}  // namespace

std::vector<FootprintCorner> FootprintOf(const engine::Collider& collider) {
    std::vector<Vector3> hull = Hull(OutlinePoints(collider));
    std::vector<FootprintCorner> corners;
    corners.reserve(hull.size());
    Vector3 centre;
    for (Vector3 p : hull) centre = centre + p;
    if (!hull.empty()) centre = centre * (1.0f / static_cast<float>(hull.size()));
    for (std::size_t i = 0; i < hull.size(); ++i) {
        Vector3 p = hull[i];
        // For a square's corner at x 1, z 1, the unit vectors from its neighbours point along +x
        // and +z and sum to the diagonal. Fewer than three points enclose no area, so there the
        // direction runs from their centre.
        Vector3 outward = hull.size() < 3 ? (p - centre).normalized()
                                          : ((p - hull[(i + hull.size() - 1) % hull.size()]).normalized() +
                                             (p - hull[(i + 1) % hull.size()]).normalized())
                                                .normalized();
        corners.push_back({p, outward});
    }
    return corners;
}

}  // namespace Lashline
