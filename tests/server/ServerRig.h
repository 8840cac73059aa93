#pragma once
// A tilefall-server started in-process on a free port, on SQLite in a temporary folder or, when
// TILEFALL_TEST_POSTGRES names a database, on PostgreSQL in a schema of its own (dropped at the
// end). Its clock is the rig's and starts at a fixed second; rate limits are off unless a test
// sets them.
#include "server/BackendServer.h"
#include "tests/support/TempDir.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tilefall::test {

struct Reply {
    int status = 0;
    nlohmann::json body;
    std::string error() const { return body.is_object() ? body.value("error", "") : ""; }
};

class ServerRig {
  public:
    using Wrap = std::function<std::unique_ptr<server::Database>(std::unique_ptr<server::Database>)>;

    explicit ServerRig(std::string engine, server::BackendOptions options = Unlimited(), Wrap wrap = {});
    ~ServerRig();
    ServerRig(const ServerRig&) = delete;
    ServerRig& operator=(const ServerRig&) = delete;

    // "sqlite", and "postgresql" when TILEFALL_TEST_POSTGRES is set.
    static std::vector<std::string> Engines();
    static server::BackendOptions Unlimited();

    Reply Post(const std::string& path, const nlohmann::json& body, const std::string& ticket = "") const;
    Reply Get(const std::string& path, const std::string& ticket = "") const;
    // Logs the device in and answers its ticket (fails the test when the login fails).
    std::string LogIn(const std::string& deviceId) const;
    // The referral code of the ticket's account.
    std::string CodeOf(const std::string& ticket) const;

    // Stops the server and starts a new one on the same database.
    void Restart();
    void Advance(std::int64_t seconds) { *clock_ += seconds; }
    int port() const { return port_; }
    server::Database& database() { return server_->database(); }

  private:
    void Launch();

    std::string engine_;
    server::BackendOptions options_;
    Wrap wrap_;
    TempDir dir_;
    std::string target_;
    std::string schema_;
    std::shared_ptr<std::atomic<std::int64_t>> clock_;
    std::unique_ptr<server::BackendServer> server_;
    int port_ = 0;
};

}  // namespace tilefall::test
