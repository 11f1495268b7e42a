#pragma once
// The engine's persistent key-value store: string keys and string values in a SQLite file, one
// table kv(key, value), so a player's data can be looked at with the sqlite3 tool. Every write
// is one transaction that is on the disk when the call returns; a crash in the middle of a
// write leaves the previous value.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class KeyValueStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite";

    // Opens (creating them when missing) the folder and its store file. Null, with a logged
    // error, when the store cannot be opened.
    static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& folder);

    // The engine-wide store in DataFolder::Get(): opened on first use and again once the data
    // folder has changed. Null, with a logged error, while it cannot be opened.
    static KeyValueStore* Current();
    // Closes the engine-wide store (it reopens on the next Current()).
    static void CloseCurrent();

    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // The value under the key in value, or no value when the key is missing. False (logged)
    // when the store could not be read; value is then left as it was.
    bool Get(std::string_view key, std::optional<std::string>& value) const;
    // Stores the value under the key, replacing an earlier one. False (logged) on failure, in
    // which case the earlier value stays.
    bool Set(std::string_view key, std::string_view value);
    bool Remove(std::string_view key);

    const std::filesystem::path& Folder() const { return _folder; }

private:
    KeyValueStore(std::filesystem::path folder, sqlite3* db) : _folder(std::move(folder)), _db(db) {}
    bool Prepare();
    bool Fail(std::string_view what) const;

    std::filesystem::path _folder;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _get = nullptr;
    sqlite3_stmt* _set = nullptr;
    sqlite3_stmt* _remove = nullptr;
};

}  // namespace engine
