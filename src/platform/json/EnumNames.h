#pragma once
// Name tables of enumerations, for texts that spell values by name. An enumeration gets names by
// declaring, beside itself, a function found by argument-dependent lookup:
//
//     std::span<const engine::json::EnumName<RoomType>> EnumNames(RoomType);
//
// The first plain entry of a value is its written name; aliases are only accepted when reading,
// so that older texts keep their meaning.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine::json {

template <class E>
struct EnumName {
    E value;
    std::string_view name;
    bool alias = false;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    { EnumNames(value) } -> std::convertible_to<std::span<const EnumName<E>>>;
};

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// The written name of a value; none for a value without a plain name.
template <NamedEnum E>
std::optional<std::string_view> EnumToName(E value) {
    for (const auto& entry : EnumNames(value)) {
        if (!entry.alias && entry.value == value) return entry.name;
    }
    return std::nullopt;
}

// The written name of a value, or its number when it has none; for messages.
template <NamedEnum E>
std::string EnumNameOrNumber(E value) {
    if (auto name = EnumToName(value)) return std::string(*name);
    return std::to_string(static_cast<long long>(value));
}

// The value of a name, aliases included: an exact match first, then one that ignores case.
template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    auto names = EnumNames(E{});
    for (const auto& entry : names) {
        if (entry.name == name) return entry.value;
    }
    for (const auto& entry : names) {
        if (EqualsIgnoringCase(entry.name, name)) return entry.value;
    }
    return std::nullopt;
}

}  // namespace engine::json
