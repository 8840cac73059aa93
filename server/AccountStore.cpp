/*
 * Keeps accounts, login tickets, linked ids, levels, redemptions and balances in SQL tables, with
 * the rules enforced inside the statements and transactions. The small helpers at the top run one
 * query on a session that is already open, so several of them can share one transaction; the
 * public methods open the transaction and copy the result out through captured variables. Races
 * between requests are settled by inserts that do nothing on conflict and by guarded updates, and
 * the count of changed rows tells who won. Accounts, ids and balances meet in Redeem, which finds
 * the referrer by linked id, compares account numbers and credits a balance.
 */
#include "server/AccountStore.h"

#include "server/SecureRandom.h"
#include "server/SqlError.h"

namespace tilefall::server {

namespace {

// No row and a NULL in the first column both come back as nullopt, so callers can't tell them
// apart.
std::optional<std::string> FirstValue(const SqlRows& result) {
    if (result.rows.empty() || result.rows[0].empty()) return std::nullopt;
    return result.rows[0][0];
}

std::optional<std::string> LinkedIn(SqlSession& sql, const std::string& playerId,
                                    const std::string& service) {
    return FirstValue(
        sql.Run("SELECT id FROM generic_ids WHERE player_id = ? AND service = ?", {playerId, service}));
}

std::optional<std::string> OwnerIn(SqlSession& sql, const std::string& service, const std::string& id) {
    return FirstValue(
        sql.Run("SELECT player_id FROM generic_ids WHERE service = ? AND id = ?", {service, id}));
}

std::map<std::string, std::int64_t> LevelsIn(SqlSession& sql, const std::string& playerId) {
    std::map<std::string, std::int64_t> levels;
    for (const auto& row :
         sql.Run("SELECT language, level FROM level_numbers WHERE player_id = ?", {playerId}).rows) {
        // Cells arrive as optional text, hence the conversion; a NULL level would count as 0.
        levels[row[0].value_or("")] = std::stoll(row[1].value_or("0"));
    }
    return levels;
}

// The code the account redeemed, if it has.
std::optional<std::string> RedeemedCodeIn(SqlSession& sql, const std::string& playerId) {
    return FirstValue(sql.Run("SELECT code FROM redemptions WHERE redeemer_id = ?", {playerId}));
}

// The account's place in the order of creation. A missing account throws rather than yielding a
// number, since any default would decide the comparison in Redeem wrongly.
std::int64_t AccountSeq(SqlSession& sql, const std::string& playerId) {
    auto seq = FirstValue(sql.Run("SELECT seq FROM accounts WHERE player_id = ?", {playerId}));
    if (!seq) throw SqlError("no account " + playerId);
    return std::stoll(*seq);
}

}  // namespace

AccountStore::AccountStore(Database& database, std::function<std::int64_t()> now)
    : database_(database), now_(std::move(now)) {}

// The caller passes only the hash of the ticket, so the ticket itself never reaches the tables.
// The time is read once, so the clean-up and the new expiry use the same moment.
AccountStore::Login AccountStore::LogIn(const std::string& deviceId, const std::string& os,
                                        const std::string& model, const std::string& ticketHash,
                                        std::int64_t lifetime) {
    Login login;
    const std::int64_t now = now_();
    database_.Transact([&](SqlSession& sql) {
        // Clears what an earlier run of this body may have left, should the transaction be run
        // again.
        login = {};
        auto existing = FirstValue(sql.Run("SELECT player_id FROM accounts WHERE device_id = ?", {deviceId}));
        if (!existing) {
            // The number is taken before the insert is known to succeed, so a login that loses the
            // race leaves a gap. That does no harm: Redeem compares numbers only for order.
            auto seq = FirstValue(
                sql.Run("UPDATE counters SET value = value + 1 WHERE name = 'accounts' RETURNING value"));
            std::string playerId = SecureRandom::Hex(8);
            // A concurrent first login of the same device wins; this one then takes its account.
            login.created = sql.Run(
                                   "INSERT INTO accounts (player_id, device_id, seq, created_at, os, model) "
                                   "VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (device_id) DO NOTHING",
                                   {playerId, deviceId, std::stoll(seq.value_or("0")), now, os, model})
                                .changed == 1;
            existing =
                login.created
                    ? playerId
                    : FirstValue(sql.Run("SELECT player_id FROM accounts WHERE device_id = ?", {deviceId}));
            if (!existing) throw SqlError("the account of a device vanished during its login");
        } else {
            // A known device keeps its account and number; only its description is brought up to
            // date.
            sql.Run("UPDATE accounts SET os = ?, model = ? WHERE player_id = ?", {os, model, *existing});
        }
        login.playerId = *existing;
        // Only this account's expired tickets go; its others stay valid, so a new login does not
        // end earlier ones. With now 1000 and a lifetime of 86400 the new ticket expires at 87400:
        // it works at 87399 and no longer at 87400, the same boundary as in PlayerForTicket.
        sql.Run("DELETE FROM tickets WHERE player_id = ? AND expires_at <= ?", {login.playerId, now});
        sql.Run("INSERT INTO tickets (ticket_hash, player_id, expires_at) VALUES (?, ?, ?)",
                {ticketHash, login.playerId, now + lifetime});
    });
    return login;
}

std::optional<std::string> AccountStore::PlayerForTicket(const std::string& ticketHash) {
    std::optional<std::string> player;
    const std::int64_t now = now_();
    database_.Transact([&](SqlSession& sql) {
        player = FirstValue(sql.Run("SELECT player_id FROM tickets WHERE ticket_hash = ? AND expires_at > ?",
                                    {ticketHash, now}));
    });
    return player;
}

std::optional<std::string> AccountStore::LinkedId(const std::string& playerId, const std::string& service) {
    std::optional<std::string> id;
    database_.Transact([&](SqlSession& sql) { id = LinkedIn(sql, playerId, service); });
    return id;
}

// Tries the insert first and asks why only when nothing was inserted, so two requests can't both
// pass a check and then both write. Linking the same id to the same account again is Linked, which
// makes a repeated request harmless.
AccountStore::LinkOutcome AccountStore::Link(const std::string& playerId, const std::string& service,
                                             const std::string& id) {
    LinkOutcome outcome = LinkOutcome::Linked;
    database_.Transact([&](SqlSession& sql) {
        auto inserted = sql.Run(
            "INSERT INTO generic_ids (service, id, player_id) VALUES (?, ?, ?) "
            "ON CONFLICT DO NOTHING",
            {service, id, playerId});
        if (inserted.changed == 1) {
            outcome = LinkOutcome::Linked;
            return;
        }
        auto owner = OwnerIn(sql, service, id);
        if (owner && *owner == playerId) {
            outcome = LinkOutcome::Linked;
        } else if (owner) {
            outcome = LinkOutcome::Taken;
        } else {
            // The insert met a conflict although nobody owns this id, so the conflict is with
            // another id the account already has for the service.
            outcome = LinkOutcome::AlreadyLinked;
        }
    });
    return outcome;
}

std::optional<std::string> AccountStore::FindPlayer(const std::string& service, const std::string& id) {
    std::optional<std::string> player;
    database_.Transact([&](SqlSession& sql) { player = OwnerIn(sql, service, id); });
    return player;
}

// Unlike its neighbours this runs several transactions, up to two per attempt. Reading the link at
// the start of each attempt covers a concurrent request of the same account: Link then answers
// AlreadyLinked, and the next round returns the id the other request stored. After Taken, the next
// round tries a fresh candidate.
std::string AccountStore::IssueId(const std::string& playerId, const std::string& service,
                                  const std::function<std::string()>& make) {
    for (int attempt = 0; attempt < 32; ++attempt) {
        if (auto id = LinkedId(playerId, service)) return *id;
        std::string candidate = make();
        if (Link(playerId, service, candidate) == LinkOutcome::Linked) return candidate;
    }
    throw SqlError("no free " + service + " id after 32 attempts");
}

std::map<std::string, std::int64_t> AccountStore::RaiseLevel(const std::string& playerId,
                                                             const std::string& language,
                                                             std::int64_t level) {
    std::map<std::string, std::int64_t> levels;
    database_.Transact([&](SqlSession& sql) {
        // One statement inserts or raises, so concurrent calls can't lower a level: with 12
        // stored, 9 leaves 12 and 15 makes it 15. The levels are read back in the same transaction
        // and so include this write.
        sql.Run(
            "INSERT INTO level_numbers (player_id, language, level) VALUES (?, ?, ?) "
            "ON CONFLICT (player_id, language) DO UPDATE SET level = CASE WHEN excluded.level > "
            "level_numbers.level THEN excluded.level ELSE level_numbers.level END",
            {playerId, language, level});
        levels = LevelsIn(sql, playerId);
    });
    return levels;
}

std::map<std::string, std::int64_t> AccountStore::Levels(const std::string& playerId) {
    std::map<std::string, std::int64_t> levels;
    database_.Transact([&](SqlSession& sql) { levels = LevelsIn(sql, playerId); });
    return levels;
}

// The checks run from the code to the account, and the first that fails decides the answer. An
// earlier redemption is looked at before eligibility, so a repeated request gets Repeated. Each
// path sets the outcome itself, so nothing stale survives if the body runs again.
AccountStore::RedeemOutcome AccountStore::Redeem(const std::string& playerId, const std::string& code,
                                                 const std::string& service, std::int64_t referrerReward) {
    RedeemOutcome outcome = RedeemOutcome::Redeemed;
    const std::int64_t now = now_();
    database_.Transact([&](SqlSession& sql) {
        auto referrer = OwnerIn(sql, service, code);
        if (!referrer) {
            outcome = RedeemOutcome::UserNotFound;
            return;
        }
        if (*referrer == playerId) {
            outcome = RedeemOutcome::SameAsMyCode;
            return;
        }
        if (auto earlier = RedeemedCodeIn(sql, playerId)) {
            outcome = *earlier == code ? RedeemOutcome::Repeated : RedeemOutcome::AlreadyRedeemed;
            return;
        }
        // Only a later account may redeem: number 7 may use the code of number 4, but 4 may not
        // use the code of 7. Two accounts therefore can't redeem each other's codes.
        if (AccountSeq(sql, playerId) <= AccountSeq(sql, *referrer)) {
            outcome = RedeemOutcome::NotEligible;
            return;
        }
        // The key on the redeeming account settles a race between two of its requests: the later
        // insert waits for the earlier transaction and then changes nothing.
        auto recorded = sql.Run(
            "INSERT INTO redemptions (redeemer_id, referrer_id, code, redeemed_at) "
            "VALUES (?, ?, ?, ?) ON CONFLICT DO NOTHING",
            {playerId, *referrer, code, now});
        // Another request recorded its redemption first. Its code is read back to tell a repeat of
        // this code from a different one.
        if (recorded.changed != 1) {
            auto earlier = RedeemedCodeIn(sql, playerId);
            outcome = earlier == code ? RedeemOutcome::Repeated : RedeemOutcome::AlreadyRedeemed;
            return;
        }
        // Reached only after this transaction inserted the redemption, so a redeeming account
        // brings its referrer one credit at most. The first credit creates the balance row and
        // later ones add to it.
        sql.Run(
            "INSERT INTO balances (player_id, currency, amount) VALUES (?, 'CN', ?) "
            "ON CONFLICT (player_id, currency) DO UPDATE SET amount = balances.amount + excluded.amount",
            {*referrer, referrerReward});
        outcome = RedeemOutcome::Redeemed;
    });
    return outcome;
}

std::int64_t AccountStore::Balance(const std::string& playerId, const std::string& currency) {
    std::int64_t amount = 0;
    database_.Transact([&](SqlSession& sql) {
        auto held = FirstValue(sql.Run("SELECT amount FROM balances WHERE player_id = ? AND currency = ?",
                                       {playerId, currency}));
        // An account that was never credited has no row and counts as 0.
        amount = held ? std::stoll(*held) : 0;
    });
    return amount;
}

std::int64_t AccountStore::Collect(const std::string& playerId, const std::string& currency) {
    std::int64_t collected = 0;
    database_.Transact([&](SqlSession& sql) {
        collected = 0;
        // Takes away exactly what was read; when a concurrent collection got there first the
        // guard changes nothing and the balance is read again.
        for (int attempt = 0; attempt < 8; ++attempt) {
            auto held = FirstValue(sql.Run("SELECT amount FROM balances WHERE player_id = ? AND currency = ?",
                                           {playerId, currency}));
            std::int64_t amount = held ? std::stoll(*held) : 0;
            // Nothing to take is a normal result: collected is still 0 and no row is touched.
            if (amount <= 0) return;
            // Subtracts the amount read instead of setting 0, so a credit that lands between the
            // two statements is kept: 100 read, 50 added, 100 taken, 50 left for the next
            // collection.
            if (sql.Run("UPDATE balances SET amount = amount - ? WHERE player_id = ? AND currency = ? "
                        "AND amount >= ?",
                        {amount, playerId, currency, amount})
                    .changed == 1) {
                collected = amount;
                return;
            }
        }
        // None of the eight updates matched, so nothing was taken from the balance.
        throw SqlError("the balance kept changing while it was collected");
    });
    return collected;
}

}  // namespace tilefall::server
