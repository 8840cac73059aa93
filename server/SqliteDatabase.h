/*
 * Declares a database that is its own session: SqlSession is a private base, so outside code
 * reaches Run only through the reference Transact passes to its work.
 */
#pragma once
// The embedded engine: one SQLite file (write-ahead log), one connection; transactions take turns.
#include "server/Database.h"

#include <mutex>
#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace tilefall::server {

class SqliteDatabase : public Database, private SqlSession {
  public:
    explicit SqliteDatabase(const std::string& file);
    ~SqliteDatabase() override;
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    std::string_view Engine() const override { return "sqlite"; }
    void Transact(const std::function<void(SqlSession&)>& work) override;

  private:
    SqlRows Run(std::string_view sql, const std::vector<SqlParam>& params) override;
    sqlite3_stmt* Prepared(std::string_view sql);
    void Plain(const char* sql);

    std::mutex mutex_;
    sqlite3* db_ = nullptr;
    // Keyed by the SQL text; the statements are owned here and live until the destructor finalizes
    // them.
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

}  // namespace tilefall::server
