/*
 * Runs one statement inside a transaction that the caller has already begun. The parameters become
 * texts, the placeholders become numbers, and libpq sends both to the server separately, so values
 * never become part of the SQL. The answer comes back as text cells plus a row count, and a
 * failure becomes an SqlError that says whether running the transaction again may help.
 */
#include "server/PostgresSession.h"

#include "server/SqlError.h"

#include <libpq-fe.h>

#include <memory>

namespace tilefall::server {

namespace {

// Turns "a = ? AND b = ?" into "a = $1 AND b = $2". Quotes are not looked at, so a question mark
// inside an SQL literal would be numbered as well.
std::string Numbered(std::string_view sql) {
    std::string out;
    out.reserve(sql.size() + 8);
    int next = 1;
    for (char c : sql) {
        if (c == '?') {
            out += '$';
            out += std::to_string(next++);
        } else {
            out += c;
        }
    }
    return out;
}

// A null state, as when there is no result at all, counts as not retryable.
bool Retryable(const char* state) {
    std::string_view code = state ? state : "";
    return code == "40001" || code == "40P01";  // serialization failure, deadlock
}

}  // namespace

SqlRows PostgresSession::Run(std::string_view sql, const std::vector<SqlParam>& params) {
    std::vector<std::string> texts;
    texts.reserve(params.size());
    for (const auto& param : params) {
        if (const auto* number = std::get_if<std::int64_t>(&param)) {
            texts.push_back(std::to_string(*number));
        } else {
            texts.push_back(std::get<std::string>(param));
        }
    }
    // The pointers are taken only after texts is complete, and texts must stay unchanged until the
    // call returns, since they point into its strings.
    std::vector<const char*> values;
    values.reserve(texts.size());
    for (const auto& text : texts) values.push_back(text.c_str());
    std::string statement = Numbered(sql);
    // No parameter types are given, so the server infers them from the statement. The final 0 asks
    // for results in text form.
    std::unique_ptr<PGresult, decltype(&PQclear)> result(
        PQexecParams(connection_, statement.c_str(), static_cast<int>(values.size()), nullptr, values.data(),
                     nullptr, nullptr, 0),
        &PQclear);
    auto status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
        const char* state = result ? PQresultErrorField(result.get(), PG_DIAG_SQLSTATE) : nullptr;
        throw SqlError(std::string("postgresql: ") + PQerrorMessage(connection_), Retryable(state));
    }
    SqlRows rows;
    int count = PQntuples(result.get());
    int columns = PQnfields(result.get());
    rows.rows.reserve(static_cast<std::size_t>(count));
    for (int r = 0; r < count; ++r) {
        auto& row = rows.rows.emplace_back();
        for (int c = 0; c < columns; ++c) {
            if (PQgetisnull(result.get(), r, c)) {
                // Keeps SQL null apart from an empty text, which arrives as a cell of length 0.
                row.emplace_back(std::nullopt);
            } else {
                row.emplace_back(std::string(PQgetvalue(result.get(), r, c),
                                             static_cast<std::size_t>(PQgetlength(result.get(), r, c))));
            }
        }
    }
    // Empty for statements that have no row count, such as CREATE TABLE, which then report 0. For
    // a SELECT it is the number of rows returned.
    std::string_view changed = PQcmdTuples(result.get());
    rows.changed = changed.empty() ? 0 : std::stoll(std::string(changed));
    return rows;
}

}  // namespace tilefall::server
