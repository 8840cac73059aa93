/*
 * Turns each cloud operation into a chain of callbacks around one login ticket. A public method
 * builds a call, Authorized gets a ticket through Login and sends it, and the reply is checked
 * before the caller's callback sees a value. Callers that arrive during a login wait in one list
 * and share its result; UploadNow alone skips the chain. Replies are delivered through Pump, so it
 * has to keep running. The manager must outlive its pending calls, because their callbacks hold a
 * plain pointer to it.
 */
#include "services/PlayfabManager.h"

#include <cctype>
#include <optional>

#include "engine/Log.h"
#include "engine/Preferences.h"

namespace tilefall {

namespace {

using Call = platform::BackendClient::Call;
using platform::BackendReply;

// Returns the fallback when the body is no object, or the member is missing or no integer. The
// limit of one billion either way keeps the cast within int: 3000000000 gives the fallback, not a
// wrapped number.
int IntMember(const nlohmann::json& body, const char* name, int fallback) {
    if (!body.is_object()) return fallback;
    auto it = body.find(name);
    if (it == body.end() || !it->is_number_integer()) return fallback;
    const auto value = it->get<long long>();
    if (value < -1000000000LL || value > 1000000000LL) return fallback;
    return static_cast<int>(value);
}

// The numbers arrive as text inside the reply: "levelNumbers" is a string that has to be parsed in
// turn. A failed reply or a member of another type gives nothing.
std::optional<LevelNumbersClass> LevelNumbersOf(const BackendReply& reply) {
    if (!reply.ok()) return std::nullopt;
    auto text = reply.body.find("levelNumbers");
    if (text == reply.body.end() || !text->is_string()) return std::nullopt;
    return LevelNumbersClass::FromJson(text->get<std::string>());
}

// Matches the server's error text against the names of the known errors. A text that fits none of
// them, such as one for a connection failure, is reported as UserNotFound.
ReferralErrors ErrorOf(const BackendReply& reply) {
    static constexpr ReferralErrors kNamed[] = {ReferralErrors::InvalidCode, ReferralErrors::SameAsMyCode,
                                                ReferralErrors::UserNotFound, ReferralErrors::AlreadyRedeemed,
                                                ReferralErrors::NotEligible};
    for (ReferralErrors e : kNamed)
        if (reply.error == ToString(e)) return e;
    if (reply.error == "NotLoggedIn") return ReferralErrors::LoginError;
    return ReferralErrors::UserNotFound;
}

}  // namespace

std::string PlayfabManager::uuid() {
    return engine::Preferences::Current().GetString(kCodeKey);
}

int PlayfabManager::uuid_sent() {
    return engine::Preferences::Current().GetInt(kUuidSentKey, 0);
}

// The detour through unsigned char is needed because toupper is undefined for negative values,
// which a plain char can hold for non-ASCII bytes.
std::string PlayfabManager::UpperCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Lower-case letters fail, so typed text has to pass through UpperCase first: "ab12c" is refused,
// "AB12C" is accepted.
bool PlayfabManager::CodeFormatValid(const std::string& code) {
    if (code.size() != 5 && code.size() != 6) return false;
    for (char c : code)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

void PlayfabManager::Pump() {
    if (backend) backend->DispatchFinished();
}

// With a ticket at hand, or without a backend, the callback runs before this method returns.
// Otherwise it runs later, from the login's reply, so callers must cope with both.
void PlayfabManager::Login(Action success, Action failure) {
    if (loggedIn()) {
        if (success) success();
        return;
    }
    if (!enabled()) {
        if (failure) failure();
        return;
    }
    waiting_.emplace_back(std::move(success), std::move(failure));
    // The caller is already in the list, so a login under way will answer it too and no second
    // request is sent.
    if (loggingIn_) return;
    loggingIn_ = true;
    Call call;
    call.path = "/v1/login";
    // Only the first 128 bytes of the system and model names are sent.
    call.body = {{"deviceId", deviceId}, {"os", os.substr(0, 128)}, {"model", model.substr(0, 128)}};
    backend->Send(std::move(call), [this](const BackendReply& reply) {
        // Reset before the callbacks run, so that one of them can start a new login after a
        // failure.
        loggingIn_ = false;
        auto ticket = reply.ok() ? reply.body.find("ticket") : reply.body.end();
        // A reply counts as a login only with a non-empty ticket, since an empty ticket_ means
        // logged out. A missing player id is tolerated and stored as empty.
        const bool ok = reply.ok() && ticket != reply.body.end() && ticket->is_string() &&
                        !ticket->get<std::string>().empty();
        if (ok) {
            ticket_ = ticket->get<std::string>();
            auto player = reply.body.find("playerId");
            playerId_ = player != reply.body.end() && player->is_string() ? player->get<std::string>() : "";
        } else {
            engine::Log::Error("PlayFab login failed: " +
                               (reply.error.empty() ? "no ticket in the answer" : reply.error));
        }
        // The list is moved out before the loop because a callback may call Login again and append
        // to waiting_, which would invalidate the iteration.
        auto waiting = std::move(waiting_);
        waiting_.clear();
        for (auto& [success, failure] : waiting) {
            if (ok && success) success();
            if (!ok && failure) failure();
        }
    });
}

// The flag `again` marks the second attempt and limits the retries to one. A first 401 leads to a
// new login and a resend; a second 401 goes to `done` like any other reply.
void PlayfabManager::Authorized(Call call, platform::BackendClient::Done done, Action loginFailed,
                                bool again) {
    Login(
        [this, call, done, loginFailed, again]() mutable {
            // The ticket goes into a copy, at the moment of sending. The original call stays
            // without one and can be reused for the retry with the new ticket.
            Call sent = call;
            sent.ticket = ticket_;
            backend->Send(std::move(sent), [this, call, done, loginFailed, again](const BackendReply& reply) {
                if (reply.status == 401 && !again) {
                    // Without this, Login would still see a ticket, succeed at once, and the retry
                    // would carry the same refused ticket.
                    ticket_.clear();
                    Authorized(call, done, loginFailed, true);
                    return;
                }
                if (done) done(reply);
            });
        },
        loginFailed);
}

// `done` runs on every path, including a skipped try, a failed login and an unusable answer, so it
// signals the end and not success.
void PlayfabManager::LinkReferralCode(Action done) {
    if (linkTried_ || !enabled()) {
        if (done) done();
        return;
    }
    // Set before the answer is known: a failed try is not repeated by this manager.
    linkTried_ = true;
    Call call;
    call.path = "/v1/referral-code";
    Authorized(
        std::move(call),
        [done](const BackendReply& reply) {
            auto code = reply.ok() ? reply.body.find("code") : reply.body.end();
            if (reply.ok() && code != reply.body.end() && code->is_string() &&
                CodeFormatValid(code->get<std::string>())) {
                // The code is stored only after its format has been checked; a bad answer leaves
                // the code stored earlier in place.
                engine::Preferences& prefs = engine::Preferences::Current();
                prefs.SetString(kCodeKey, code->get<std::string>());
                if (prefs.GetInt(kUuidSentKey, 0) != 1) engine::Log::Info("uuid uploaded");
                prefs.SetInt(kUuidSentKey, 1);
            } else {
                engine::Log::Error("PlayFab referral code: " +
                                   (reply.error.empty() ? "no code in the answer" : reply.error));
            }
            if (done) done();
        },
        done);
}

// `error` reports a failed reply. When the login itself fails, neither callback runs.
void PlayfabManager::SetLevelNumbers(const std::string& language, int levelNumber, Action success,
                                     Action error) {
    Call call;
    call.path = "/v1/function/SetLevelNumbers";
    call.body = {{"levelNumber", levelNumber}, {"Language", language}};
    Authorized(std::move(call),
               [success, error](const BackendReply& reply) {
                   if (reply.ok()) {
                       if (success) success();
                   } else if (error) {
                       error();
                   }
               },
               {});
}

// Sends with the ticket at hand and has no reply handler, so there is no login beforehand and no
// second attempt after a 401.
void PlayfabManager::UploadNow(const std::string& language, int levelNumber) {
    if (!loggedIn() || !enabled()) return;
    Call call;
    call.path = "/v1/function/SetLevelNumbers";
    call.body = {{"levelNumber", levelNumber}, {"Language", language}};
    call.ticket = ticket_;
    backend->Send(std::move(call), {});
}

// A successful reply without readable level numbers counts as an error too.
void PlayfabManager::GetLevelNumbers(std::function<void(const LevelNumbersClass&)> success, Action error) {
    Call call;
    call.path = "/v1/function/GetLevelNumbers";
    Authorized(std::move(call),
               [success, error](const BackendReply& reply) {
                   if (auto numbers = LevelNumbersOf(reply)) {
                       if (success) success(*numbers);
                   } else if (error) {
                       error();
                   }
               },
               {});
}

// The local checks run in order and the first that fails decides the error, without a call to the
// server: format, own code, then an earlier redemption. The own code is compared only once it is
// known.
void PlayfabManager::sendReferralCode(const std::string& typed, std::function<void(int)> reward,
                                      std::function<void(ReferralErrors)> error) {
    auto fail = [error](ReferralErrors e) {
        if (error) error(e);
    };
    const std::string code = UpperCase(typed);
    if (!CodeFormatValid(code)) return fail(ReferralErrors::InvalidCode);
    if (!uuid().empty() && code == UpperCase(uuid())) return fail(ReferralErrors::SameAsMyCode);
    // One redemption per player: the server refuses a second one too, but it is not asked.
    if (engine::Preferences::Current().GetInt(kUseInviteCodeKey, 0) == 1)
        return fail(ReferralErrors::AlreadyRedeemed);
    Call call;
    call.path = "/v1/function/RedeemReferral";
    call.body = {{"referralCode", code}};
    // Redeeming changes the account, so the call is marked as not repeatable. The single resend in
    // Authorized after a 401 still applies.
    call.repeatable = false;
    Authorized(
        std::move(call),
        [reward, fail](const BackendReply& reply) {
            if (!reply.ok()) return fail(ErrorOf(reply));
            // A missing or unreadable reward counts as 0; then neither callback runs and only the
            // log tells of it.
            const int amount = IntMember(reply.body, "reward", 0);
            if (amount >= 1) {
                if (reward) reward(amount);
            } else {
                engine::Log::Info("PlayFab RedeemReferral: the server gave no reward");
            }
        },
        [fail] { fail(ReferralErrors::LoginError); });
}

void PlayfabManager::ReadBalance(std::function<void(int)> balance, Action error) {
    Call call;
    call.method = "GET";
    call.path = "/v1/currency";
    Authorized(
        std::move(call),
        [balance, error](const BackendReply& reply) {
            // The fallback of -1 tells an unreadable balance from a real 0: 0 is reported as a
            // balance, -1 leads to `error`.
            const int cn = IntMember(reply.body, "CN", -1);
            if (reply.ok() && cn >= 0) {
                if (balance) balance(cn);
            } else if (error) {
                error();
            }
        },
        error);
}

// Works in two steps: the balance is read first, and the collecting call, which changes the
// account, is made only when there is at least 1 to collect.
void PlayfabManager::checkReferralReward(std::function<void(int)> reward) {
    ReadBalance(
        [this, reward](int balance) {
            if (balance < 1) return;
            Call call;
            call.path = "/v1/function/CollectReferralReward";
            call.repeatable = false;
            Authorized(std::move(call),
                       [reward](const BackendReply& reply) {
                           // The amount passed on is the one the collecting call reports, not the
                           // balance read before, which may have changed in between.
                           const int amount = IntMember(reply.body, "amount", 0);
                           if (!reply.ok()) {
                               engine::Log::Error("PlayFab CollectReferralReward: " + reply.error);
                           } else if (amount >= 1 && reward) {
                               reward(amount);
                           }
                       },
                       {});
        },
        [] { engine::Log::Error("PlayFab currency: the balance could not be read"); });
}

}  // namespace tilefall
