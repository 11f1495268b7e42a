/*
 * Parses numbers with a fallback, finds a path's parent and reverses UTF-8 text. The three number
 * parsers share ParseWhole, which trims the text and accepts it only when the number uses up all
 * that is left, so they differ just in the target type and its range.
 */
#include "foundation/extensions/StringExtensions.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Tolvar::Extensions {
namespace {

// The result is a view into the caller's text, so it is valid only as long as that text is.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\f\v";
    auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// Parses all of `text` into `value`; from_chars takes no plus sign, so one is skipped here.
template <class T>
bool ParseWhole(std::string_view text, T& value) {
    text = Trim(text);
    // "+5" is parsed as "5". "+-5" and a lone "+" keep their plus, so from_chars rejects them.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The error check catches values out of range, such as 70000 for a 16-bit target; the end
    // check catches trailing text, as in "12px".
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string StringExtensions::RemoveLastPathComponent(std::string_view str) {
    if (str.size() <= 1) return {};
    // Searching from the second-last character skips a trailing slash: in "a/b/" the search starts
    // at 'b' and finds the slash at index 1.
    auto separator = str.rfind('/', str.size() - 2);
    if (separator == std::string_view::npos || separator == 0) return {};
    return std::string(str.substr(0, separator));
}

float StringExtensions::ParseFloat(std::string_view str, float defaultValue) {
    float value = 0;
    return ParseWhole(str, value) ? value : defaultValue;
}

int StringExtensions::ParseInt(std::string_view str, int defaultValue) {
    int value = 0;
    return ParseWhole(str, value) ? value : defaultValue;
}

// from_chars takes no minus sign for unsigned types, so "-1" gives the default.
std::uint16_t StringExtensions::ParseUShort(std::string_view str, std::uint16_t defaultValue) {
    std::uint16_t value = 0;
    return ParseWhole(str, value) ? value : defaultValue;
}

std::string StringExtensions::Reverse(std::string_view str) {
    std::string reversed;
    reversed.reserve(str.size());
    std::size_t end = str.size();
    // Each round takes one character off the end, at most four bytes long, and appends its bytes
    // in their original order. "aé" is three bytes: the last two are appended together, then "a".
    while (end > 0) {
        std::size_t start = end - 1;
        // Step back over continuation bytes (10xxxxxx) to the start of the character.
        while (start > 0 && (static_cast<unsigned char>(str[start]) & 0xC0) == 0x80 && end - start < 4)
            --start;
        reversed.append(str.substr(start, end - start));
        end = start;
    }
    return reversed;
}

}  // namespace Tolvar::Extensions
