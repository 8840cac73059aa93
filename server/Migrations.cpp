/*
 * Brings a database up to the newest schema by running the listed statements that it has not had
 * yet. Apply first reads the recorded version in one transaction, then walks the list in order and
 * gives each later migration a transaction of its own. Since the version row is written together
 * with the statements, a failed migration leaves no trace and the next Apply starts again from it.
 */
#include "server/Migrations.h"

namespace tilefall::server {

// Versions must rise along the list, because Apply skips whatever is not above the version reached
// so far. Within a migration, a table comes after the tables it references, so accounts is created
// first.
const std::vector<Migrations::Migration>& Migrations::All() {
    static const std::vector<Migration> all = {
        {1,
         {
             "CREATE TABLE accounts (player_id TEXT PRIMARY KEY, device_id TEXT NOT NULL UNIQUE, "
             "seq BIGINT NOT NULL UNIQUE, created_at BIGINT NOT NULL, os TEXT NOT NULL, "
             "model TEXT NOT NULL)",
             "CREATE TABLE counters (name TEXT PRIMARY KEY, value BIGINT NOT NULL)",
             "INSERT INTO counters (name, value) VALUES ('accounts', 0)",
             "CREATE TABLE tickets (ticket_hash TEXT PRIMARY KEY, "
             "player_id TEXT NOT NULL REFERENCES accounts (player_id), expires_at BIGINT NOT NULL)",
             "CREATE INDEX tickets_by_player ON tickets (player_id, expires_at)",
             "CREATE TABLE generic_ids (service TEXT NOT NULL, id TEXT NOT NULL, "
             "player_id TEXT NOT NULL REFERENCES accounts (player_id), PRIMARY KEY (service, id), "
             "UNIQUE (player_id, service))",
             "CREATE TABLE level_numbers (player_id TEXT NOT NULL REFERENCES accounts (player_id), "
             "language TEXT NOT NULL, level BIGINT NOT NULL, PRIMARY KEY (player_id, language))",
             "CREATE TABLE balances (player_id TEXT NOT NULL REFERENCES accounts (player_id), "
             "currency TEXT NOT NULL, amount BIGINT NOT NULL, PRIMARY KEY (player_id, currency))",
             "CREATE TABLE redemptions (redeemer_id TEXT PRIMARY KEY REFERENCES accounts (player_id), "
             "referrer_id TEXT NOT NULL REFERENCES accounts (player_id), code TEXT NOT NULL, "
             "redeemed_at BIGINT NOT NULL)",
             "CREATE INDEX redemptions_by_referrer ON redemptions (referrer_id)",
         }},
    };
    return all;
}

int Migrations::Apply(Database& database) {
    int version = 0;
    database.Transact([&](SqlSession& sql) {
        sql.Run("CREATE TABLE IF NOT EXISTS schema_version (version BIGINT NOT NULL)");
        auto rows = sql.Run("SELECT MAX(version) FROM schema_version").rows;
        // MAX over an empty table gives one row holding null, so a new database keeps version 0
        // and runs migration 1. With 1 recorded, migration 1 is skipped.
        if (!rows.empty() && rows[0][0]) version = std::stoi(*rows[0][0]);
    });
    for (const auto& migration : All()) {
        if (migration.version <= version) continue;
        database.Transact([&](SqlSession& sql) {
            for (const auto& statement : migration.statements) sql.Run(statement);
            // Adds a row rather than updating one, which is why the version is read with MAX.
            sql.Run("INSERT INTO schema_version (version) VALUES (?)",
                    {static_cast<std::int64_t>(migration.version)});
        });
        version = migration.version;
    }
    return version;
}

}  // namespace tilefall::server
