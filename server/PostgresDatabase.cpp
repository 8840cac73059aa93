/*
 * Runs transactions on a fixed pool of libpq connections that are all opened up front. Transact
 * borrows a connection, lets TransactOnce run the work until it commits or fails for good, and
 * gives the connection back on both paths. The mutex guards only the idle list, so transactions on
 * different connections run side by side.
 */
#include "server/PostgresDatabase.h"

#include "server/PostgresSession.h"
#include "server/SqlError.h"

#include <libpq-fe.h>

namespace tilefall::server {

namespace {

// Counts the first run too: work that keeps conflicting runs four times in all.
constexpr int kAttempts = 4;

// For statements without rows or parameters. The error text belongs to the connection, so it can
// still be read after the result is cleared.
void Plain(pg_conn* connection, const char* sql) {
    PGresult* result = PQexec(connection, sql);
    bool ok = result && PQresultStatus(result) == PGRES_COMMAND_OK;
    PQclear(result);
    if (!ok) throw SqlError(std::string("postgresql: ") + PQerrorMessage(connection));
}

}  // namespace

PostgresDatabase::PostgresDatabase(const std::string& url, int connections) {
    for (int i = 0; i < std::max(1, connections); ++i) {
        pg_conn* connection = PQconnectdb(url.c_str());
        if (!connection || PQstatus(connection) != CONNECTION_OK) {
            // The message names the host and the reason, never the password of the address.
            std::string why = connection ? PQerrorMessage(connection) : "out of memory";
            PQfinish(connection);
            // The destructor does not run for a constructor that throws, so the connections opened
            // before this one are closed here.
            for (auto* open : all_) PQfinish(open);
            throw SqlError("cannot connect to PostgreSQL: " + why);
        }
        PQsetNoticeProcessor(
            connection, [](void*, const char*) {}, nullptr);
        all_.push_back(connection);
    }
    idle_ = all_;
}

PostgresDatabase::~PostgresDatabase() {
    for (auto* connection : all_) PQfinish(connection);
}

// Blocks without a time limit until a connection is idle. Work that called Transact again could
// therefore wait forever on a pool of one.
pg_conn* PostgresDatabase::Acquire() {
    std::unique_lock lock(mutex_);
    released_.wait(lock, [this] { return !idle_.empty(); });
    pg_conn* connection = idle_.back();
    idle_.pop_back();
    return connection;
}

void PostgresDatabase::Release(pg_conn* connection) {
    {
        std::lock_guard lock(mutex_);
        idle_.push_back(connection);
    }
    released_.notify_one();
}

// Answers true after a commit and false after a retryable conflict; other failures are thrown once
// the transaction is rolled back.
bool PostgresDatabase::TransactOnce(pg_conn* connection, const std::function<void(SqlSession&)>& work) {
    if (PQstatus(connection) != CONNECTION_OK) PQreset(connection);
    // Stands outside the try because a failed BEGIN leaves nothing to roll back. It also reports a
    // reset that did not bring the connection back.
    Plain(connection, "BEGIN");
    try {
        PostgresSession session(connection);
        work(session);
        Plain(connection, "COMMIT");
        return true;
    } catch (const SqlError& error) {
        PQclear(PQexec(connection, "ROLLBACK"));
        if (error.retryable()) return false;
        throw;
    } catch (...) {
        PQclear(PQexec(connection, "ROLLBACK"));
        throw;
    }
}

// The work may run more than once, so whatever it changes outside the database must bear
// repeating.
void PostgresDatabase::Transact(const std::function<void(SqlSession&)>& work) {
    pg_conn* connection = Acquire();
    try {
        for (int attempt = 1;; ++attempt) {
            if (TransactOnce(connection, work)) break;
            if (attempt == kAttempts) throw SqlError("postgresql: transaction kept conflicting");
        }
    } catch (...) {
        Release(connection);
        throw;
    }
    Release(connection);
}

}  // namespace tilefall::server
