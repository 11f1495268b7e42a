/*
 * Builds the vertices and indices of the named primitives and joins scaled parts into one mesh.
 * Flat shapes come from AddQuad, round ones from Revolve, which turns a side profile about the y
 * axis; the cylinder then adds its own caps. PrimitiveGeometry picks the builder by name and makes
 * a new geometry on every call.
 */
#include "platform/render/MeshGeometry.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

void AddQuad(MeshGeometry& mesh, Vector3 center, Vector3 right, Vector3 up, Vector3 normal) {
    auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({center - right - up, normal, {0, 0}});
    mesh.vertices.push_back({center + right - up, normal, {1, 0}});
    mesh.vertices.push_back({center + right + up, normal, {1, 1}});
    mesh.vertices.push_back({center - right + up, normal, {0, 1}});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + i);
}

MeshGeometry Cube() {
    MeshGeometry mesh;
    const float h = 0.5f;
    AddQuad(mesh, {0, 0, h}, {-h, 0, 0}, {0, h, 0}, Vector3::forward());
    AddQuad(mesh, {0, 0, -h}, {h, 0, 0}, {0, h, 0}, Vector3::back());
    AddQuad(mesh, {h, 0, 0}, {0, 0, h}, {0, h, 0}, Vector3::right());
    AddQuad(mesh, {-h, 0, 0}, {0, 0, -h}, {0, h, 0}, Vector3::left());
    AddQuad(mesh, {0, h, 0}, {h, 0, 0}, {0, 0, h}, Vector3::up());
    AddQuad(mesh, {0, -h, 0}, {h, 0, 0}, {0, 0, -h}, Vector3::down());
    return mesh;
}

// A surface of revolution around y: `profile` gives (radius, height) from bottom to top.
MeshGeometry Revolve(const std::vector<Vector2>& profile, int segments) {
    // Needs at least two profile points and one segment, since size() - 1 and segments are
    // divisors below.
    MeshGeometry mesh;
    for (std::size_t ring = 0; ring < profile.size(); ++ring) {
        // One vertex more than there are segments: the last lies on the first but has u = 1
        // instead of 0, so the texture does not run backwards across the seam.
        for (int s = 0; s <= segments; ++s) {
            float angle = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
            Vector3 around(std::sin(angle), 0, std::cos(angle));
            Vector2 p = profile[ring];
            // The normal leans with the profile's slope between its neighbours.
            Vector2 prev = profile[ring == 0 ? 0 : ring - 1],
                    next = profile[std::min(ring + 1, profile.size() - 1)];
            // The tangent (dr, dh) turned a quarter gives dh outwards and -dr upwards: the
            // cylinder's (0, 2) points straight out, while near the sphere's bottom, where the
            // radius grows fast, the normal points mostly down.
            Vector2 tangent = next - prev;
            Vector3 normal = (around * tangent.y + Vector3(0, -tangent.x, 0)).normalized();
            mesh.vertices.push_back({around * p.x + Vector3(0, p.y, 0),
                                     normal,
                                     {static_cast<float>(s) / static_cast<float>(segments),
                                      static_cast<float>(ring) / static_cast<float>(profile.size() - 1)}});
        }
    }
    auto row = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t ring = 0; ring + 1 < profile.size(); ++ring) {
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            // a and b are neighbours on this ring, c and d the two above them. With 24 segments a
            // row is 25 vertices, so a = 3 gives b = 4, c = 28 and d = 29.
            std::uint32_t a = ring * row + s, b = a + 1, c = a + row, d = c + 1;
            for (std::uint32_t i : {a, b, d, a, d, c}) mesh.indices.push_back(i);
        }
    }
    return mesh;
}

MeshGeometry Sphere() {
    std::vector<Vector2> profile;
    constexpr int kRings = 12;
    for (int i = 0; i <= kRings; ++i) {
        // From -90 to 90 degrees in steps of 15, which makes 13 points; the radius is about zero
        // at both poles.
        float a = -kPi / 2 + kPi * static_cast<float>(i) / kRings;
        profile.push_back({0.5f * std::cos(a), 0.5f * std::sin(a)});
    }
    return Revolve(profile, 24);
}

MeshGeometry Capsule() {
    // Two unit-wide caps on a straight middle: two units tall in all, like a standing person.
    std::vector<Vector2> profile;
    constexpr int kCapRings = 6;
    for (int i = 0; i <= kCapRings; ++i) {
        float a = -kPi / 2 + kPi / 2 * static_cast<float>(i) / kCapRings;
        profile.push_back({0.5f * std::cos(a), -0.5f + 0.5f * std::sin(a)});
    }
    // Begins at radius 0.5 and height 0.5, where the lower cap ended at height -0.5; Revolve joins
    // these two neighbouring points into the straight side.
    for (int i = 0; i <= kCapRings; ++i) {
        float a = kPi / 2 * static_cast<float>(i) / kCapRings;
        profile.push_back({0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    return Revolve(profile, 24);
}

MeshGeometry Cylinder() {
    MeshGeometry mesh = Revolve({{0.5f, -1}, {0.5f, 1}}, 24);
    // Flat caps: a fan around each end's centre.
    for (float y : {-1.0f, 1.0f}) {
        Vector3 normal(0, y, 0);
        // The caps have vertices of their own because the wall's normals point sideways.
        auto center = static_cast<std::uint32_t>(mesh.vertices.size());
        mesh.vertices.push_back({{0, y, 0}, normal, {0.5f, 0.5f}});
        constexpr int kSegments = 24;
        for (int s = 0; s <= kSegments; ++s) {
            float angle = 2 * kPi * static_cast<float>(s) / kSegments;
            mesh.vertices.push_back({{0.5f * std::sin(angle), y, 0.5f * std::cos(angle)},
                                     normal,
                                     {0.5f + 0.5f * std::sin(angle), 0.5f + 0.5f * std::cos(angle)}});
        }
        for (std::uint32_t s = 0; s < kSegments; ++s) {
            std::uint32_t a = center + 1 + s, b = a + 1;
            if (y > 0) {
                for (std::uint32_t i : {center, a, b}) mesh.indices.push_back(i);
            } else {
                // Swapped at the bottom, so that both caps wind the same way seen from outside.
                for (std::uint32_t i : {center, b, a}) mesh.indices.push_back(i);
            }
        }
    }
    return mesh;
}

}  // namespace

Bounds MeshGeometry::ComputeBounds() const {
    if (vertices.empty()) return {};
    // Starts at a real vertex: a box begun at the origin would keep the origin inside even for a
    // mesh far from it.
    Bounds box(vertices.front().position, Vector3::zero());
    for (const auto& vertex : vertices) box.Encapsulate(vertex.position);
    return box;
}

void MeshGeometry::Append(const MeshGeometry& part, Vector3 offset, Vector3 size) {
    auto base = static_cast<std::uint32_t>(vertices.size());
    for (const auto& vertex : part.vertices) {
        Vector3 position = Vector3::Scale(vertex.position, size) + offset;
        // Normals scale inversely, so that a flattened sphere still faces the right way.
        Vector3 normal =
            Vector3(size.x == 0 ? 0 : vertex.normal.x / size.x, size.y == 0 ? 0 : vertex.normal.y / size.y,
                    size.z == 0 ? 0 : vertex.normal.z / size.z)
                .normalized();
        vertices.push_back({position, normal, vertex.uv});
    }
    // The part counts from its own first vertex, so its indices move up by the vertices held
    // before: index 2 appended after 24 vertices becomes 26.
    for (std::uint32_t index : part.indices) indices.push_back(base + index);
}

std::optional<MeshGeometry> PrimitiveGeometry(std::string_view name) {
    if (name == "Cube") return Cube();
    if (name == "Sphere") return Sphere();
    if (name == "Capsule") return Capsule();
    if (name == "Cylinder") return Cylinder();
    if (name == "Plane") {
        MeshGeometry plane;
        AddQuad(plane, Vector3::zero(), {5, 0, 0}, {0, 0, 5}, Vector3::up());
        return plane;
    }
    if (name == "Quad") {
        MeshGeometry quad;
        AddQuad(quad, Vector3::zero(), {0.5f, 0, 0}, {0, 0.5f, 0}, Vector3::back());
        return quad;
    }
    return std::nullopt;
}

}  // namespace engine
