/*
 * Converts vectors, colours, rectangles and quaternions to and from Nodes with one shared loop
 * driven by a table per type. FloatLayout pairs key names with member pointers,
 * FloatComponentsTraits walks the two arrays side by side, and the ValueTraits specialisations at
 * the end plug that into the member reader. Quaternion wraps the shared code so that what was read
 * is checked and normalised. Reading works on a local copy that is assigned last, so a failed read
 * leaves the caller's value as it was.
 */
#pragma once
// The engine's small value types in texts: vectors and quaternions as {"x":..,"y":..,..}, colours
// as {"r":..,"g":..,"b":..,"a":..} (floats, or whole numbers 0 to 255 for 8-bit colours). Reading also takes
// a plain array of the components, which is easier to write by hand in scene files. Missing components keep
// the value's own.
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/Bounds.h"
#include "platform/Color.h"
#include "platform/Color32.h"
#include "platform/Quaternion.h"
#include "platform/Vector.h"
#include "platform/json/ValueTraits.h"

namespace engine::json {

// Which float members a value is made of (bytes for 8-bit colours), and their names in texts.
template <class V>
struct FloatLayout;

template <>
struct FloatLayout<Vector2> {
    static constexpr std::array<std::string_view, 2> names{"x", "y"};
    static constexpr std::array<float Vector2::*, 2> members{&Vector2::x, &Vector2::y};
};
template <>
struct FloatLayout<Vector3> {
    static constexpr std::array<std::string_view, 3> names{"x", "y", "z"};
    static constexpr std::array<float Vector3::*, 3> members{&Vector3::x, &Vector3::y, &Vector3::z};
};
template <>
struct FloatLayout<Vector4> {
    static constexpr std::array<std::string_view, 4> names{"x", "y", "z", "w"};
    static constexpr std::array<float Vector4::*, 4> members{&Vector4::x, &Vector4::y, &Vector4::z,
                                                             &Vector4::w};
};
template <>
struct FloatLayout<Quaternion> {
    static constexpr std::array<std::string_view, 4> names{"x", "y", "z", "w"};
    static constexpr std::array<float Quaternion::*, 4> members{&Quaternion::x, &Quaternion::y,
                                                                &Quaternion::z, &Quaternion::w};
};
template <>
struct FloatLayout<Color> {
    static constexpr std::array<std::string_view, 4> names{"r", "g", "b", "a"};
    static constexpr std::array<float Color::*, 4> members{&Color::r, &Color::g, &Color::b, &Color::a};
};
// The byte members make Component std::uint8_t in FloatComponentsTraits, so each channel goes
// through the ValueTraits of that type instead of the one for float.
template <>
struct FloatLayout<Color32> {
    static constexpr std::array<std::string_view, 4> names{"r", "g", "b", "a"};
    static constexpr std::array<std::uint8_t Color32::*, 4> members{&Color32::r, &Color32::g, &Color32::b,
                                                                    &Color32::a};
};

// In the array form the order here is the meaning: [10, 20, 30, 40] is x 10, y 20, width 30 and
// height 40.
template <>
struct FloatLayout<Rect> {
    static constexpr std::array<std::string_view, 4> names{"x", "y", "width", "height"};
    static constexpr std::array<float Rect::*, 4> members{&Rect::x, &Rect::y, &Rect::width, &Rect::height};
};

// The index is the only link between a name and its member, so both arrays of a layout must list
// the components in the same order. That order is also the order of written keys and of array
// elements.
template <class V>
struct FloatComponentsTraits {
    using Layout = FloatLayout<V>;
    using Component = std::remove_cvref_t<decltype(std::declval<V&>().*Layout::members[0])>;
    static constexpr std::size_t N = Layout::names.size();

    static void Write(const V& value, Node& out) {
        out.SetObject();
        for (std::size_t i = 0; i < N; ++i)
            ValueTraits<Component>::Write(value.*Layout::members[i], out.Slot(Layout::names[i]));
    }

    static bool Read(const Node& node, V& value, Reader& reader) {
        V read = value;
        if (node.kind == Node::Kind::Array) {
            // An array must be complete, since a missing element could not be told from a shifted
            // one: [1, 2] for a Vector3 fails with "expected 3 numbers, found 2". Only the object
            // form may leave components out.
            if (node.items.size() != N)
                return reader.Fail("expected " + std::to_string(N) + " numbers, found " +
                                   std::to_string(node.items.size()));
            for (std::size_t i = 0; i < N; ++i) {
                // Held in a named variable so that it lasts through the component's Read; a
                // temporary would be gone before it.
                auto step = reader.Element(i);
                if (!ValueTraits<Component>::Read(node.items[i], read.*Layout::members[i], reader))
                    return false;
            }
        } else if (node.kind == Node::Kind::Object) {
            // Keys may come in any order and a key outside the layout is passed over. A parsed
            // Node keeps duplicates, so {"x":1,"x":2} sets x twice and ends with 2.
            for (const auto& [key, item] : node.members) {
                auto step = reader.Member(key);
                for (std::size_t i = 0; i < N; ++i) {
                    if (Layout::names[i] == key &&
                        !ValueTraits<Component>::Read(item, read.*Layout::members[i], reader))
                        return false;
                }
            }
        } else {
            return reader.Fail("expected an object or an array, found " + Summarize(node));
        }
        value = read;
        return true;
    }
};

template <>
struct ValueTraits<Vector2> : FloatComponentsTraits<Vector2> {};
template <>
struct ValueTraits<Vector3> : FloatComponentsTraits<Vector3> {};
template <>
struct ValueTraits<Vector4> : FloatComponentsTraits<Vector4> {};
template <>
struct ValueTraits<Color> : FloatComponentsTraits<Color> {};
template <>
struct ValueTraits<Color32> : FloatComponentsTraits<Color32> {};
template <>
struct ValueTraits<Rect> : FloatComponentsTraits<Rect> {};

// Quaternions are kept unit length; all zeros is no rotation at all and is refused.
template <>
struct ValueTraits<Quaternion> {
    static void Write(const Quaternion& q, Node& out) { FloatComponentsTraits<Quaternion>::Write(q, out); }
    // Missing components come from q before normalising, so the result depends on the old rotation
    // as well as the text. With q at (0, 0, 0, 1), {"w":0} leaves four zeros and is refused.
    static bool Read(const Node& node, Quaternion& q, Reader& reader) {
        Quaternion read = q;
        if (!FloatComponentsTraits<Quaternion>::Read(node, read, reader)) return false;
        // The dot product is the squared length, so this refuses lengths below about 1e-6, which
        // also keeps the normalising below from dividing by almost nothing. [0, 0, 0, 2] has a dot
        // of 4 and passes.
        if (Quaternion::Dot(read, read) < 1e-12f) return reader.Fail("a rotation cannot be all zeros");
        q = read.normalized();
        return true;
    }
};

}  // namespace engine::json
