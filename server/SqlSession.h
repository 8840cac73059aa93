#pragma once
// One open transaction of a Database. Statements mark each parameter with `?`, in order; the
// engine binds the values as parameters, never as text pasted into the statement.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tilefall::server {

using SqlParam = std::variant<std::int64_t, std::string>;

struct SqlRows {
    // Every value as text (both engines print integers in decimal); a SQL NULL is empty.
    std::vector<std::vector<std::optional<std::string>>> rows;
    // Rows inserted, updated or deleted by the statement.
    std::int64_t changed = 0;
};

class SqlSession {
  public:
    virtual ~SqlSession() = default;
    virtual SqlRows Run(std::string_view sql, const std::vector<SqlParam>& params = {}) = 0;
};

}  // namespace tilefall::server
