#pragma once
// The PostgreSQL engine (libpq): a small pool of connections, one transaction per connection at a
// time. A connection that was lost is reset before its next transaction; a transaction that it
// was running is rolled back by the server.
#include "server/Database.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

struct pg_conn;

namespace tilefall::server {

class PostgresDatabase : public Database {
  public:
    PostgresDatabase(const std::string& url, int connections);
    ~PostgresDatabase() override;
    PostgresDatabase(const PostgresDatabase&) = delete;
    PostgresDatabase& operator=(const PostgresDatabase&) = delete;

    std::string_view Engine() const override { return "postgresql"; }
    void Transact(const std::function<void(SqlSession&)>& work) override;

  private:
    pg_conn* Acquire();
    void Release(pg_conn* connection);
    bool TransactOnce(pg_conn* connection, const std::function<void(SqlSession&)>& work);

    std::mutex mutex_;
    std::condition_variable released_;
    std::vector<pg_conn*> all_;
    std::vector<pg_conn*> idle_;
};

}  // namespace tilefall::server
