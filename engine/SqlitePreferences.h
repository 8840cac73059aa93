#pragma once
// Preferences kept in an SQLite database in WAL mode. Every change is committed before the call
// returns, so it survives the process being killed at any moment. The write-ahead log is synced at
// checkpoints rather than on every commit (a power cut can lose the last writes, never the file):
// a synced commit costs milliseconds on a phone's flash, too much for a save on every tile move.
// Only a damaged file is moved aside; one that cannot be written is kept and retried (see Open).
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePreferences final : public Preferences {
  public:
    // Never fails. A file that SQLite reports as not a database or corrupt is moved aside and a
    // fresh one started. A file that cannot be written (read-only, full disk, no permission) is
    // left untouched: its values are read if possible, the store runs on in memory and retries
    // writing every few seconds.
    static std::shared_ptr<SqlitePreferences> Open(const std::filesystem::path& file);
    // A snapshot of the file's values that never writes to it, for tools; nothing (with the
    // reason in `error`) when the file is missing, damaged or unreadable.
    static std::shared_ptr<SqlitePreferences> OpenReadOnly(const std::filesystem::path& file,
                                                           std::string& error);
    ~SqlitePreferences() override;

    // Stored kinds of value; the numbers are part of the file format.
    enum Kind { kInt = 0, kFloat = 1, kString = 2, kStrings = 3, kInts = 4, kFloats = 5, kBools = 6 };
    // An array value as it is read back from its stored text (JSON); throws on a text that is not
    // an array of the kind. A value that does not decode is dropped from the store with a line.
    static PrefValue DecodeArray(int kind, std::string_view text);

    const std::filesystem::path& File() const { return file_; }
    // Writes reach the file.
    bool IsPersistent() const { return db_ != nullptr && !writesFailing_; }
    bool WritesFailing() const override { return writesFailing_; }
    // Tries at once to reach the file again and write every value; true when writes work.
    bool Retry();
    void RetryWritesLater() override { RetryLater(); }

  protected:
    void Store(const std::string& key, const PrefValue& value) override;
    void Remove(const std::string& key) override;
    void RemoveAll() override;
    void BeginWrites() override;
    void CommitWrites() override;

  private:
    explicit SqlitePreferences(std::filesystem::path file) : file_(std::move(file)) {}
    // SQLite result codes.
    int TryOpen();
    // Syncs a file TryOpen has just created, and the folder that lists it.
    bool SyncCreated() const;
    int ReadAll();
    // Reads the values of a file that cannot be opened for writing; SQLite's result code, not OK
    // when that fails too.
    int ReadOnlyCopy();
    void Close();
    bool Exec(const char* sql);
    // The file stopped taking writes: keep everything in memory from now on and retry later.
    void WriteFailed(const std::string& what);
    // Writes are failing: retries when the last try is long enough ago (never inside a batch).
    void RetryLater();
    bool WriteEverything();
    bool StoreRow(const std::string& key, const PrefValue& value);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    bool writesFailing_ = false;
    // The memory copy holds everything the file held, so writing it all back loses nothing.
    bool mayRewrite_ = true;
    bool inBatch_ = false;
    std::chrono::steady_clock::time_point lastTry_{};
};

}  // namespace engine
