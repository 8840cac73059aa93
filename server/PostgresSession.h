#pragma once
// A transaction on one PostgreSQL connection: turns each `?` into `$1`, `$2`... and sends the
// values as parameters.
#include "server/SqlSession.h"

struct pg_conn;

namespace tilefall::server {

class PostgresSession : public SqlSession {
  public:
    explicit PostgresSession(pg_conn* connection) : connection_(connection) {}
    SqlRows Run(std::string_view sql, const std::vector<SqlParam>& params = {}) override;

  private:
    pg_conn* connection_;
};

}  // namespace tilefall::server
