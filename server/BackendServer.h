#pragma once
// tilefall-server's HTTP service: login tickets, generic ids, level numbers, referral codes and
// the "CN" balance, as JSON over HTTP (the contract shared with the game's backend client).
//
// Starting one in-process (tests, benchmarks):
//     BackendOptions options;                       // port 0: a free port
//     options.addressRequestsPerMinute = 0;         // no rate limits
//     options.accountRequestsPerMinute = 0;
//     BackendServer server(options, Database::Open(dir / "server.db", 4));
//     int port = server.Start();                    // migrated, bound and serving on a thread
//     ... httplib::Client client("127.0.0.1", port); ...
//     server.Stop();                                // also done by the destructor
#include "server/AccountStore.h"
#include "server/BackendOptions.h"
#include "server/Database.h"
#include "server/RateLimiter.h"
#include "server/RequestBody.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace tilefall::server {

class BackendServer {
  public:
    BackendServer(BackendOptions options, std::unique_ptr<Database> database);
    ~BackendServer();
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;

    // Applies the migrations, binds host:port and serves on a thread; answers the bound port.
    // Throws when the database or the port cannot be had.
    int Start();
    void Stop();
    int port() const { return port_; }
    Database& database() { return *database_; }

  private:
    struct Call {
        const httplib::Request& http;
        RequestBody body;
        std::string playerId;
    };
    using Handler = std::function<nlohmann::json(Call&)>;

    void Route();
    void Serve(const httplib::Request& request, httplib::Response& response, bool signedIn,
               const Handler& handler);
    std::string Authorize(const httplib::Request& request);

    nlohmann::json LogIn(Call& call);
    nlohmann::json ReferralCode(Call& call);
    nlohmann::json Link(Call& call);
    nlohmann::json Lookup(Call& call);
    nlohmann::json SetLevelNumbers(Call& call);
    nlohmann::json GetLevelNumbers(Call& call);
    nlohmann::json RedeemReferral(Call& call);
    nlohmann::json Currency(Call& call);
    nlohmann::json CollectReferralReward(Call& call);

    BackendOptions options_;
    std::unique_ptr<Database> database_;
    AccountStore store_;
    RateLimiter addressLimiter_;
    RateLimiter accountLimiter_;
    httplib::Server http_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace tilefall::server
