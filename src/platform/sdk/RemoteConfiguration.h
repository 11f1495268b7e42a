#pragma once
// The remote configuration as the SDK stand-in serves it, read from a local JSON file:
//   {"game_settings": {...the fields of ZeloKitGameConfig...},
//    "localized_messages": {"key": "text with {0} to {4}"},
//    "native_language": "hi",
//    "ads": {...see AdPlacements...}}
// The file is outside input: it is read strictly, a part that does not fit is reported and left at
// its default, and a file that cannot be read or parsed counts as no file at all.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/json/Node.h"
#include "platform/sdk/ZeloKitGameConfig.h"

namespace engine {

struct RemoteConfiguration {
    // Larger files are refused unread.
    static constexpr std::uintmax_t MaxFileBytes = 16u << 20;

    // A text was read and used (possibly in part); false when every default applies.
    bool served = false;
    ZeloKitGameConfig gameConfig;
    std::unordered_map<std::string, std::string> localizedMessages;
    std::optional<std::string> nativeLanguage;
    std::optional<json::Node> ads;

    // Every default (no file given, or one that could not be used).
    static RemoteConfiguration Defaults() { return {}; }
    // `source` names the text in log lines.
    static RemoteConfiguration Parse(std::string_view text, const std::string& source);
    static RemoteConfiguration Load(const std::filesystem::path& file);
};

}  // namespace engine
