#pragma once
// Reading and writing of the value types that saved and authored classes hold. Conversions
// are strict: a number must fit its member exactly (no wrap-around, no dropped fraction), and
// no kind of value stands in for another (true is no number, 1 is no flag). The one exception is
// null for a string, which the saved texts hold where a string was never set: it reads as the
// empty text (a string that may be absent is a std::optional, which reads null as absent).
#include <concepts>
#include <cstdint>
#include <deque>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/OrderedMap.h"
#include "platform/json/EnumNames.h"
#include "platform/json/Members.h"

namespace engine::json {

// Whole numbers in the 64-bit range, integral floats included.
bool ReadInteger(const Node& node, std::int64_t& value, Reader& reader);
bool ReadUnsigned(const Node& node, std::uint64_t& value, Reader& reader);
bool ReadDouble(const Node& node, double& value, Reader& reader);
// A map key spelled as a decimal number.
bool ParseInteger(std::string_view text, std::int64_t& value);
// Through the float's shortest decimal form, so 0.1f is written as 0.1.
void WriteFloat(float value, Node& out);

template <class I>
bool FitInteger(std::int64_t wide, I& value, Reader& reader) {
    if (std::cmp_less(wide, std::numeric_limits<I>::min()) ||
        std::cmp_greater(wide, std::numeric_limits<I>::max())) {
        return reader.Fail(std::to_string(wide) + " is out of range for a " +
                           std::to_string(std::numeric_limits<I>::digits + std::is_signed_v<I>) +
                           "-bit integer");
    }
    value = static_cast<I>(wide);
    return true;
}

template <>
struct ValueTraits<bool> {
    static void Write(bool value, Node& out) { out.SetBoolean(value); }
    static bool Read(const Node& node, bool& value, Reader& reader) {
        if (node.kind != Node::Kind::Boolean)
            return reader.Fail("expected true or false, found " + Summarize(node));
        value = node.boolean;
        return true;
    }
};

template <class I>
requires std::integral<I> &&(!std::same_as<I, bool>)struct ValueTraits<I> {
    static void Write(I value, Node& out) {
        if constexpr (std::is_signed_v<I>) {
            out.SetInteger(value);
        } else {
            out.SetUnsigned(value);
        }
    }
    static bool Read(const Node& node, I& value, Reader& reader) {
        if constexpr (std::is_signed_v<I> || sizeof(I) < sizeof(std::uint64_t)) {
            std::int64_t wide = 0;
            return ReadInteger(node, wide, reader) && FitInteger(wide, value, reader);
        } else {
            std::uint64_t wide = 0;
            if (!ReadUnsigned(node, wide, reader)) return false;
            value = static_cast<I>(wide);
            return true;
        }
    }
};

template <std::floating_point F>
struct ValueTraits<F> {
    static void Write(F value, Node& out) {
        if constexpr (std::is_same_v<F, float>) {
            WriteFloat(value, out);
        } else {
            out.SetNumber(static_cast<double>(value));
        }
    }
    static bool Read(const Node& node, F& value, Reader& reader) {
        double wide = 0;
        if (!ReadDouble(node, wide, reader)) return false;
        if (wide < -std::numeric_limits<F>::max() || wide > std::numeric_limits<F>::max()) {
            return reader.Fail(Summarize(node) + " is out of range for the number");
        }
        value = static_cast<F>(wide);
        return true;
    }
};

template <>
struct ValueTraits<std::string> {
    static void Write(const std::string& value, Node& out) { out.SetText(value); }
    static bool Read(const Node& node, std::string& value, Reader& reader) {
        if (node.kind == Node::Kind::Null) {
            value.clear();
            return true;
        }
        if (node.kind != Node::Kind::String)
            return reader.Fail("expected a string, found " + Summarize(node));
        value = node.text;
        return true;
    }
};

// A value that may be absent is written as null.
template <class V>
struct ValueTraits<std::optional<V>> {
    static void Write(const std::optional<V>& value, Node& out) {
        if (value) {
            ValueTraits<V>::Write(*value, out);
        } else {
            out.SetNull();
        }
    }
    static bool Read(const Node& node, std::optional<V>& value, Reader& reader) {
        if (node.kind == Node::Kind::Null) {
            value.reset();
            return true;
        }
        V present{};
        if (!ValueTraits<V>::Read(node, present, reader)) return false;
        value = std::move(present);
        return true;
    }
};

// Enumerations are written as numbers and read as numbers or, where the type has a name table,
// as names.
template <class E>
requires std::is_enum_v<E>
struct ValueTraits<E> {
    using Underlying = std::underlying_type_t<E>;
    static void Write(E value, Node& out) {
        ValueTraits<Underlying>::Write(static_cast<Underlying>(value), out);
    }
    static bool Read(const Node& node, E& value, Reader& reader) {
        if constexpr (NamedEnum<E>) {
            if (node.kind == Node::Kind::String) {
                auto named = EnumFromName<E>(node.text);
                if (!named) return reader.Fail("\"" + node.text + "\" names no value");
                value = *named;
                return true;
            }
        }
        Underlying number{};
        if (!ValueTraits<Underlying>::Read(node, number, reader)) return false;
        value = static_cast<E>(number);
        return true;
    }
};

// Map keys as text: strings unchanged, numbers in decimal, enumerations by name (or in decimal
// for a value without a name).
template <class K>
struct KeyTraits;

template <>
struct KeyTraits<std::string> {
    static std::string ToKey(const std::string& key) { return key; }
    static bool FromKey(const std::string& text, std::string& key, Reader&) {
        key = text;
        return true;
    }
};

template <class K>
requires std::is_enum_v<K> ||(std::integral<K> && !std::same_as<K, bool>)struct KeyTraits<K> {
    static std::string ToKey(K key) {
        if constexpr (NamedEnum<K>) {
            if (auto name = EnumToName(key)) return std::string(*name);
        }
        if constexpr (std::is_enum_v<K>) {
            return std::to_string(static_cast<std::underlying_type_t<K>>(key));
        } else {
            return std::to_string(key);
        }
    }
    static bool FromKey(const std::string& text, K& key, Reader& reader) {
        if constexpr (NamedEnum<K>) {
            if (auto named = EnumFromName<K>(text)) {
                key = *named;
                return true;
            }
        }
        std::int64_t wide = 0;
        if (!ParseInteger(text, wide)) return reader.Fail("the key \"" + text + "\" names no value");
        if constexpr (std::is_enum_v<K>) {
            std::underlying_type_t<K> number{};
            if (!FitInteger(wide, number, reader)) return false;
            key = static_cast<K>(number);
            return true;
        } else {
            return FitInteger(wide, key, reader);
        }
    }
};

// Sequences are read as new ones: each element starts from its defaults and takes the text's
// element, and the result replaces the member as a whole.
template <class Sequence, class Element, class Add>
bool ReadSequence(const Node& node, Sequence& value, Reader& reader, Add add) {
    if (node.kind != Node::Kind::Array) return reader.Fail("expected an array, found " + Summarize(node));
    Sequence fresh;
    for (std::size_t i = 0; i < node.items.size(); ++i) {
        auto step = reader.Element(i);
        Element element{};
        if (!ValueTraits<Element>::Read(node.items[i], element, reader)) return false;
        add(fresh, std::move(element));
    }
    value = std::move(fresh);
    return true;
}

template <class Sequence>
void WriteSequence(const Sequence& value, Node& out) {
    out.SetArray();
    for (const auto& element : value)
        ValueTraits<std::remove_cvref_t<decltype(element)>>::Write(element, out.Append());
}

template <class V>
struct ValueTraits<std::vector<V>> {
    static void Write(const std::vector<V>& value, Node& out) { WriteSequence(value, out); }
    static bool Read(const Node& node, std::vector<V>& value, Reader& reader) {
        return ReadSequence<std::vector<V>, V>(node, value, reader, [](std::vector<V>& into, V&& element) {
            into.push_back(std::move(element));
        });
    }
};

// A deque keeps its elements in place as it grows, for lists that gain entries at run time while
// callers hold references into them.
template <class V>
struct ValueTraits<std::deque<V>> {
    static void Write(const std::deque<V>& value, Node& out) { WriteSequence(value, out); }
    static bool Read(const Node& node, std::deque<V>& value, Reader& reader) {
        return ReadSequence<std::deque<V>, V>(node, value, reader, [](std::deque<V>& into, V&& element) {
            into.push_back(std::move(element));
        });
    }
};

template <class V, class Hash>
struct ValueTraits<OrderedSet<V, Hash>> {
    using Set = OrderedSet<V, Hash>;
    static void Write(const Set& value, Node& out) { WriteSequence(value, out); }
    static bool Read(const Node& node, Set& value, Reader& reader) {
        return ReadSequence<Set, V>(node, value, reader, [](Set& into, V&& element) { into.Add(element); });
    }
};

// Maps are replaced like sequences; a key given twice keeps its first place and its last value.
template <class K, class V, class Hash>
struct ValueTraits<OrderedMap<K, V, Hash>> {
    using Map = OrderedMap<K, V, Hash>;
    static void Write(const Map& value, Node& out) {
        out.SetObject();
        for (const auto& [key, item] : value) ValueTraits<V>::Write(item, out.Slot(KeyTraits<K>::ToKey(key)));
    }
    static bool Read(const Node& node, Map& value, Reader& reader) {
        if (node.kind != Node::Kind::Object)
            return reader.Fail("expected an object, found " + Summarize(node));
        Map fresh;
        for (const auto& [text, item] : node.members) {
            auto step = reader.Member(text);
            K key{};
            if (!KeyTraits<K>::FromKey(text, key, reader)) return false;
            V element{};
            if (!ValueTraits<V>::Read(item, element, reader)) return false;
            fresh.Set(key, std::move(element));
        }
        value = std::move(fresh);
        return true;
    }
};

// A described record is merged into the member in place; a value record is replaced whole, so
// the members its text omits fall back to their defaults.
template <Described R>
struct ValueTraits<R> {
    static void Write(const R& value, Node& out) { DescriptionOf<R>().Write(&value, out); }
    static bool Read(const Node& node, R& value, Reader& reader) {
        const Description& description = DescriptionOf<R>();
        if (!description.IsValueRecord()) return description.Read(node, &value, reader);
        R fresh{};
        if (!description.Read(node, &fresh, reader)) return false;
        value = std::move(fresh);
        return true;
    }
};

}  // namespace engine::json
