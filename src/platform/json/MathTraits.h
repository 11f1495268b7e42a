#pragma once
// The engine's small value types in texts: vectors and quaternions as {"x":..,"y":..,..}, colours
// as {"r":..,"g":..,"b":..,"a":..}. Reading also takes a plain array of the components, which is
// easier to write by hand in scene files. Missing components keep the value's own.
#include <array>
#include <string_view>

#include "platform/Color.h"
#include "platform/Quaternion.h"
#include "platform/Vector.h"
#include "platform/json/ValueTraits.h"

namespace engine::json {

// Reads N float components named by `names` from an object or an array of exactly N numbers.
template <std::size_t N>
bool ReadComponents(const Node& node, const std::array<std::string_view, N>& names,
                    std::array<float*, N> into, Reader& reader) {
    if (node.kind == Node::Kind::Array) {
        if (node.items.size() != N)
            return reader.Fail("expected " + std::to_string(N) + " numbers, found " +
                               std::to_string(node.items.size()));
        for (std::size_t i = 0; i < N; ++i) {
            auto step = reader.Element(i);
            if (!ValueTraits<float>::Read(node.items[i], *into[i], reader)) return false;
        }
        return true;
    }
    if (node.kind != Node::Kind::Object)
        return reader.Fail("expected an object or an array, found " + Summarize(node));
    for (const auto& [key, value] : node.members) {
        auto step = reader.Member(key);
        std::size_t i = 0;
        while (i < N && names[i] != key) ++i;
        if (i == N) continue;
        if (!ValueTraits<float>::Read(value, *into[i], reader)) return false;
    }
    return true;
}

template <std::size_t N>
void WriteComponents(const std::array<std::string_view, N>& names, const std::array<float, N>& values,
                     Json& out) {
    out = Json::object();
    for (std::size_t i = 0; i < N; ++i) ValueTraits<float>::Write(values[i], out[std::string(names[i])]);
}

template <>
struct ValueTraits<Vector2> {
    static constexpr std::array<std::string_view, 2> kNames{"x", "y"};
    static void Write(const Vector2& v, Json& out) { WriteComponents(kNames, {v.x, v.y}, out); }
    static bool Read(const Node& node, Vector2& v, Reader& reader) {
        Vector2 read = v;
        if (!ReadComponents(node, kNames, {&read.x, &read.y}, reader)) return false;
        v = read;
        return true;
    }
};

template <>
struct ValueTraits<Vector3> {
    static constexpr std::array<std::string_view, 3> kNames{"x", "y", "z"};
    static void Write(const Vector3& v, Json& out) { WriteComponents(kNames, {v.x, v.y, v.z}, out); }
    static bool Read(const Node& node, Vector3& v, Reader& reader) {
        Vector3 read = v;
        if (!ReadComponents(node, kNames, {&read.x, &read.y, &read.z}, reader)) return false;
        v = read;
        return true;
    }
};

template <>
struct ValueTraits<Vector4> {
    static constexpr std::array<std::string_view, 4> kNames{"x", "y", "z", "w"};
    static void Write(const Vector4& v, Json& out) { WriteComponents(kNames, {v.x, v.y, v.z, v.w}, out); }
    static bool Read(const Node& node, Vector4& v, Reader& reader) {
        Vector4 read = v;
        if (!ReadComponents(node, kNames, {&read.x, &read.y, &read.z, &read.w}, reader)) return false;
        v = read;
        return true;
    }
};

template <>
struct ValueTraits<Quaternion> {
    static constexpr std::array<std::string_view, 4> kNames{"x", "y", "z", "w"};
    static void Write(const Quaternion& q, Json& out) { WriteComponents(kNames, {q.x, q.y, q.z, q.w}, out); }
    static bool Read(const Node& node, Quaternion& q, Reader& reader) {
        Quaternion read = q;
        if (!ReadComponents(node, kNames, {&read.x, &read.y, &read.z, &read.w}, reader)) return false;
        if (Quaternion::Dot(read, read) < 1e-12f) return reader.Fail("a rotation cannot be all zeros");
        q = read.normalized();
        return true;
    }
};

template <>
struct ValueTraits<Color> {
    static constexpr std::array<std::string_view, 4> kNames{"r", "g", "b", "a"};
    static void Write(const Color& c, Json& out) { WriteComponents(kNames, {c.r, c.g, c.b, c.a}, out); }
    static bool Read(const Node& node, Color& c, Reader& reader) {
        Color read = c;
        if (!ReadComponents(node, kNames, {&read.r, &read.g, &read.b, &read.a}, reader)) return false;
        c = read;
        return true;
    }
};

}  // namespace engine::json
