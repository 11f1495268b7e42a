#pragma once
// The folder where the game keeps what it writes between runs (the key-value store and the
// like). The executable sets it from --data-dir; tests point it at a temporary folder.
#include <filesystem>

namespace engine {

class DataFolder {
public:
    // The folder set last, or the per-user default when none was set.
    static std::filesystem::path Get();
    static void Set(std::filesystem::path folder);
    // $XDG_DATA_HOME/housedays, else ~/.local/share/housedays, else housedays-data in the
    // working folder.
    static std::filesystem::path Default();
};

}  // namespace engine
