/*
 * Checks the SQLite-backed key-value store through its own calls and, by way of Query, through a
 * separate read-only connection that looks at the database file directly. The tests cover values
 * surviving a reopen, the current store following the data folder, opens that fail, and a writer
 * process killed in the middle of its work. Each test works in its own temporary folders, and
 * stores are closed before a file is reopened or a process is forked.
 */
#include "platform/storage/KeyValueStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/storage/DataFolder.h"
#include "support/TempFolder.h"

namespace {

using engine::KeyValueStore;
using testing_support::TempFolder;

// Gives the first column of the first row as text, or an empty string when the query cannot be
// prepared or yields no row. The text is copied before the statement is finalized, since SQLite's
// pointer dies with it, and finalizing comes before closing because an open statement keeps
// sqlite3_close from succeeding.
std::string Query(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    std::string result;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
}

// Get reports success apart from presence: a missing key still returns true and leaves the
// optional empty.
std::optional<std::string> Read(KeyValueStore& store, std::string_view key) {
    std::optional<std::string> value;
    EXPECT_TRUE(store.Get(key, value));
    return value;
}

TEST(KeyValueStore, KeepsStringsUnderKeysAcrossReopening) {
    TempFolder folder;
    // The quotes and SQL in this key would break a statement that had the key pasted into its
    // text.
    const std::string tricky = "it's \"GameStatistics\"'); DROP TABLE kv; --";
    {
        auto store = KeyValueStore::Open(folder.Path() / "nested" / "data");
        ASSERT_TRUE(store);
        EXPECT_EQ(Read(*store, "GameStatistics"), std::nullopt);
        EXPECT_TRUE(store->Set("GameStatistics", "{\"_levelIndex\":1}"));
        EXPECT_TRUE(store->Set("GameStatistics", "{\"_levelIndex\":2}"));
        // The explicit length of 5 keeps the zero byte and what follows it; built from the bare
        // literal, the string would end after "a".
        EXPECT_TRUE(store->Set(tricky, std::string("a\0b\xc3\xa9", 5)));
        EXPECT_TRUE(store->Set("empty", ""));
        EXPECT_TRUE(store->Set("gone", "x"));
        EXPECT_TRUE(store->Remove("gone"));
    }
    auto store = KeyValueStore::Open(folder.Path() / "nested" / "data");
    ASSERT_TRUE(store);
    EXPECT_EQ(Read(*store, "GameStatistics"), "{\"_levelIndex\":2}");
    EXPECT_EQ(Read(*store, tricky), std::string("a\0b\xc3\xa9", 5));
    EXPECT_EQ(Read(*store, "empty"), "");
    EXPECT_EQ(Read(*store, "gone"), std::nullopt);

    const auto file = folder.Path() / "nested" / "data" / KeyValueStore::kFileName;
    EXPECT_EQ(Query(file, "SELECT sql FROM sqlite_master WHERE name = 'kv'"),
              "CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    EXPECT_EQ(Query(file, "PRAGMA journal_mode"), "wal");
    // The three rows are GameStatistics, the tricky key and "empty": setting a key twice replaces
    // its row, and the removed key leaves none.
    EXPECT_EQ(Query(file, "SELECT count(*) FROM kv"), "3");
}

TEST(KeyValueStore, TheCurrentStoreFollowsTheDataFolder) {
    TempFolder first;
    TempFolder second;
    engine::DataFolder::Set(first.Path());
    ASSERT_NE(KeyValueStore::Current(), nullptr);
    EXPECT_TRUE(KeyValueStore::Current()->Set("k", "first"));
    engine::DataFolder::Set(second.Path());
    ASSERT_NE(KeyValueStore::Current(), nullptr);
    // Current is asked for again after the folder changes; the missing key shows that it now works
    // on a different file.
    EXPECT_EQ(Read(*KeyValueStore::Current(), "k"), std::nullopt);
    EXPECT_TRUE(std::filesystem::exists(first.Path() / "prefs.sqlite"));
    EXPECT_TRUE(std::filesystem::exists(second.Path() / "prefs.sqlite"));
    KeyValueStore::CloseCurrent();
}

TEST(KeyValueStore, AStoreThatCannotBeOpenedIsReportedNotThrown) {
    TempFolder folder;
    std::ofstream(folder.Path() / "file") << "not a folder";
    engine::LogCapture log;
    EXPECT_EQ(KeyValueStore::Open(folder.Path() / "file"), nullptr);
    std::filesystem::create_directory(folder.Path() / "bad");
    // SQLite reads a file's header only on first use, so opening this one can succeed at first and
    // fail at the first statement. The temporary stream closes at the end of the statement, so the
    // text is on disk before Open runs.
    std::ofstream(folder.Path() / "bad" / KeyValueStore::kFileName)
        << "this is not a database, just text that is long enough";
    EXPECT_EQ(KeyValueStore::Open(folder.Path() / "bad"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Key-value store"), 2);
}

// A writer killed at a random point of a save leaves exactly one of the complete values.
TEST(KeyValueStore, AKilledWriterLeavesOneCompleteValue) {
    TempFolder folder;
    // Letters and lengths all differ, so a mixture of two values or a cut-off one equals none of
    // the three.
    const std::vector<std::string> texts = {std::string(400000, 'a'), std::string(700000, 'b') + "end",
                                            std::string(250000, 'c') + "{}"};
    {
        // Closed again before the first fork, because an SQLite connection must not be carried
        // into a child process.
        auto store = KeyValueStore::Open(folder.Path());
        ASSERT_TRUE(store);
        ASSERT_TRUE(store->Set("GameStatistics", texts[0]));
    }
    for (int round = 0; round < 6; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            auto store = KeyValueStore::Open(folder.Path());
            // _exit ends the child without running the test program's cleanup a second time. The
            // codes 2, 3 and 4 show which step failed.
            if (!store) _exit(2);
            for (std::size_t i = 1;; ++i) {
                if (!store->Set("GameStatistics", texts[i % texts.size()])) _exit(3);
                // Reports after the first complete save, so the parent's delay begins while the
                // endless loop is already writing.
                if (i == 1 && write(ready[1], "x", 1) != 1) _exit(4);
            }
        }
        // With the parent's copy of the write end closed, a child that dies early makes the read
        // return 0 instead of blocking forever.
        close(ready[1]);
        char signal = 0;
        ASSERT_EQ(read(ready[0], &signal, 1), 1) << "the writer did not start";
        close(ready[0]);
        // The delay grows from 700 to 12200 microseconds over the six rounds, so the kill lands at
        // different points of the writing.
        usleep(static_cast<useconds_t>(700 + round * 2300));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with " << status;

        auto store = KeyValueStore::Open(folder.Path());
        ASSERT_TRUE(store);
        auto value = Read(*store, "GameStatistics");
        ASSERT_TRUE(value);
        EXPECT_TRUE(*value == texts[0] || *value == texts[1] || *value == texts[2])
            << "round " << round << ": a value of " << value->size() << " bytes";
        store.reset();
        EXPECT_EQ(Query(folder.Path() / KeyValueStore::kFileName, "PRAGMA integrity_check"), "ok");
    }
}

}  // namespace
