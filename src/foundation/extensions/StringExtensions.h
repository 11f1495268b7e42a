#pragma once
// Helpers on texts: the parent of a slash-separated path, lenient number parsing with a default,
// and reversal.
#include <cstdint>
#include <string>
#include <string_view>

namespace Tolvar::Extensions {

struct StringExtensions {
    // "a/b" and "a/b/" give "a"; a separator at the very start does not count, so "/a" gives "".
    static std::string RemoveLastPathComponent(std::string_view str);

    // The number the whole text spells (surrounding blanks and a leading sign allowed), else the default.
    static float ParseFloat(std::string_view str, float defaultValue);
    static int ParseInt(std::string_view str, int defaultValue);
    static std::uint16_t ParseUShort(std::string_view str, std::uint16_t defaultValue);

    // Reverses the characters, keeping each multi-byte character whole.
    static std::string Reverse(std::string_view str);
};

}  // namespace Tolvar::Extensions
