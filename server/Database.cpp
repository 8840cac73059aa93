/*
 * Chooses the storage engine by a case-sensitive look at the start of the target, and passes the
 * connection count on to PostgreSQL only.
 */
#include "server/Database.h"

#include "server/PostgresDatabase.h"
#include "server/SqliteDatabase.h"

namespace tilefall::server {

std::unique_ptr<Database> Database::Open(const std::string& target, int connections) {
    if (target.starts_with("postgresql://") || target.starts_with("postgres://")) {
        return std::make_unique<PostgresDatabase>(target, connections);
    }
    return std::make_unique<SqliteDatabase>(target);
}

}  // namespace tilefall::server
