/*
 * Mirrors an in-memory set of preferences into one SQLite table, a row per key with the kind of
 * its value as a number. Opening checks the file and loads its rows; after that, changes are
 * written at once, or in one transaction during a batch. A failed write sets writesFailing_, and
 * single writes are then skipped: RetryLater, at most once every five seconds, rewrites the whole
 * table from Values(). mayRewrite_ guards that rewrite, so a file whose contents could not be
 * loaded is not overwritten. BeginWrites must be paired with CommitWrites, as no retry runs in
 * between.
 */
#include "engine/SqlitePreferences.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/JsonLimits.h"
#include "engine/Log.h"

namespace engine {

namespace {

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

// Column 2 is the value in ReadAll's SELECT. Kinds other than the three scalars go to DecodeArray,
// which throws on an unknown number or bad text; ReadAll catches that for each row, so one bad row
// does not stop the load.
PrefValue Decode(int kind, sqlite3_stmt* row) {
    switch (kind) {
        case SqlitePreferences::kInt:
            return sqlite3_column_int(row, 2);
        case SqlitePreferences::kFloat:
            return static_cast<float>(sqlite3_column_double(row, 2));
        case SqlitePreferences::kString: {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
            return std::string(t ? t : "");
        }
        default:
            break;
    }
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
    return SqlitePreferences::DecodeArray(kind, t ? t : "[]");
}

// The -wal and -shm files must move with the database, since SQLite finds them by its name:
// prefs.db-wal becomes prefs.db.damaged-1700000000-wal beside prefs.db.damaged-1700000000. A side
// file that does not exist just leaves its error in ec.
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

// TryOpen turns on extended result codes, which keep the primary code in the low byte:
// SQLITE_CORRUPT_INDEX is 779, and 779 & 0xff is 11, SQLITE_CORRUPT.
bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// A file: address for SQLite's URI form; the characters that mean something in a URI are escaped.
std::string FileUri(const std::filesystem::path& file) {
    std::string out = "file:";
    for (char c : file.string()) {
        // '#' is 0x23, so a#1.db becomes file:a%231.db. An unescaped '?' would start the query
        // part that ReadOnlyCopy appends, and '%' would be taken as an escape.
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            out += '%';
            out += kHex[(static_cast<unsigned char>(c) >> 4) & 0xf];
            out += kHex[static_cast<unsigned char>(c) & 0xf];
        } else {
            out += c;
        }
    }
    return out;
}

constexpr auto kRetryEvery = std::chrono::seconds(5);

}  // namespace

PrefValue SqlitePreferences::DecodeArray(int kind, std::string_view text) {
    // Our arrays are flat; anything nested deeper is not ours.
    if (!JsonLimits::DepthWithin(text, 2)) throw std::runtime_error("array nested too deep");
    const nlohmann::json j = nlohmann::json::parse(text);
    if (!j.is_array()) throw std::runtime_error("not an array");
    switch (kind) {
        case kStrings:
            return j.get<std::vector<std::string>>();
        case kInts: {
            // Whole numbers within int only: a fraction or a number past the range is not ours
            // (converting it would be undefined).
            std::vector<int> out;
            out.reserve(j.size());
            for (const nlohmann::json& e : j) {
                // The unsigned test comes first because nlohmann also reports unsigned numbers as
                // integers, and a value above the int64 range would wrap in the signed comparison.
                // 3000000000 is above 2147483647 and is rejected; 2.0 is parsed as a float and is
                // rejected too.
                const bool fits =
                    e.is_number_unsigned()  ? e.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                    : e.is_number_integer() ? e.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                                  e.get<std::int64_t>() <= std::numeric_limits<int>::max()
                                            : false;
                if (!fits) throw std::runtime_error("an element is not a whole number within int");
                out.push_back(static_cast<int>(e.get<std::int64_t>()));
            }
            return out;
        }
        case kFloats: {
            std::vector<float> out;
            out.reserve(j.size());
            for (const nlohmann::json& e : j) {
                // The comparison is negated so that a NaN fails it too. 1e39 is a valid double but
                // above float's maximum of about 3.4e38, so it is rejected before the cast.
                if (!e.is_number() || !(std::fabs(e.get<double>()) <= std::numeric_limits<float>::max()))
                    throw std::runtime_error("an element is not a number within float");
                out.push_back(static_cast<float>(e.get<double>()));
            }
            return out;
        }
        case kBools:
            return j.get<std::vector<bool>>();
        default:
            throw std::runtime_error("unknown value kind " + std::to_string(kind));
    }
}

std::shared_ptr<SqlitePreferences> SqlitePreferences::Open(const std::filesystem::path& file) {
    std::shared_ptr<SqlitePreferences> prefs(new SqlitePreferences(file));
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    int rc = prefs->TryOpen();
    if (rc == SQLITE_OK) rc = prefs->ReadAll();
    if (rc == SQLITE_OK) return prefs;
    const std::string reason = sqlite3_errstr(rc);
    // Close has to come before the move, so that this connection no longer holds the old file when
    // a new one is made under its name.
    prefs->Close();
    if (IsDamage(rc)) {
        MoveAside(file);
        rc = prefs->TryOpen();
        if (rc == SQLITE_OK) rc = prefs->ReadAll();
        if (rc == SQLITE_OK) return prefs;
        prefs->Close();
        prefs->writesFailing_ = true;
        Log::Error("cannot create preferences database " + file.string() + " (" + sqlite3_errstr(rc) +
                   "); keeping preferences in memory and retrying");
        return prefs;
    }
    // A healthy file on a read-only or full disk may hold the player's progress: never replace it.
    prefs->writesFailing_ = true;
    // A rewrite deletes every row first, so it is allowed only when there is no file to lose or
    // when ReadOnlyCopy has loaded its rows into memory. Otherwise the flag is false, and Retry
    // and RetryLater give up at once.
    prefs->mayRewrite_ = !std::filesystem::exists(file, ec) || prefs->ReadOnlyCopy() == SQLITE_OK;
    if (prefs->mayRewrite_) {
        Log::Error("preferences database " + file.string() + " cannot be written (" + reason +
                   "); progress is kept in memory and saved when the disk allows");
    } else {
        Log::Error("preferences database " + file.string() + " can be neither written nor read (" + reason +
                   "); it is left untouched and this session's progress stays in memory");
    }
    return prefs;
}

std::shared_ptr<SqlitePreferences> SqlitePreferences::OpenReadOnly(const std::filesystem::path& file,
                                                                   std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "there is no preferences store " + file.string();
        return nullptr;
    }
    std::shared_ptr<SqlitePreferences> prefs(new SqlitePreferences(file));
    if (const int rc = prefs->ReadOnlyCopy(); rc != SQLITE_OK) {
        error = "the preferences store " + file.string() +
                (IsDamage(rc) ? " is damaged" : " cannot be read") + " (" + sqlite3_errstr(rc) + ")";
        return nullptr;
    }
    // Both flags together keep the snapshot from writing: Store, Remove and RemoveAll turn to
    // RetryLater, which returns at once while mayRewrite_ is false, and BeginWrites and
    // CommitWrites skip their SQL.
    prefs->writesFailing_ = true;
    prefs->mayRewrite_ = false;
    return prefs;
}

SqlitePreferences::~SqlitePreferences() {
    Close();
}

// Leaves whatever it has opened in db_ and the statements even when it fails, so the caller must
// Close before trying again.
int SqlitePreferences::TryOpen() {
    std::error_code ec;
    const bool fresh = !std::filesystem::exists(file_, ec) || std::filesystem::file_size(file_, ec) == 0;
    int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return rc;
    sqlite3_busy_timeout(db_, 2000);
    sqlite3_extended_result_codes(db_, 1);
    // A new file holds nothing of the player's yet: it is laid out without SQLite's own syncs
    // (four of them on a first start), then made durable with one sync of the file and one of its
    // folder before any value is written. Every later write is synced as before.
    const char* setup =
        fresh ? "PRAGMA synchronous=OFF;"
                "PRAGMA journal_mode=WAL;"
                "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);"
                "PRAGMA synchronous=NORMAL;"
              : "PRAGMA journal_mode=WAL;"
                "PRAGMA synchronous=NORMAL;"
                "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);";
    if ((rc = sqlite3_exec(db_, setup, nullptr, nullptr, nullptr)) != SQLITE_OK) return rc;
    if (fresh && !SyncCreated()) return SQLITE_IOERR_FSYNC;
    rc = sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1,
                            &upsert_, nullptr);
    if (rc != SQLITE_OK) return rc;
    return sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &erase_, nullptr);
}

bool SqlitePreferences::SyncCreated() const {
    // The table's first pages are in the write-ahead log, which SQLite syncs before it ever copies
    // them into the file; what the file and the folder must keep now is the file itself and its
    // header (which marks it as using that log).
    const auto sync = [](const std::filesystem::path& path, int flags) {
        const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
        if (fd < 0) return false;
        const bool ok = ::fsync(fd) == 0;
        ::close(fd);
        return ok;
    };
    const std::filesystem::path folder = file_.has_parent_path() ? file_.parent_path() : ".";
    return sync(file_, O_RDONLY) && sync(folder, O_RDONLY | O_DIRECTORY);
}

int SqlitePreferences::ReadAll() {
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc != SQLITE_OK) return rc;
    // quick_check gives a single row reading ok when it finds nothing wrong. Other text describes
    // damage and is returned as SQLITE_CORRUPT, which sends Open to MoveAside.
    rc = sqlite3_step(check);
    const bool ok =
        rc == SQLITE_ROW && std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (!ok) return rc == SQLITE_ROW ? SQLITE_CORRUPT : rc;

    sqlite3_stmt* q = nullptr;
    rc = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &q, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(q, 0)));
        try {
            Load(key, Decode(sqlite3_column_int(q, 1), q));
        } catch (const std::exception& e) {
            Log::Error("preferences: dropping unreadable value of key " + key + ": " + e.what());
        }
    }
    sqlite3_finalize(q);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int SqlitePreferences::ReadOnlyCopy() {
    // A plain read-only open first; a file in WAL mode whose side files cannot be made is read as
    // immutable (nothing else writes it while the disk refuses writes). The plain open's result
    // names what is wrong when neither works.
    const std::string uri = FileUri(file_);
    int first = SQLITE_OK;
    for (const std::string& name : {uri + "?mode=ro", uri + "?immutable=1"}) {
        // Each attempt closes its connection, so a success leaves the values in memory and db_
        // null; a later Retry then opens the file for writing through TryOpen.
        int rc = sqlite3_open_v2(name.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (rc == SQLITE_OK) rc = ReadAll();
        Close();
        if (rc == SQLITE_OK) return SQLITE_OK;
        if (first == SQLITE_OK) first = rc;
    }
    return first;
}

// Statements are finalized before the connection, because sqlite3_close refuses with SQLITE_BUSY
// while one is outstanding. Finalizing null does nothing and the pointers are cleared, so it may
// be called repeatedly.
void SqlitePreferences::Close() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    upsert_ = erase_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

bool SqlitePreferences::Exec(const char* sql) {
    return db_ && sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void SqlitePreferences::WriteFailed(const std::string& what) {
    // The message is copied first, because the ROLLBACK would replace it. Rolling back also drops
    // the batch's earlier writes from the file; a later full rewrite stores what is in Values().
    const std::string reason = db_ ? sqlite3_errmsg(db_) : "no database";
    if (inBatch_) Exec("ROLLBACK");
    if (!writesFailing_) {
        Log::Error("preferences: cannot " + what + " (" + reason +
                   "); progress is kept in memory and saved when the disk allows");
    }
    writesFailing_ = true;
    lastTry_ = std::chrono::steady_clock::now();
}

void SqlitePreferences::RetryLater() {
    if (!writesFailing_ || inBatch_ || !mayRewrite_) return;
    if (std::chrono::steady_clock::now() - lastTry_ < kRetryEvery) return;
    Retry();
}

bool SqlitePreferences::Retry() {
    if (!writesFailing_) return true;
    if (!mayRewrite_ || inBatch_) return false;
    lastTry_ = std::chrono::steady_clock::now();
    if (!db_ && TryOpen() != SQLITE_OK) {
        Close();
        return false;
    }
    if (!WriteEverything()) return false;
    writesFailing_ = false;
    Log::Info("preferences: writes reach " + file_.string() + " again; every value is saved");
    return true;
}

// The delete and the inserts form one transaction, so a failure on any row leaves the table as it
// was. After the first failure ok stays false and the short circuit skips the remaining rows.
bool SqlitePreferences::WriteEverything() {
    if (!Exec("BEGIN IMMEDIATE")) return false;
    bool ok = Exec("DELETE FROM prefs");
    for (const auto& [key, value] : Values()) ok = ok && StoreRow(key, value);
    if (ok && Exec("COMMIT")) return true;
    Exec("ROLLBACK");
    return false;
}

bool SqlitePreferences::StoreRow(const std::string& key, const PrefValue& value) {
    // SQLite refuses to bind to a statement that has been stepped and not reset, hence the reset
    // before binding and again after the step.
    sqlite3_reset(upsert_);
    sqlite3_bind_text(upsert_, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    // The index of the alternative in PrefValue is what ReadAll later hands to Decode as the kind,
    // so the order of the variant must match Kind.
    sqlite3_bind_int(upsert_, 2, static_cast<int>(value.index()));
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
    const bool ok = sqlite3_step(upsert_) == SQLITE_DONE;
    sqlite3_reset(upsert_);
    return ok;
}

void SqlitePreferences::Store(const std::string& key, const PrefValue& value) {
    // While writes fail, this value is not written by itself; if a retry is due, it writes all of
    // Values() instead.
    if (writesFailing_) return RetryLater();
    if (!StoreRow(key, value)) WriteFailed("store key " + key);
}

void SqlitePreferences::Remove(const std::string& key) {
    if (writesFailing_) return RetryLater();
    sqlite3_reset(erase_);
    sqlite3_bind_text(erase_, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    const bool ok = sqlite3_step(erase_) == SQLITE_DONE;
    sqlite3_reset(erase_);
    if (!ok) WriteFailed("delete key " + key);
}

void SqlitePreferences::RemoveAll() {
    if (writesFailing_) return RetryLater();
    if (!Exec("DELETE FROM prefs")) WriteFailed("delete every key");
}

void SqlitePreferences::BeginWrites() {
    // inBatch_ is set even when the transaction could not begin, so that RetryLater keeps quiet
    // until CommitWrites. It is set after WriteFailed, which would otherwise roll back a
    // transaction that never started.
    if (!writesFailing_ && !Exec("BEGIN IMMEDIATE")) WriteFailed("begin a batch of writes");
    inBatch_ = true;
}

void SqlitePreferences::CommitWrites() {
    // inBatch_ is still true here so that a failed COMMIT is rolled back. It must be cleared
    // before RetryLater, which does nothing inside a batch; an outage that began earlier can then
    // be retried once five seconds have passed.
    if (!writesFailing_ && !Exec("COMMIT")) WriteFailed("commit a batch of writes");
    inBatch_ = false;
    if (writesFailing_) RetryLater();
}

}  // namespace engine
