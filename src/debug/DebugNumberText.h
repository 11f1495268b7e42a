#pragma once
// Numbers typed into the debug rows and shown back, always in the "C" form ("1.5", never "1,5"),
// whatever the machine's language: the same text means the same value everywhere.
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace debug_text {

// The whole text (spaces around it and one leading '+' allowed) as a number of T; none for anything
// else, and for "nan", which no tuned value can take. Infinity ("inf", "infinity") is a number.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    static_assert(std::is_arithmetic_v<T>);
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end || text.empty()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        if (value != value) return std::nullopt;
    }
    return value;
}

// The shortest text that reads back as the same value: "7", "1.5", "inf".
template <class T>
std::string NumberText(T value) {
    static_assert(std::is_arithmetic_v<T>);
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace debug_text
