#pragma once
// The game's authored content folder (settings, scenes, prefabs). An asset is found by its name inside
// the folder of its kind; a name is never a path, so names with separators or ".." are refused.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class ContentFolder {
public:
    // The folder given by the executable; until one is given, HOUSEDAYS_CONTENT from the environment.
    static std::filesystem::path Root();
    static void SetRoot(std::filesystem::path root);

    // One plain file name: not empty, no separators, no "..", no control characters.
    static bool IsAssetName(std::string_view name);

    // The text of <root>/<kind>/<name>.json; none (logged) when the name is refused or the file cannot
    // be read. The kind is the game's own folder name ("settings", ...).
    static std::optional<std::string> ReadAsset(std::string_view kind, std::string_view name);
};

}  // namespace engine
