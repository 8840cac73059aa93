#pragma once
// Preferences kept in an SQLite database in WAL mode. Every change is committed before the call
// returns, so it survives the process being killed at any moment. The write-ahead log is synced at
// checkpoints rather than on every commit (a power cut can lose the last writes, never the file):
// a synced commit costs milliseconds on a phone's flash, too much for a save on every tile move.
// A damaged or unreadable file is moved aside and a fresh one is used.
#include <filesystem>
#include <memory>

#include "engine/Preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePreferences final : public Preferences {
  public:
    // Never fails: falls back to a fresh database, or to memory only if even that cannot be created.
    static std::shared_ptr<SqlitePreferences> Open(const std::filesystem::path& file);
    ~SqlitePreferences() override;

    const std::filesystem::path& File() const { return file_; }
    bool IsPersistent() const { return db_ != nullptr; }

  protected:
    void Store(const std::string& key, const PrefValue& value) override;
    void Remove(const std::string& key) override;
    void RemoveAll() override;

  private:
    explicit SqlitePreferences(std::filesystem::path file) : file_(std::move(file)) {}
    bool TryOpen();
    bool ReadAll();
    void Close();
    void Exec(const char* sql);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
};

}  // namespace engine
