/*
 * Reads authored JSON assets as text from beneath one root folder. ReadAsset checks both the kind
 * and the name before it builds a path, and answers each failure with a log line and no value. The
 * root is shared by the whole process and looked up on each read, so SetRoot affects later reads
 * only.
 */
#include "platform/ContentFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/Log.h"

namespace engine {
namespace {

std::optional<std::filesystem::path>& GivenRoot() {
    static std::optional<std::filesystem::path> root;
    return root;
}

}  // namespace

std::filesystem::path ContentFolder::Root() {
    // A root that was set wins over the environment, and the relative folder "content" is the last
    // resort.
    if (GivenRoot()) return *GivenRoot();
    const char* fromEnvironment = std::getenv("HOUSEDAYS_CONTENT");
    return fromEnvironment ? std::filesystem::path(fromEnvironment) : std::filesystem::path("content");
}

void ContentFolder::SetRoot(std::filesystem::path root) {
    GivenRoot() = std::move(root);
}

bool ContentFolder::IsAssetName(std::string_view name) {
    if (name.empty() || name.find("..") != std::string_view::npos) return false;
    for (char c : name) {
        // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and be
        // refused as control characters.
        if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
    }
    return true;
}

std::optional<std::string> ContentFolder::ReadAsset(std::string_view kind, std::string_view name) {
    if (!IsAssetName(kind) || !IsAssetName(name)) {
        Log::Error("Content: refused the asset name \"" + std::string(kind) + "/" + std::string(name) +
                   "\": names are plain file names, without separators or \"..\"");
        return std::nullopt;
    }
    std::filesystem::path path = Root() / std::string(kind) / (std::string(name) + ".json");
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("Content: cannot read " + path.string());
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file sets a failure flag on `text`, not on `file`, so it yields an empty string
    // rather than no value.
    text << file.rdbuf();
    if (file.bad()) {
        Log::Error("Content: cannot read " + path.string());
        return std::nullopt;
    }
    return text.str();
}

}  // namespace engine
