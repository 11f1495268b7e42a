/*
 * Keeps string pairs in a SQLite table through three statements that are prepared once and reused.
 * Open creates the folder, connects and runs Prepare, and hands out a store only if all of that
 * succeeded. Get, Set and Remove each wrap their statement in a Use, which resets it on every way
 * out. Current owns one shared store and ties it to the folder DataFolder reports.
 */
#include "platform/storage/KeyValueStore.h"

#include <sqlite3.h>

#include <system_error>

#include "platform/Log.h"
#include "platform/storage/DataFolder.h"

namespace engine {
namespace {

std::unique_ptr<KeyValueStore>& CurrentStore() {
    static std::unique_ptr<KeyValueStore> store;
    return store;
}

bool Execute(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Statements are reset after every use so that no read keeps a snapshot of the file open.
class Use {
public:
    explicit Use(sqlite3_stmt* statement) : _statement(statement) {}
    // Reset comes first because SQLite refuses new bindings on a statement that is still running;
    // clearing then releases the copied texts.
    ~Use() {
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

    // Parameter indexes start at 1. The length is passed explicitly because a string_view need not
    // end in a null character, and SQLITE_TRANSIENT makes SQLite take its own copy.
    bool Bind(int index, std::string_view text) {
        return sqlite3_bind_text(_statement, index, text.data(), static_cast<int>(text.size()),
                                 SQLITE_TRANSIENT) == SQLITE_OK;
    }
    int Step() { return sqlite3_step(_statement); }

private:
    sqlite3_stmt* _statement;
};

}  // namespace

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Error("Key-value store: cannot create the folder " + folder.string() + ": " + error.message());
        return nullptr;
    }
    const std::filesystem::path file = folder / kFileName;
    sqlite3* db = nullptr;
    int opened = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // The store takes the handle before the result is checked: SQLite usually returns a handle
    // even when opening fails, and the destructor must close it. Fail also needs it for the error
    // text.
    std::unique_ptr<KeyValueStore> store(new KeyValueStore(folder, db));
    if (opened != SQLITE_OK) {
        store->Fail("cannot open " + file.string());
        return nullptr;
    }
    // Waits up to two seconds for another connection's lock before giving up with a busy error.
    sqlite3_busy_timeout(db, 2000);
    if (!store->Prepare()) return nullptr;
    return store;
}

bool KeyValueStore::Prepare() {
    // WAL with full syncs: a commit is on the disk when it returns and a torn write is rolled back.
    sqlite3_stmt* mode = nullptr;
    bool wal = sqlite3_prepare_v2(_db, "PRAGMA journal_mode=WAL", -1, &mode, nullptr) == SQLITE_OK &&
               sqlite3_step(mode) == SQLITE_ROW &&
               std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0))) == "wal";
    sqlite3_finalize(mode);
    if (!wal) return Fail("cannot switch to the write-ahead journal");
    if (!Execute(_db, "PRAGMA synchronous=FULL") ||
        !Execute(_db, "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT NOT NULL)")) {
        return Fail("cannot prepare the table");
    }
    if (sqlite3_prepare_v2(_db, "SELECT value FROM kv WHERE key = ?1", -1, &_get, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(
            _db,
            "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
            -1, &_set, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(_db, "DELETE FROM kv WHERE key = ?1", -1, &_remove, nullptr) != SQLITE_OK) {
        return Fail("cannot prepare its statements");
    }
    return true;
}

// Statements go before the connection, since sqlite3_close refuses to close while any are left.
// Finalizing null does nothing, so a store whose Prepare stopped halfway is handled too.
KeyValueStore::~KeyValueStore() {
    sqlite3_finalize(_get);
    sqlite3_finalize(_set);
    sqlite3_finalize(_remove);
    sqlite3_close(_db);
}

// Returns false so that callers can log and leave in one statement. In those returns the message
// is read before Use's destructor resets the statement.
bool KeyValueStore::Fail(std::string_view what) const {
    Log::Error("Key-value store in " + _folder.string() + ": " + std::string(what) + ": " +
               (_db ? sqlite3_errmsg(_db) : "out of memory"));
    return false;
}

bool KeyValueStore::Get(std::string_view key, std::optional<std::string>& value) const {
    Use use(_get);
    if (!use.Bind(1, key)) return Fail("cannot read the key " + std::string(key));
    int step = use.Step();
    // DONE without a row means the key is missing, which is a successful read with no value.
    if (step == SQLITE_DONE) {
        value.reset();
        return true;
    }
    if (step != SQLITE_ROW) return Fail("cannot read the key " + std::string(key));
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_get, 0));
    // Copied out at once, because SQLite's text pointer dies when Use resets the statement. The
    // byte count keeps any embedded null characters.
    value = std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(_get, 0)));
    return true;
}

bool KeyValueStore::Set(std::string_view key, std::string_view value) {
    Use use(_set);
    if (!use.Bind(1, key) || !use.Bind(2, value) || use.Step() != SQLITE_DONE) {
        return Fail("cannot write the key " + std::string(key));
    }
    return true;
}

// Removing a key that does not exist succeeds: a DELETE that matches no row still ends in DONE.
bool KeyValueStore::Remove(std::string_view key) {
    Use use(_remove);
    if (!use.Bind(1, key) || use.Step() != SQLITE_DONE)
        return Fail("cannot remove the key " + std::string(key));
    return true;
}

// The pointer stays owned by the static store, so callers must not keep it across a folder change
// or CloseCurrent. After a failed open the store remains null and the next call tries again.
KeyValueStore* KeyValueStore::Current() {
    auto& store = CurrentStore();
    std::filesystem::path folder = DataFolder::Get();
    if (store && store->Folder() != folder) store.reset();
    if (!store) store = Open(folder);
    return store.get();
}

void KeyValueStore::CloseCurrent() {
    CurrentStore().reset();
}

}  // namespace engine
