/*
 * Runs transactions on one SQLite connection, passing the object itself to the work as its
 * session. Transact holds the mutex from BEGIN to COMMIT or ROLLBACK, which also guards the
 * statement cache that Run uses. Run takes a prepared statement from that cache, binds the values,
 * copies out the rows and resets it for the next use. Failures surface as SqlError.
 */
#include "server/SqliteDatabase.h"

#include "server/SqlError.h"

#include <sqlite3.h>

namespace tilefall::server {

SqliteDatabase::SqliteDatabase(const std::string& file) {
    // NOMUTEX turns off SQLite's own locking of the connection, so its use by several threads
    // relies on `mutex_`.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the message and has to be
        // closed.
        std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw SqlError("cannot open the database file " + file + ": " + why);
    }
    sqlite3_busy_timeout(db_, 5000);
    Plain("PRAGMA journal_mode=WAL");
    Plain("PRAGMA synchronous=NORMAL");
    Plain("PRAGMA foreign_keys=ON");
}

SqliteDatabase::~SqliteDatabase() {
    // Statements go first: sqlite3_close refuses to close a connection that still has unfinalized
    // ones.
    for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close(db_);
}

void SqliteDatabase::Plain(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string why = error ? error : "unknown error";
        sqlite3_free(error);
        throw SqlError("sqlite: " + why);
    }
}

void SqliteDatabase::Transact(const std::function<void(SqlSession&)>& work) {
    // The mutex is not recursive, so `work` must not call Transact on the same database.
    std::lock_guard lock(mutex_);
    // IMMEDIATE takes the write lock at the start, so waiting for another writer happens here and
    // not halfway through the work.
    Plain("BEGIN IMMEDIATE");
    try {
        work(*this);
        Plain("COMMIT");
    } catch (...) {
        // Called directly, not through Plain, so that a failing rollback cannot replace the
        // exception being passed on.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

sqlite3_stmt* SqliteDatabase::Prepared(std::string_view sql) {
    std::string key(sql);
    auto found = statements_.find(key);
    if (found != statements_.end()) return found->second;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, key.c_str(), static_cast<int>(key.size()), &statement, nullptr) !=
        SQLITE_OK) {
        throw SqlError(std::string("sqlite: ") + sqlite3_errmsg(db_));
    }
    statements_.emplace(std::move(key), statement);
    return statement;
}

SqlRows SqliteDatabase::Run(std::string_view sql, const std::vector<SqlParam>& params) {
    sqlite3_stmt* statement = Prepared(sql);
    sqlite3_reset(statement);
    // Without this, a parameter left unbound would keep its value from the previous run.
    sqlite3_clear_bindings(statement);
    for (std::size_t i = 0; i < params.size(); ++i) {
        int slot = static_cast<int>(i + 1);
        if (const auto* number = std::get_if<std::int64_t>(&params[i])) {
            sqlite3_bind_int64(statement, slot, *number);
        } else {
            const auto& text = std::get<std::string>(params[i]);
            // SQLITE_TRANSIENT makes SQLite take its own copy of the text.
            sqlite3_bind_text(statement, slot, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
    }
    SqlRows result;
    int columns = sqlite3_column_count(statement);
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        auto& row = result.rows.emplace_back();
        for (int c = 0; c < columns; ++c) {
            const auto* text = sqlite3_column_text(statement, c);
            if (text) {
                row.emplace_back(std::string(reinterpret_cast<const char*>(text),
                                             static_cast<std::size_t>(sqlite3_column_bytes(statement, c))));
            } else {
                row.emplace_back(std::nullopt);
            }
        }
    }
    if (step != SQLITE_DONE) {
        std::string why = sqlite3_errmsg(db_);
        sqlite3_reset(statement);
        throw SqlError("sqlite: " + why, step == SQLITE_BUSY);
    }
    // sqlite3_changes keeps the count of the last write, so after a SELECT it would report an
    // earlier statement's rows.
    if (!sqlite3_stmt_readonly(statement)) result.changed = sqlite3_changes(db_);
    sqlite3_reset(statement);
    return result;
}

}  // namespace tilefall::server
