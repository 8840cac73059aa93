#pragma once
// A failed database statement. `retryable` marks the failures that running the whole transaction
// again can cure (a deadlock or a serialization conflict between concurrent transactions).
#include <stdexcept>
#include <string>

namespace tilefall::server {

class SqlError : public std::runtime_error {
  public:
    explicit SqlError(const std::string& what, bool retryable = false)
        : std::runtime_error(what), retryable_(retryable) {}
    bool retryable() const { return retryable_; }

  private:
    bool retryable_;
};

}  // namespace tilefall::server
