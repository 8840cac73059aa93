/*
 * Answers the game's backend calls from memory on a local port, so the client can be tested over
 * real HTTP. Every request goes through one handler, which records it, applies the outage and
 * login checks, and then picks the answer by path. The handler runs on the server's threads, so it
 * shares one mutex with the methods through which a test sets and reads levels, balance and calls.
 */
#include "tests/services/FakeBackend.h"

#include <chrono>

namespace tilefall::test {

namespace {

// Handed out by the login and required as a bearer token by every other path.
constexpr const char* kTicket = "ticket-0123456789abcdef";
constexpr const char* kLanguages[] = {"English", "Persian", "Japanese", "Turkish",
                                      "Arabic",  "Spanish", "Russian"};

void Error(httplib::Response& res, int status, const std::string& name) {
    res.status = status;
    res.set_content(nlohmann::json{{"error", name}, {"message", name}}.dump(), "application/json");
}

}  // namespace

FakeBackend::FakeBackend() {
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { Answer(req, res); };
    // One catch-all route for each of the two methods, so unknown paths are recorded too before
    // they get a 404.
    server_.Post(R"(/.*)", handler);
    server_.Get(R"(/.*)", handler);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

FakeBackend::~FakeBackend() {
    // The server has to stop before the join can end, and both come before the members used by the
    // handler go away.
    server_.stop();
    thread_.join();
}

void FakeBackend::SetLevel(const std::string& language, int level) {
    std::lock_guard lock(mutex_);
    levels_[language] = level;
}

int FakeBackend::Level(const std::string& language) {
    std::lock_guard lock(mutex_);
    // A language never set reads as 0, since the map adds the missing entry.
    return levels_[language];
}

void FakeBackend::SetBalance(int cn) {
    std::lock_guard lock(mutex_);
    balance_ = cn;
}

int FakeBackend::Balance() {
    std::lock_guard lock(mutex_);
    return balance_;
}

int FakeBackend::Calls(const std::string& path) {
    std::lock_guard lock(mutex_);
    return static_cast<int>(calls_[path].size());
}

std::vector<nlohmann::json> FakeBackend::Bodies(const std::string& path) {
    std::lock_guard lock(mutex_);
    return calls_[path];
}

void FakeBackend::Answer(const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(mutex_);
    nlohmann::json body =
        req.body.empty() ? nlohmann::json::object() : nlohmann::json::parse(req.body, nullptr, false);
    // Recorded ahead of any refusal, so Calls() also counts requests answered with 503 or 401.
    calls_[req.path].push_back(body);
    if (unavailable) return Error(res, 503, "Internal");
    auto reply = [&](const nlohmann::json& j) { res.set_content(j.dump(), "application/json"); };
    if (req.path == "/v1/login") return reply({{"playerId", "P1"}, {"ticket", kTicket}, {"created", true}});
    if (req.get_header_value("Authorization") != std::string("Bearer ") + kTicket)
        return Error(res, 401, "NotLoggedIn");
    auto record = [&] {
        // The levels travel as a string that itself holds JSON, not as a nested object. The
        // ordered type keeps the languages in the order of the list, with 0 for those never set.
        nlohmann::ordered_json r;
        for (const char* l : kLanguages) r[l] = levels_[l];
        r["idfgdf"] = false;
        return nlohmann::json{{"levelNumbers", r.dump()}};
    };
    if (req.path == "/v1/referral-code") return reply({{"code", code}});
    if (req.path == "/v1/function/GetLevelNumbers") return reply(record());
    if (req.path == "/v1/function/SetLevelNumbers") {
        const std::string language = body.value("Language", "");
        // A stored level never goes down: with 12 held, an upload of 7 leaves 12.
        levels_[language] = std::max(levels_[language], body.value("levelNumber", 0));
        return reply(record());
    }
    if (req.path == "/v1/currency") return reply({{"CN", balance_}});
    if (req.path == "/v1/function/CollectReferralReward") {
        // Read and cleared under the same lock, so a second collection gets 0.
        const int amount = balance_;
        balance_ = 0;
        return reply({{"amount", amount}});
    }
    if (req.path == "/v1/function/RedeemReferral") {
        const std::string c = body.value("referralCode", "");
        // The order decides the error: the own code and unknown codes keep their own answers even
        // after a redemption. The comparison is case-sensitive, and the flag allows one redemption
        // in all, whichever friend's code was used.
        if (c == code) return Error(res, 400, "SameAsMyCode");
        if (std::find(friendCodes.begin(), friendCodes.end(), c) == friendCodes.end())
            return Error(res, 404, "UserNotFound");
        if (redeemed_) return Error(res, 409, "AlreadyRedeemed");
        redeemed_ = true;
        return reply({{"reward", reward}});
    }
    Error(res, 404, "NotFound");
}

}  // namespace tilefall::test
