#include "engine/SqlitePreferences.h"

#include <sqlite3.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/Log.h"

namespace engine {

namespace {

// Stored kinds; the numbers are part of the file format.
enum Kind { kInt = 0, kFloat = 1, kString = 2, kStrings = 3, kInts = 4, kFloats = 5, kBools = 6 };

std::string ArrayText(const PrefValue& v) {
    return std::visit(
        [](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::vector<std::string>> ||
                          std::is_same_v<T, std::vector<int>> || std::is_same_v<T, std::vector<float>> ||
                          std::is_same_v<T, std::vector<bool>>) {
                return nlohmann::json(x).dump();
            } else {
                return {};
            }
        },
        v);
}

PrefValue Decode(int kind, sqlite3_stmt* row) {
    switch (kind) {
        case kInt:
            return sqlite3_column_int(row, 2);
        case kFloat:
            return static_cast<float>(sqlite3_column_double(row, 2));
        case kString: {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
            return std::string(t ? t : "");
        }
        default:
            break;
    }
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
    nlohmann::json j = nlohmann::json::parse(t ? t : "[]");
    switch (kind) {
        case kStrings:
            return j.get<std::vector<std::string>>();
        case kInts:
            return j.get<std::vector<int>>();
        case kFloats:
            return j.get<std::vector<float>>();
        case kBools:
            return j.get<std::vector<bool>>();
        default:
            throw std::runtime_error("unknown value kind " + std::to_string(kind));
    }
}

void MoveAside(const std::filesystem::path& file) {
    auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::filesystem::path aside = file;
    aside += ".damaged-" + std::to_string(stamp);
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path side = file;
        side += suffix;
        std::filesystem::path sideAside = aside;
        sideAside += suffix;
        std::filesystem::rename(side, sideAside, ec);
    }
    Log::Error("preferences database " + file.string() + " is damaged; moved aside to " + aside.string() +
               " and starting a fresh one");
}

}  // namespace

std::shared_ptr<SqlitePreferences> SqlitePreferences::Open(const std::filesystem::path& file) {
    std::shared_ptr<SqlitePreferences> prefs(new SqlitePreferences(file));
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (prefs->TryOpen() && prefs->ReadAll()) return prefs;
    prefs->Close();
    MoveAside(file);
    if (prefs->TryOpen() && prefs->ReadAll()) return prefs;
    prefs->Close();
    Log::Error("cannot create preferences database " + file.string() +
               "; keeping preferences in memory only");
    return prefs;
}

SqlitePreferences::~SqlitePreferences() {
    Close();
}

bool SqlitePreferences::TryOpen() {
    if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);";
    if (sqlite3_exec(db_, setup, nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    if (sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1,
                           &upsert_, nullptr) != SQLITE_OK)
        return false;
    return sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &erase_, nullptr) == SQLITE_OK;
}

bool SqlitePreferences::ReadAll() {
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) return false;
    bool ok = sqlite3_step(check) == SQLITE_ROW &&
              std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (!ok) return false;

    sqlite3_stmt* q = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &q, nullptr) != SQLITE_OK)
        return false;
    int rc;
    while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(q, 0)));
        try {
            Load(key, Decode(sqlite3_column_int(q, 1), q));
        } catch (const std::exception& e) {
            Log::Error("preferences: dropping unreadable value of key " + key + ": " + e.what());
        }
    }
    sqlite3_finalize(q);
    return rc == SQLITE_DONE;
}

void SqlitePreferences::Close() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    upsert_ = erase_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

void SqlitePreferences::Exec(const char* sql) {
    if (!db_) return;
    char* err = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        Log::Error(std::string("preferences: ") + (err ? err : "statement failed"));
    }
    sqlite3_free(err);
}

void SqlitePreferences::Store(const std::string& key, const PrefValue& value) {
    if (!db_) return;
    sqlite3_reset(upsert_);
    sqlite3_bind_text(upsert_, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    int kind = static_cast<int>(value.index());
    sqlite3_bind_int(upsert_, 2, kind);
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(upsert_, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_double(upsert_, 3, *f);
    } else if (const std::string* s = std::get_if<std::string>(&value)) {
        sqlite3_bind_text(upsert_, 3, s->c_str(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
    } else {
        std::string text = ArrayText(value);
        sqlite3_bind_text(upsert_, 3, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    if (sqlite3_step(upsert_) != SQLITE_DONE) {
        Log::Error("preferences: cannot store key " + key + ": " + sqlite3_errmsg(db_));
    }
    sqlite3_reset(upsert_);
}

void SqlitePreferences::Remove(const std::string& key) {
    if (!db_) return;
    sqlite3_reset(erase_);
    sqlite3_bind_text(erase_, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(erase_) != SQLITE_DONE) {
        Log::Error("preferences: cannot delete key " + key + ": " + sqlite3_errmsg(db_));
    }
    sqlite3_reset(erase_);
}

void SqlitePreferences::RemoveAll() {
    Exec("DELETE FROM prefs");
}

}  // namespace engine
