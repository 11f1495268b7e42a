/*
 * Cuts a dotted text at its dots, parses each piece as a decimal number and fills a Version from
 * the results.
 */
#include "foundation/extensions/BaseExtensions.h"

#include <charconv>
#include <string>

#include "platform/Log.h"

namespace Tolvar::Extensions {

std::optional<Version> BaseExtensions::ToVersion(std::string_view v) {
    std::vector<int> parts;
    std::string_view rest = v;
    for (;;) {
        auto dot = rest.find('.');
        std::string_view piece = rest.substr(0, dot);
        int number = -1;
        auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
        // from_chars stops at the first character it can't use, so the end check turns down "3b";
        // the empty check turns down "1..2" and a trailing dot.
        if (piece.empty() || error != std::errc() || end != piece.data() + piece.size() || number < 0) {
            parts.clear();
            break;
        }
        parts.push_back(number);
        if (dot == std::string_view::npos) break;
        rest.remove_prefix(dot + 1);
    }
    if (parts.size() < 2 || parts.size() > 4) {
        engine::Log::Error("Not a version text: \"" + std::string(v) + "\"");
        return std::nullopt;
    }
    // "1.2" becomes 1, 2, -1, -1.
    parts.resize(4, -1);
    return Version{parts[0], parts[1], parts[2], parts[3]};
}

}  // namespace Tolvar::Extensions
