#pragma once
// An answer other than success: the HTTP status, the error's name and a message for people.
// The server answers it as {"error": name, "message": message}.
#include <stdexcept>
#include <string>

namespace tilefall::server {

class ApiError : public std::runtime_error {
  public:
    ApiError(int status, std::string name, const std::string& message)
        : std::runtime_error(message), status_(status), name_(std::move(name)) {}
    int status() const { return status_; }
    const std::string& name() const { return name_; }

    static ApiError BadRequest(const std::string& message) { return {400, "BadRequest", message}; }

  private:
    int status_;
    std::string name_;
};

}  // namespace tilefall::server
