/*
 * Decides where the game's files live: an explicitly set folder wins, otherwise the environment is
 * consulted on each call. The path is only computed here; no folder is created.
 */
#include "platform/storage/DataFolder.h"

#include <cstdlib>
#include <mutex>
#include <optional>

namespace engine {
namespace {

std::mutex& FolderMutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<std::filesystem::path>& SetFolder() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

}  // namespace

std::filesystem::path DataFolder::Get() {
    // The path is returned by value, so the copy is made under the lock and a concurrent Set
    // cannot change it midway.
    std::lock_guard lock(FolderMutex());
    return SetFolder() ? *SetFolder() : Default();
}

void DataFolder::Set(std::filesystem::path folder) {
    std::lock_guard lock(FolderMutex());
    SetFolder() = std::move(folder);
}

std::filesystem::path DataFolder::Default() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A variable that is set but empty counts as unset; otherwise the result would be a relative
    // path.
    if (xdg != nullptr && *xdg != '\0') return std::filesystem::path(xdg) / "housedays";
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0')
        return std::filesystem::path(home) / ".local" / "share" / "housedays";
    return std::filesystem::path("housedays-data");
}

}  // namespace engine
