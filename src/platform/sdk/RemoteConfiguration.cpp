/*
 * Turns JSON text into a RemoteConfiguration; Load reads the text from a file and hands it to
 * Parse. When the input as a whole is unusable, an error is logged and the defaults come back with
 * `served` false. When a single part does not fit, a warning is logged and the other parts still
 * count.
 */
#include "platform/sdk/RemoteConfiguration.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/Log.h"

namespace engine {

RemoteConfiguration RemoteConfiguration::Parse(std::string_view text, const std::string& source) {
    RemoteConfiguration config;
    json::Node root;
    std::string error;
    if (!json::Parse(text, root, error)) {
        Log::Error("The remote configuration " + source + " is not JSON (" + error + "); defaults apply");
        return config;
    }
    if (root.kind != json::Node::Kind::Object) {
        Log::Error("The remote configuration " + source + " is " + json::Summarize(root) +
                   ", not an object; defaults apply");
        return config;
    }
    // Set as soon as the root is known to be an object, so even {} counts as served although each
    // setting keeps its default.
    config.served = true;
    for (const auto& [key, value] : root.members) {
        if (key == "game_settings") {
            config.gameConfig = ZeloKitGameConfig::FromGameBlock(value);
        } else if (key == "localized_messages") {
            if (value.kind != json::Node::Kind::Object) {
                Log::Warning("The remote localized_messages are " + json::Summarize(value) +
                             ", not an object");
                continue;
            }
            // Should the key occur twice among the members, the later object replaces the earlier
            // one and the two do not mix.
            config.localizedMessages.clear();
            for (const auto& [messageKey, message] : value.members) {
                if (message.kind == json::Node::Kind::String) {
                    config.localizedMessages[messageKey] = message.text;
                } else {
                    Log::Warning("The remote message \"" + messageKey + "\" is " + json::Summarize(message) +
                                 ", not a text; it is ignored");
                }
            }
        } else if (key == "native_language") {
            if (value.kind == json::Node::Kind::String) {
                config.nativeLanguage = value.text;
            } else {
                Log::Warning("The remote native_language is " + json::Summarize(value) + ", not a text");
            }
        } else if (key == "ads") {
            // Kept as a raw node of whatever kind; AdPlacements::Apply does the checking when
            // initialisation completes.
            config.ads = value;
        }
    }
    return config;
}

RemoteConfiguration RemoteConfiguration::Load(const std::filesystem::path& file) {
    std::error_code error;
    // Passing `error` makes a missing file come back as an error code, not an exception.
    std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
        Log::Error("The remote configuration " + file.string() + " cannot be read (" + error.message() +
                   "); defaults apply");
        return Defaults();
    }
    // The limit is 16 * 1048576 = 16777216 bytes; a file of exactly that size is still read.
    if (size > MaxFileBytes) {
        Log::Error("The remote configuration " + file.string() + " is larger than " +
                   std::to_string(MaxFileBytes) + " bytes; defaults apply");
        return Defaults();
    }
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A failed open sets the fail bit without the end-of-file bit, and that is caught here.
    if (!in && !in.eof()) {
        Log::Error("The remote configuration " + file.string() + " cannot be read; defaults apply");
        return Defaults();
    }
    return Parse(text, file.string());
}

}  // namespace engine
