/*
 * Serves the game's HTTP calls as JSON over an AccountStore. Route, run by the constructor, ties
 * each path to a handler; Start prepares the database, binds the port and runs the accepting loop
 * on its own thread until Stop. Apart from the health check, the calls pass through Serve, which
 * applies the rate limits, parses the body, checks the session ticket where one is needed and
 * turns the handler's JSON or exception into the answer. Handlers therefore only validate fields,
 * call the store and throw ApiError to refuse.
 */
#include "server/BackendServer.h"

#include "server/ApiError.h"
#include "server/Migrations.h"
#include "server/SecureRandom.h"

#include <spdlog/spdlog.h>

#include <sys/socket.h>

#include <array>
#include <chrono>

namespace tilefall::server {

namespace {

// An upper wish only: the system may cap it at its own limit.
constexpr int kListenBacklog = 1024;
constexpr std::string_view kReferralService = "ReferralCode";
constexpr std::string_view kCodeAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
constexpr std::string_view kIdCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::string_view kDeviceCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-";
// Both the languages SetLevelNumbers accepts and the keys of the level record, in this order. The
// error text in SetLevelNumbers spells out the same names and has to change with it.
constexpr std::array<std::string_view, 7> kLanguages = {"English", "Persian", "Japanese", "Turkish",
                                                        "Arabic",  "Spanish", "Russian"};

std::int64_t SystemSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string ErrorName(int status) {
    switch (status) {
        case 400:
            return "BadRequest";
        case 401:
            return "NotLoggedIn";
        case 404:
            return "NotFound";
        case 413:
            return "TooLarge";
        case 429:
            return "RateLimited";
        default:
            // Statuses without a name of their own fall back by class: 503 becomes Internal, 405
            // becomes BadRequest.
            return status >= 500 ? "Internal" : "BadRequest";
    }
}

void Answer(httplib::Response& response, int status, const nlohmann::json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

// `cause` goes to the log only (an internal failure's reason is not the client's business).
void AnswerError(const httplib::Request& request, httplib::Response& response, int status,
                 const std::string& name, const std::string& message, const std::string& cause = {}) {
    Answer(response, status, {{"error", name}, {"message", message}});
    // One line per failed request; the ticket (Authorization) and bodies are never logged.
    spdlog::log(status >= 500 ? spdlog::level::err : spdlog::level::warn,
                "tilefall-server: {} {} from {} failed: {} {}: {}", request.method, request.path,
                request.remote_addr, status, name, cause.empty() ? message : cause);
}

// The level record of the game: every language, absent ones 0, and the marker "idfgdf".
std::string LevelRecord(const std::map<std::string, std::int64_t>& levels) {
    // The ordered type keeps the keys as inserted; plain nlohmann::json would sort them by name.
    nlohmann::ordered_json record;
    for (auto language : kLanguages) {
        auto found = levels.find(std::string(language));
        record[std::string(language)] = found == levels.end() ? 0 : found->second;
    }
    record["idfgdf"] = false;
    // Returns text, so "levelNumbers" in the answers is a string that holds JSON, not a nested
    // object.
    return record.dump();
}

}  // namespace

// store_ holds a reference to the database and takes its clock from options_, so the class must
// declare both members before it. An empty clock means the system time.
BackendServer::BackendServer(BackendOptions options, std::unique_ptr<Database> database)
    : options_(std::move(options)),
      database_(std::move(database)),
      store_(*database_, options_.clock ? options_.clock : SystemSeconds),
      addressLimiter_(options_.addressRequestsPerMinute),
      accountLimiter_(options_.accountRequestsPerMinute) {
    Route();
}

BackendServer::~BackendServer() {
    // A std::thread destroyed while still joinable ends the program, so the loop is stopped and
    // joined first.
    Stop();
}

// Migrations run before the port is bound, so no request meets an old schema. The http_ settings
// also have to come before the bind, because the socket options are applied as the socket is made.
// Returns the real port, which matters when the option is 0, and throws when the port can't be
// bound.
int BackendServer::Start() {
    Migrations::Apply(*database_);
    const int threads = std::max(2, options_.threads);
    // The pool has at least two threads even if the options ask for fewer. httplib takes ownership
    // of the pool it gets here.
    http_.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
    http_.set_payload_max_length(options_.maxBodyBytes);
    // httplib listens with a backlog of 5, which drops connections when many clients arrive at
    // once; the listening socket is noted here and its backlog raised once it is bound.
    int listening = -1;
    http_.set_socket_options([&listening](socket_t sock) {
        // Setting a callback replaces httplib's own, so its defaults are applied by hand.
        httplib::default_socket_options(sock);
        listening = sock;
    });
    // Answers leave in two writes (head, body): without this, Nagle's algorithm holds the second
    // until the client's delayed acknowledgement.
    http_.set_tcp_nodelay(true);
    // Ten seconds each; a stalled client would otherwise hold a pool thread for longer.
    http_.set_read_timeout(10, 0);
    http_.set_write_timeout(10, 0);
    if (options_.port == 0) {
        port_ = http_.bind_to_any_port(options_.host);
    } else {
        port_ = http_.bind_to_port(options_.host, options_.port) ? options_.port : -1;
    }
    // Covers both ways of binding, as each gives -1 on failure.
    if (port_ <= 0) {
        throw std::runtime_error("cannot listen on " + options_.host + ":" + std::to_string(options_.port));
    }
    if (listening >= 0) ::listen(listening, kListenBacklog);
    thread_ = std::thread([this] { http_.listen_after_bind(); });
    // The socket already listens; this waits only for the accepting loop to have begun, so that
    // an early Stop() finds it.
    for (int waited = 0; !http_.is_running() && waited < 5000; ++waited) {
        // The wait is bounded: after 5000 rounds of at least 1 ms Start goes on regardless.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    spdlog::info("tilefall-server: listening on {}:{} ({} database)", options_.host, port_,
                 database_->Engine());
    return port_;
}

// Does nothing before Start or after an earlier Stop, so the destructor may call it in any state.
// The join returns once the accepting loop has ended.
void BackendServer::Stop() {
    if (!thread_.joinable()) return;
    http_.stop();
    thread_.join();
}

void BackendServer::Route() {
    http_.set_error_handler(httplib::Server::HandlerWithResponse(
        [](const httplib::Request& request, httplib::Response& response) {
            // httplib also comes here for error statuses that Serve has already answered. A filled
            // body marks those; without this test their specific message would be replaced and the
            // failure logged twice.
            if (!response.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
            std::string message = response.status == 404   ? "no such call: " + request.path
                                  : response.status == 413 ? "the body is larger than the limit"
                                                           : "the request was refused";
            AnswerError(request, response, response.status, ErrorName(response.status), message);
            return httplib::Server::HandlerResponse::Handled;
        }));
    // Bypasses Serve, so it needs no ticket, counts towards no limit and does not touch the
    // database.
    http_.Get("/health", [](const httplib::Request&, httplib::Response& response) {
        Answer(response, 200, {{"ok", true}});
    });
    // The inner handler outlives this helper, so it copies signedIn and the method pointer instead
    // of referring to them.
    auto post = [this](const char* path, bool signedIn, nlohmann::json (BackendServer::*method)(Call&)) {
        http_.Post(path, [this, signedIn, method](const httplib::Request& request,
                                                  httplib::Response& response) {
            Serve(request, response, signedIn, [this, method](Call& call) { return (this->*method)(call); });
        });
    };
    // The only posted call without a ticket, since it is the one that hands tickets out.
    post("/v1/login", false, &BackendServer::LogIn);
    post("/v1/referral-code", true, &BackendServer::ReferralCode);
    post("/v1/link", true, &BackendServer::Link);
    post("/v1/lookup", true, &BackendServer::Lookup);
    post("/v1/function/SetLevelNumbers", true, &BackendServer::SetLevelNumbers);
    post("/v1/function/GetLevelNumbers", true, &BackendServer::GetLevelNumbers);
    post("/v1/function/RedeemReferral", true, &BackendServer::RedeemReferral);
    post("/v1/function/CollectReferralReward", true, &BackendServer::CollectReferralReward);
    http_.Get("/v1/currency", [this](const httplib::Request& request, httplib::Response& response) {
        Serve(request, response, true, [this](Call& call) { return Currency(call); });
    });
}

// The address limit comes first, before the cost of parsing or a database lookup. The account
// limit can only follow Authorize, which finds out whose ticket it is. For calls without a ticket,
// call.playerId stays empty.
void BackendServer::Serve(const httplib::Request& request, httplib::Response& response, bool signedIn,
                          const Handler& handler) {
    try {
        if (!addressLimiter_.Allow(request.remote_addr)) {
            throw ApiError(429, "RateLimited", "too many requests from this address");
        }
        // A GET is parsed as if its body were empty, whatever the client sent.
        Call call{request, RequestBody::Parse(request.method == "GET" ? std::string() : request.body), {}};
        if (signedIn) {
            call.playerId = Authorize(request);
            if (!accountLimiter_.Allow(call.playerId)) {
                throw ApiError(429, "RateLimited", "too many requests for this account");
            }
        }
        Answer(response, 200, handler(call));
    } catch (const ApiError& error) {
        // ApiError is itself a std::exception, so this handler must stay above the general one, or
        // every refusal would turn into a 500.
        AnswerError(request, response, error.status(), error.name(), error.what());
    } catch (const std::exception& error) {
        AnswerError(request, response, 500, "Internal", "the server could not complete the call",
                    error.what());
    }
}

std::string BackendServer::Authorize(const httplib::Request& request) {
    constexpr std::string_view kBearer = "Bearer ";
    const std::string header = request.get_header_value("Authorization");
    // The second test refuses a prefix with no ticket after it. The limit of 512 counts the whole
    // header, so with the 7 characters of the prefix a ticket may have at most 505.
    if (!header.starts_with(kBearer) || header.size() == kBearer.size() || header.size() > 512) {
        throw ApiError(401, "NotLoggedIn", "no session ticket (Authorization: Bearer)");
    }
    // The store knows tickets only by hash, so the hash here must be made the same way as in
    // LogIn.
    auto player =
        store_.PlayerForTicket(SecureRandom::Sha256Hex(std::string_view(header).substr(kBearer.size())));
    if (!player) throw ApiError(401, "NotLoggedIn", "the session ticket is unknown or has expired");
    return *player;
}

nlohmann::json BackendServer::LogIn(Call& call) {
    std::string deviceId = call.body.Text("deviceId", 8, 128, kDeviceCharacters);
    std::string os = call.body.Text("os", 0, 128, {}, false);
    std::string model = call.body.Text("model", 0, 128, {}, false);
    // Serve applies the account limit only to calls with a ticket, so logins are counted here by
    // device. The prefix keeps these counts apart from those of player ids, which share the
    // limiter and are made of hex digits.
    if (!accountLimiter_.Allow("device:" + deviceId)) {
        throw ApiError(429, "RateLimited", "too many logins for this device");
    }
    std::string ticket = SecureRandom::Token(32);
    auto login =
        store_.LogIn(deviceId, os, model, SecureRandom::Sha256Hex(ticket), options_.ticketLifetimeSeconds);
    // The answer is the one place the plain ticket goes; the store was given its hash.
    return {{"playerId", login.playerId}, {"ticket", ticket}, {"created", login.created}};
}

// Calling again gives the same code, as IssueId makes one only while the account has none. The
// lambda may run several times, once for each candidate.
nlohmann::json BackendServer::ReferralCode(Call& call) {
    std::string code = store_.IssueId(call.playerId, std::string(kReferralService),
                                      [] { return SecureRandom::Code(6, kCodeAlphabet); });
    return {{"code", code}};
}

nlohmann::json BackendServer::Link(Call& call) {
    std::string service = call.body.Text("service", 1, 64);
    if (service != kReferralService) throw ApiError::BadRequest("service: must be \"ReferralCode\"");
    // Wider than the codes made by ReferralCode: five characters are accepted too, and so are I,
    // O, 0 and 1.
    std::string id = call.body.Text("id", 5, 6, kIdCharacters);
    switch (store_.Link(call.playerId, service, id)) {
        case AccountStore::LinkOutcome::Taken:
            throw ApiError(409, "Taken", "id: another account has it");
        case AccountStore::LinkOutcome::AlreadyLinked:
            throw ApiError(409, "AlreadyLinked", "service: this account already has another id for it");
        // Also the result when the account already had this very id, so a repeated request
        // succeeds again.
        case AccountStore::LinkOutcome::Linked:
            break;
    }
    return {{"ok", true}};
}

// Takes 1 to 25 ids and answers them in the order given. An unknown id is no error: its entry has
// a null playerId. Each id is looked up in its own transaction, so the results are not one
// snapshot.
nlohmann::json BackendServer::Lookup(Call& call) {
    auto entries = call.body.Objects("ids", 1, 25);
    nlohmann::json results = nlohmann::json::array();
    for (const auto& entry : entries) {
        std::string service = entry.Text("service", 1, 64);
        std::string id = entry.Text("id", 1, 128);
        auto player = store_.FindPlayer(service, id);
        results.push_back(
            {{"service", service}, {"id", id}, {"playerId", player ? nlohmann::json(*player) : nullptr}});
    }
    return {{"results", results}};
}

nlohmann::json BackendServer::SetLevelNumbers(Call& call) {
    std::int64_t level = call.body.Integer("levelNumber", 1, 1000000);
    std::string language = call.body.Text("Language", 1, 16);
    if (std::find(kLanguages.begin(), kLanguages.end(), language) == kLanguages.end()) {
        throw ApiError::BadRequest(
            "Language: not one of English Persian Japanese Turkish Arabic Spanish Russian");
    }
    // A level below the stored one is not refused; the answer simply shows the higher one,
    // together with the other languages.
    return {{"levelNumbers", LevelRecord(store_.RaiseLevel(call.playerId, language, level))}};
}

nlohmann::json BackendServer::GetLevelNumbers(Call& call) {
    return {{"levelNumbers", LevelRecord(store_.Levels(call.playerId))}};
}

nlohmann::json BackendServer::RedeemReferral(Call& call) {
    // Read with wide bounds and no character set, so that a code such as "AB1" reaches the check
    // below and is refused under the name InvalidCode, which clients can tell from a general
    // BadRequest.
    std::string code = call.body.Text("referralCode", 0, 64, {}, false);
    if (code.size() < 5 || code.size() > 6 || !RequestBody::AllIn(code, kIdCharacters)) {
        throw ApiError(400, "InvalidCode", "referralCode: must be 5..6 characters of A-Z and 0-9");
    }
    using Outcome = AccountStore::RedeemOutcome;
    switch (store_.Redeem(call.playerId, code, std::string(kReferralService), options_.referrerReward)) {
        case Outcome::UserNotFound:
            throw ApiError(404, "UserNotFound", "referralCode: no account has this code");
        case Outcome::SameAsMyCode:
            throw ApiError(409, "SameAsMyCode", "referralCode: this is the account's own code");
        case Outcome::AlreadyRedeemed:
            throw ApiError(409, "AlreadyRedeemed", "referralCode: this account has redeemed a code before");
        case Outcome::NotEligible:
            throw ApiError(409, "NotEligible",
                           "referralCode: only accounts made after the code's owner may redeem it");
        case Outcome::Redeemed:
        case Outcome::Repeated:  // its first answer may never have arrived: the same answer again
            break;
    }
    // The redeeming player's reward is only reported here and no balance of theirs changes; the
    // store credits the referrer alone.
    return {{"reward", options_.inviteReward}};
}

nlohmann::json BackendServer::Currency(Call& call) {
    // Only reads; the amount stays until CollectReferralReward takes it.
    return {{"CN", store_.Balance(call.playerId, "CN")}};
}

nlohmann::json BackendServer::CollectReferralReward(Call& call) {
    // Empties the balance and reports what was in it, so a second call answers 0 until another
    // redemption adds a credit.
    return {{"amount", store_.Collect(call.playerId, "CN")}};
}

}  // namespace tilefall::server
