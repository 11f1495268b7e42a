#pragma once
// Helpers on 2D and 3D vectors: translating, setting and flipping components, clamping, projecting,
// sizes, the closest point on a segment, a point-in-convex-polygon test and averages.
#include <vector>

#include "platform/Vector.h"

namespace Tolvar::Extensions {

struct VectorExtensions {
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;

    static Vector3 Translate(Vector3 v, float dX, float dY, float dZ) {
        return {v.x + dX, v.y + dY, v.z + dZ};
    }
    static Vector3 Translate(Vector3 v, Vector3 d) { return v + d; }
    static Vector3 Translate(Vector3 v, Vector2 d) { return {v.x + d.x, v.y + d.y, v.z}; }
    static Vector2 Translate(Vector2 v, float dX, float dY) { return {v.x + dX, v.y + dY}; }
    static Vector2 Translate(Vector2 v, Vector2 d) { return v + d; }
    // The z of the result is dZ itself: a 2D vector has no z to add it to.
    static Vector3 Translate(Vector2 v, float dX, float dY, float dZ) { return {v.x + dX, v.y + dY, dZ}; }

    static Vector3 TranslateX(Vector3 v, float d) { return {v.x + d, v.y, v.z}; }
    static Vector3 TranslateY(Vector3 v, float d) { return {v.x, v.y + d, v.z}; }
    static Vector3 TranslateZ(Vector3 v, float d) { return {v.x, v.y, v.z + d}; }
    static Vector2 TranslateX(Vector2 v, float d) { return {v.x + d, v.y}; }
    static Vector2 TranslateY(Vector2 v, float d) { return {v.x, v.y + d}; }

    static Vector3 SetX(Vector3 v, float x) { return {x, v.y, v.z}; }
    static Vector3 SetY(Vector3 v, float y) { return {v.x, y, v.z}; }
    static Vector3 SetZ(Vector3 v, float z) { return {v.x, v.y, z}; }
    static Vector2 SetX(Vector2 v, float x) { return {x, v.y}; }
    static Vector2 SetY(Vector2 v, float y) { return {v.x, y}; }

    static Vector3 FlipX(Vector3 v) { return {-v.x, v.y, v.z}; }
    static Vector3 FlipY(Vector3 v) { return {v.x, -v.y, v.z}; }
    static Vector3 FlipZ(Vector3 v) { return {v.x, v.y, -v.z}; }
    static Vector2 FlipX(Vector2 v) { return {-v.x, v.y}; }
    static Vector2 FlipY(Vector2 v) { return {v.x, -v.y}; }

    static Vector3 AddZ(Vector2 v, float z) { return {v.x, v.y, z}; }

    // Every component clamped to [a, b] as NumericExtensions::Clamp does.
    static Vector2 Clamp(Vector2 v, float a, float b);
    static Vector3 Clamp(Vector3 v, float a, float b);

    // Zero when onNormal is (numerically) the zero vector.
    static Vector2 Project(Vector2 v, Vector2 onNormal);

    static float Volume(Vector3 size) { return size.x * size.y * size.z; }
    static float Area(Vector2 size) { return size.x * size.y; }

    // The point of the segment from vA to vB closest to vPoint.
    static Vector3 ClosestPointOnLine(Vector3 vPoint, Vector3 vA, Vector3 vB);

    // On x and y only, for convex polygons of either winding; a point on an edge's line is inside.
    static bool IsInPolygon(Vector3 point, const std::vector<Vector3>& poly);

    // The zero vector for an empty list.
    static Vector3 Average(const std::vector<Vector3>& values);
    static Vector2 Average(const std::vector<Vector2>& values);
};

}  // namespace Tolvar::Extensions
