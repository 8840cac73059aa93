#pragma once
// The server's storage: one small interface, two engines (SQLite for a file, PostgreSQL for a
// postgresql:// address). The statements of AccountStore and Migrations are written once, in the
// SQL that both engines share.
#include "server/SqlSession.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tilefall::server {

class Database {
  public:
    virtual ~Database() = default;
    virtual std::string_view Engine() const = 0;
    // Runs `work` in one transaction: committed when it returns, rolled back when it throws (the
    // exception passes on). A retryable conflict runs `work` again, a few times at most.
    virtual void Transact(const std::function<void(SqlSession&)>& work) = 0;

    // "postgresql://..." or "postgres://..." opens PostgreSQL with `connections` pooled
    // connections; anything else is a SQLite file. Throws SqlError when it cannot open.
    static std::unique_ptr<Database> Open(const std::string& target, int connections);
};

}  // namespace tilefall::server
