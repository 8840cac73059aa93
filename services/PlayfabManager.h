#pragma once
// The game's side of the cloud profile: logs in with the device id before every call, has the
// server issue the referral code once, keeps the level reached per language in the cloud, redeems
// a friend's code and collects what friends' redemptions earned. Every call goes through the
// backend client, off the frame thread; the callbacks run on the frame thread (Pump, each frame).
// Without a backend every operation fails at once, quietly.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "level/LevelNumbersClass.h"
#include "platform/BackendClient.h"
#include "services/ReferralErrors.h"

namespace tilefall {

class PlayfabManager {
  public:
    static constexpr const char* kUuidSentKey = "uuid_sent";
    static constexpr const char* kCodeKey = "referralCode";
    static constexpr const char* kUseInviteCodeKey = "useInviteCode";
    static constexpr const char* kGenericService = "ReferralCode";

    using Action = std::function<void()>;

    platform::BackendClient* backend = nullptr;
    std::string deviceId;
    std::string os = "Desktop";
    std::string model = "Desktop";

    bool enabled() const { return backend && backend->enabled(); }
    bool loggedIn() const { return !ticket_.empty(); }
    const std::string& playerId() const { return playerId_; }

    // The referral code (the server's, kept once known); empty until then.
    static std::string uuid();
    static int uuid_sent();

    void Login(Action success, Action failure);
    // Has the server issue (or give again) the account's code, once per process.
    void LinkReferralCode(Action done = {});
    void SetLevelNumbers(const std::string& language, int levelNumber, Action success, Action error);
    void GetLevelNumbers(std::function<void(const LevelNumbersClass&)> success, Action error);
    void sendReferralCode(const std::string& code, std::function<void(int)> reward,
                          std::function<void(ReferralErrors)> error);
    // Empties the account's balance of friends' rewards and reports what it held (when above 0).
    void checkReferralReward(std::function<void(int)> reward);
    // The balance alone (read only).
    void ReadBalance(std::function<void(int)> balance, Action error);
    // Sends the level without waiting for an answer, when logged in (the quit's upload).
    void UploadNow(const std::string& language, int levelNumber);

    // Frame thread: runs the callbacks of finished calls.
    void Pump();

    // A code as the player may type it, or nothing when it cannot be one: upper-cased, 5 or 6
    // characters of [A-Z0-9].
    static bool CodeFormatValid(const std::string& code);
    static std::string UpperCase(std::string text);

  private:
    // Logs in when needed, then sends the call with the ticket; a stale ticket is dropped and the
    // call made once more after a new login.
    void Authorized(platform::BackendClient::Call call, platform::BackendClient::Done done,
                    Action loginFailed, bool again = false);

    std::string ticket_;
    std::string playerId_;
    bool loggingIn_ = false;
    bool linkTried_ = false;
    std::vector<std::pair<Action, Action>> waiting_;
};

}  // namespace tilefall
