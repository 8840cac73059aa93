#pragma once
// The accounts and everything kept for them, as transactions on a Database: login tickets,
// generic ids (the referral code), level numbers per language, the "CN" balance and referral
// redemptions. Each method is one transaction; `now` gives the time in seconds.
#include "server/Database.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace tilefall::server {

class AccountStore {
  public:
    struct Login {
        std::string playerId;
        bool created = false;
    };
    enum class LinkOutcome { Linked, Taken, AlreadyLinked };
    // Repeated: the account redeemed this very code before (its answer may have been lost); nothing
    // is credited again.
    enum class RedeemOutcome { Redeemed, Repeated, UserNotFound, SameAsMyCode, AlreadyRedeemed, NotEligible };

    AccountStore(Database& database, std::function<std::int64_t()> now);

    // Finds or creates the device's account and stores the ticket's hash for `lifetime` seconds.
    Login LogIn(const std::string& deviceId, const std::string& os, const std::string& model,
                const std::string& ticketHash, std::int64_t lifetime);
    std::optional<std::string> PlayerForTicket(const std::string& ticketHash);

    std::optional<std::string> LinkedId(const std::string& playerId, const std::string& service);
    LinkOutcome Link(const std::string& playerId, const std::string& service, const std::string& id);
    std::optional<std::string> FindPlayer(const std::string& service, const std::string& id);
    // The account's id for `service`; on the first call links one made by `make` (made again
    // while another account has it).
    std::string IssueId(const std::string& playerId, const std::string& service,
                        const std::function<std::string()>& make);

    // Keeps the higher of the stored and the given level; answers every stored language.
    std::map<std::string, std::int64_t> RaiseLevel(const std::string& playerId, const std::string& language,
                                                   std::int64_t level);
    std::map<std::string, std::int64_t> Levels(const std::string& playerId);

    // Records the redemption and credits the referrer's "CN" by `referrerReward`, together or not
    // at all; the same code again from the same account is Repeated, any other code AlreadyRedeemed.
    RedeemOutcome Redeem(const std::string& playerId, const std::string& code, const std::string& service,
                         std::int64_t referrerReward);
    std::int64_t Balance(const std::string& playerId, const std::string& currency);
    // Empties the balance and answers what it held.
    std::int64_t Collect(const std::string& playerId, const std::string& currency);

  private:
    Database& database_;
    std::function<std::int64_t()> now_;
};

}  // namespace tilefall::server
