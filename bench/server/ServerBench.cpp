// tilefall-server under load: requests per second and latency (p50, p99) of login,
// SetLevelNumbers and RedeemReferral with 64 concurrent clients (one keep-alive connection each),
// on SQLite and, given a PostgreSQL address (--postgres or TILEFALL_TEST_POSTGRES), on PostgreSQL.
// Not part of the test run: scripts/bench-server builds and runs it.
#include "server/BackendServer.h"

#include <httplib.h>
#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <thread>

namespace {

using namespace tilefall::server;
using Clock = std::chrono::steady_clock;
using nlohmann::json;

struct Settings {
    int clients = 64;
    int requests = 100;  // per client and call
    std::string postgres;
};

// Logs a device in and returns its ticket for the Bearer header. Throws on failure, so preparation
// does not go on with an empty ticket.
std::string Ticket(httplib::Client& client, const std::string& device) {
    auto result = client.Post("/v1/login", json({{"deviceId", device}}).dump(), "application/json");
    if (!result || result->status != 200) throw std::runtime_error("login failed while preparing");
    return json::parse(result->body)["ticket"];
}

httplib::Headers Bearer(const std::string& ticket) {
    return {{"Authorization", "Bearer " + ticket}};
}

// One client's request number `i`; answers whether it succeeded.
using Request = std::function<bool(httplib::Client&, int client, int i)>;

// Runs the same request from one thread per client and prints a single result line. The request
// callable is shared by all the threads, so it must be safe to call at the same time; client and i
// tell it which prepared data to use.
void Measure(const std::string& engine, const std::string& name, int port, const Settings& settings,
             const Request& request) {
    std::vector<std::vector<double>> latencies(static_cast<std::size_t>(settings.clients));
    std::atomic<int> errors = 0;
    std::atomic<int> ready = 0;
    auto start = Clock::now();
    std::atomic<long long> startTicks = 0;
    std::vector<std::thread> threads;
    for (int c = 0; c < settings.clients; ++c) {
        threads.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", port);
            client.set_keep_alive(true);
            // Each thread writes only to its own row, and the outer vector is sized before the
            // threads start, so no lock is needed.
            auto& mine = latencies[static_cast<std::size_t>(c)];
            mine.reserve(static_cast<std::size_t>(settings.requests));
            // A starting gate: threads spin until all have arrived, and the last one stamps the
            // start, which keeps thread creation out of the throughput. Connecting is not kept
            // out, as a client connects on its first request.
            if (++ready == settings.clients) startTicks = Clock::now().time_since_epoch().count();
            while (ready.load() < settings.clients) std::this_thread::yield();
            for (int i = 0; i < settings.requests; ++i) {
                // The timed span covers the whole callable, including building the JSON body.
                // Failed requests keep their latency in the samples and are also counted as
                // errors.
                auto before = Clock::now();
                if (!request(client, c, i)) ++errors;
                mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - before).count());
            }
        });
    }
    for (auto& thread : threads) thread.join();
    // The stamp was stored in the clock's own ticks, so it converts back without loss. The end is
    // taken after the joins, so the slowest client sets the duration.
    start = Clock::time_point(Clock::duration(startTicks.load()));
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::vector<double> all;
    for (auto& one : latencies) all.insert(all.end(), one.begin(), one.end());
    std::sort(all.begin(), all.end());
    // Picks from the sorted samples by position: of 6400, p50 is index 3200 and p99 index 6336.
    // The cap keeps q near 1 inside the vector.
    auto at = [&](double q) {
        return all[std::min(all.size() - 1, static_cast<std::size_t>(q * all.size()))];
    };
    std::printf(
        "%-10s %-16s clients %3d  requests %6zu  %8.0f req/s  p50 %7.2f ms  p99 %7.2f ms  errors %d\n",
        engine.c_str(), name.c_str(), settings.clients, all.size(), all.size() / seconds, at(0.50), at(0.99),
        errors.load());
    std::fflush(stdout);
}

// Starts a server on the given database and measures the three calls in turn. Logins needed by the
// later two are made between the measurements, so their cost stays out of the figures.
void Run(const std::string& engine, const std::string& target, const Settings& settings) {
    BackendOptions options;
    options.accountRequestsPerMinute = 0;
    options.addressRequestsPerMinute = 0;
    // Eight threads more than there are clients, 72 by default, since the setup client connects as
    // well as the load clients.
    options.threads = settings.clients + 8;
    BackendServer server(options, Database::Open(target, 16));
    int port = server.Start();
    const int n = settings.requests;

    // Client and request number form the device id, such as login-3-7, so no login in this
    // measurement repeats another.
    Measure(engine, "login", port, settings, [&](httplib::Client& client, int c, int i) {
        auto body =
            json({{"deviceId", "login-" + std::to_string(c) + "-" + std::to_string(i)}, {"os", "Linux"}})
                .dump();
        auto result = client.Post("/v1/login", body, "application/json");
        return result && result->status == 200;
    });

    // Used only from this thread, between measurements.
    httplib::Client setup("127.0.0.1", port);
    std::vector<std::string> players;
    for (int c = 0; c < settings.clients; ++c)
        players.push_back(Ticket(setup, "levels-" + std::to_string(c)));
    // Each client keeps one player and raises its level from 1 to n. The language alternates: i =
    // 0 sends level 1 in Persian, i = 1 level 2 in English.
    Measure(engine, "SetLevelNumbers", port, settings, [&](httplib::Client& client, int c, int i) {
        auto body = json({{"levelNumber", i + 1}, {"Language", i % 2 ? "English" : "Persian"}}).dump();
        auto result = client.Post("/v1/function/SetLevelNumbers",
                                  Bearer(players[static_cast<std::size_t>(c)]), body, "application/json");
        return result && result->status == 200;
    });

    // Every redemption comes from an account of its own, made after the referrer's.
    std::string referrer = Ticket(setup, "referrer-device");
    auto codeReply = setup.Post("/v1/referral-code", Bearer(referrer), "{}", "application/json");
    std::string code = json::parse(codeReply->body)["code"];
    // One ticket for each redemption, found by client and request number. The rows exist before
    // the makers start, and each maker appends only to its own.
    std::vector<std::vector<std::string>> newcomers(static_cast<std::size_t>(settings.clients));
    {
        // The default settings need 6400 logins, so they are spread over one thread per client.
        // The join must come before the measurement reads the tickets.
        std::vector<std::thread> makers;
        for (int c = 0; c < settings.clients; ++c) {
            makers.emplace_back([&, c] {
                httplib::Client client("127.0.0.1", port);
                client.set_keep_alive(true);
                for (int i = 0; i < n; ++i) {
                    newcomers[static_cast<std::size_t>(c)].push_back(
                        Ticket(client, "redeem-" + std::to_string(c) + "-" + std::to_string(i)));
                }
            });
        }
        for (auto& maker : makers) maker.join();
    }
    Measure(engine, "RedeemReferral", port, settings, [&](httplib::Client& client, int c, int i) {
        auto result = client.Post("/v1/function/RedeemReferral",
                                  Bearer(newcomers[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)]),
                                  json({{"referralCode", code}}).dump(), "application/json");
        return result && result->status == 200;
    });
    // Printed for comparison by eye and not checked: 100 for each redemption, so 100 * 64 * 100 =
    // 640000 by default.
    auto balance = setup.Get("/v1/currency", Bearer(referrer));
    std::printf("%-10s referrer balance %s (expected %d)\n", engine.c_str(), balance->body.c_str(),
                100 * settings.clients * n);
    server.Stop();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"tilefall-server benchmark"};
    Settings settings;
    // The environment gives the default address and --postgres overrides it, because the options
    // are parsed afterwards.
    if (const char* url = std::getenv("TILEFALL_TEST_POSTGRES")) settings.postgres = url;
    app.add_option("--clients", settings.clients, "concurrent clients")->capture_default_str();
    app.add_option("--requests", settings.requests, "requests per client and call")->capture_default_str();
    app.add_option("--postgres", settings.postgres, "PostgreSQL address (empty: SQLite only)");
    CLI11_PARSE(app, argc, argv);
    // Leaves info messages out, so logging neither mixes with the results nor adds to the load.
    spdlog::set_level(spdlog::level::warn);

    // The process id keeps the folders of runs going on at the same time apart.
    auto dir =
        std::filesystem::temp_directory_path() / ("tilefall-server-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // An exception from either run is reported and gives exit code 1. The folder is removed on
    // both ways out.
    try {
        Run("sqlite", (dir / "bench.sqlite").string(), settings);
        if (!settings.postgres.empty()) Run("postgresql", settings.postgres, settings);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "server bench: %s\n", error.what());
        std::filesystem::remove_all(dir);
        return 1;
    }
    std::filesystem::remove_all(dir);
    return 0;
}
