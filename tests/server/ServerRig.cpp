/*
 * Runs a backend server inside the test process and talks to it over HTTP on the loopback address.
 * The constructor chooses the storage, installs the shared clock and launches; each launch opens
 * the database, applies the test's wrapper if there is one, and hands the result to a new server
 * whose port the requests then use. Every answer, even a failed connection, comes back as a Reply.
 * The server must be gone before its storage is removed or opened again.
 */
#include "tests/server/ServerRig.h"

#include "server/PostgresDatabase.h"
#include "server/SecureRandom.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>

namespace tilefall::test {

namespace {

// A variable that is set but empty counts as not set.
const char* PostgresUrl() {
    const char* url = std::getenv("TILEFALL_TEST_POSTGRES");
    return url && *url ? url : nullptr;
}

void OnPostgres(const std::string& statement) {
    server::PostgresDatabase admin(PostgresUrl(), 1);
    admin.Transact([&](server::SqlSession& sql) { sql.Run(statement); });
}

Reply Read(const httplib::Result& result) {
    Reply reply;
    if (!result) {
        reply.body = {{"error", "NoAnswer"}, {"message", httplib::to_string(result.error())}};
        return reply;
    }
    reply.status = result->status;
    // Parsing without exceptions turns a body that is not JSON into a discarded value, for which
    // error() answers an empty string.
    reply.body = nlohmann::json::parse(result->body, nullptr, false);
    return reply;
}

httplib::Headers Bearer(const std::string& ticket) {
    if (ticket.empty()) return {};
    return {{"Authorization", "Bearer " + ticket}};
}

}  // namespace

std::vector<std::string> ServerRig::Engines() {
    std::vector<std::string> engines = {"sqlite"};
    if (PostgresUrl()) engines.push_back("postgresql");
    return engines;
}

server::BackendOptions ServerRig::Unlimited() {
    server::BackendOptions options;
    options.accountRequestsPerMinute = 0;
    options.addressRequestsPerMinute = 0;
    options.threads = 24;
    return options;
}

ServerRig::ServerRig(std::string engine, server::BackendOptions options, Wrap wrap)
    : engine_(std::move(engine)),
      options_(std::move(options)),
      wrap_(std::move(wrap)),
      clock_(std::make_shared<std::atomic<std::int64_t>>(1'800'000'000)) {
    if (engine_ == "postgresql") {
        // The identifier is made here of hexadecimal digits only.
        schema_ = "test_" + server::SecureRandom::Hex(8);
        OnPostgres("CREATE SCHEMA " + schema_);
        // The search path travels in the connection string, so connections opened from it work in
        // the new schema. It is joined with "&" when the address already has a query, otherwise
        // with "?".
        std::string url = PostgresUrl();
        target_ =
            url + (url.find('?') == std::string::npos ? "?" : "&") + "options=-csearch_path%3D" + schema_;
    } else {
        target_ = (dir_.path() / "server.sqlite").string();
    }
    // The lambda holds its own share of the clock, so the server sees each Advance at once.
    options_.clock = [clock = clock_] { return clock->load(); };
    Launch();
}

ServerRig::~ServerRig() {
    // Stopping the server first releases its database before the schema is dropped.
    server_.reset();
    if (!schema_.empty()) OnPostgres("DROP SCHEMA " + schema_ + " CASCADE");
}

void ServerRig::Launch() {
    auto database = server::Database::Open(target_, 8);
    if (wrap_) database = wrap_(std::move(database));
    server_ = std::make_unique<server::BackendServer>(options_, std::move(database));
    port_ = server_->Start();
}

void ServerRig::Restart() {
    server_.reset();
    Launch();
}

Reply ServerRig::Post(const std::string& path, const nlohmann::json& body, const std::string& ticket) const {
    // A client per request lets many test threads call at once without sharing a connection.
    httplib::Client client("127.0.0.1", port_);
    return Read(client.Post(path.c_str(), Bearer(ticket), body.dump(), "application/json"));
}

Reply ServerRig::Get(const std::string& path, const std::string& ticket) const {
    httplib::Client client("127.0.0.1", port_);
    return Read(client.Get(path.c_str(), Bearer(ticket)));
}

std::string ServerRig::LogIn(const std::string& deviceId) const {
    auto reply = Post("/v1/login", {{"deviceId", deviceId}, {"os", "Linux"}, {"model", "desktop"}});
    EXPECT_EQ(reply.status, 200) << reply.body.dump();
    return reply.body.value("ticket", "");
}

std::string ServerRig::CodeOf(const std::string& ticket) const {
    auto reply = Post("/v1/referral-code", nlohmann::json::object(), ticket);
    EXPECT_EQ(reply.status, 200) << reply.body.dump();
    return reply.body.value("code", "");
}

}  // namespace tilefall::test
