// Redemptions under load and under failure: the referrer's "CN" and the redemption record move
// together, once per account.
#include "tests/server/FaultyDatabase.h"
#include "tests/server/ServerRig.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

namespace tilefall::test {
namespace {

using nlohmann::json;

// The parameter is an engine name, so each test below runs once per database engine with a rig of
// its own.
class ReferralRaceTest : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
        if (!ServerRig::Available(GetParam())) GTEST_SKIP() << "TILEFALL_TEST_POSTGRES names no database";
    }
};

TEST_P(ReferralRaceTest, HundredClientsAtOnceCreditOncePerAllowedAccount) {
    ServerRig rig(GetParam());
    // Twenty accounts older than the referrers (not eligible), then forty newer ones, each of
    // which sends two redemptions at once: the first twenty the same code twice (a retry), the
    // others one code of each referrer. A hundred clients.
    std::vector<std::string> older;
    // Nothing advances the rig's clock in this test, so it is the order of the logins that makes
    // these accounts older than the referrers. Moving them below the next two lines would change
    // the expected outcomes.
    for (int i = 0; i < 20; ++i) older.push_back(rig.LogIn("older-device-" + std::to_string(i)));
    const std::string referrer = rig.LogIn("referrer-device");
    const std::string other = rig.LogIn("other-referrer-device");
    const std::string code = rig.CodeOf(referrer), otherCode = rig.CodeOf(other);
    // The two lists run in parallel. Indices 0 to 19 are the older accounts, 20 to 59 are pairs
    // sending the same code, and 60 to 99 are pairs sending different codes; the loops over the
    // replies rely on this layout.
    std::vector<std::string> tickets = older, codes(older.size(), code);
    for (int i = 0; i < 40; ++i) {
        std::string ticket = rig.LogIn("newer-device-" + std::to_string(i));
        tickets.insert(tickets.end(), {ticket, ticket});
        codes.insert(codes.end(), {code, i < 20 ? code : otherCode});
    }
    ASSERT_EQ(tickets.size(), 100u);

    // Sized before the threads start, so each client writes its own element and the vector never
    // moves under them.
    std::vector<Reply> replies(tickets.size());
    std::atomic<int> ready = 0;
    std::vector<std::thread> clients;
    for (std::size_t i = 0; i < tickets.size(); ++i) {
        clients.emplace_back([&, i] {
            // Each client counts itself in and waits for the other ninety-nine, so the requests
            // overlap instead of following the order in which the threads were created.
            ++ready;
            while (ready.load() < static_cast<int>(tickets.size())) std::this_thread::yield();
            replies[i] = rig.Post("/v1/function/RedeemReferral", {{"referralCode", codes[i]}}, tickets[i]);
        });
    }
    for (auto& client : clients) client.join();

    std::map<std::string, int> outcomes;
    for (const auto& reply : replies) {
        outcomes[reply.status == 200 ? "ok" : reply.error()]++;
        // Status 0 means no HTTP answer arrived; the body then carries the client's own error
        // text.
        if (reply.status == 0) ADD_FAILURE() << reply.body.dump();
    }
    // The 60 are both halves of the twenty same-code pairs (40) and one winner from each of the
    // twenty mixed pairs (20). The losers of those mixed pairs make up the 20 AlreadyRedeemed.
    EXPECT_EQ(outcomes,
              (std::map<std::string, int>{{"ok", 60}, {"AlreadyRedeemed", 20}, {"NotEligible", 20}}));
    for (std::size_t i = 20; i < 60; i += 2) {
        EXPECT_EQ(replies[i].status, 200) << "a retry is answered as the first, i=" << i;
        EXPECT_EQ(replies[i].body, replies[i + 1].body) << i;
    }
    for (std::size_t i = 60; i < tickets.size(); i += 2) {
        // Comparing the two booleans for inequality holds only when exactly one request of the
        // pair succeeded, whichever it was.
        EXPECT_NE(replies[i].status == 200, replies[i + 1].status == 200) << "one of the pair pays, i=" << i;
    }
    const int credited = rig.Get("/v1/currency", referrer).body.value("CN", -1);
    const int otherCredited = rig.Get("/v1/currency", other).body.value("CN", -1);
    // Only the sum is fixed, because the twenty mixed pairs go to whichever referrer's request
    // wins. A missing "CN" reads as -1 and spoils the sum.
    EXPECT_EQ(credited + otherCredited, 40 * 100) << "once per account";
    rig.database().Transact([&](server::SqlSession& sql) {
        EXPECT_EQ(sql.Run("SELECT COUNT(*) FROM redemptions").rows[0][0], "40");
        // Ties the rows to the money for one referrer: a balance of 2700 must come with 27
        // redemptions of that code.
        EXPECT_EQ(sql.Run("SELECT COUNT(*) FROM redemptions WHERE code = ?", {code}).rows[0][0],
                  std::to_string(credited / 100));
    });
}

TEST_P(ReferralRaceTest, ConcurrentFirstLoginsOfOneDeviceMakeOneAccount) {
    ServerRig rig(GetParam());
    std::vector<Reply> replies(20);
    std::vector<std::thread> clients;
    for (auto& reply : replies) {
        clients.emplace_back([&rig, &reply] {
            reply = rig.Post("/v1/login", {{"deviceId", "one-new-device"}});
        });
    }
    for (auto& client : clients) client.join();
    std::set<std::string> players;
    int created = 0;
    for (const auto& reply : replies) {
        ASSERT_EQ(reply.status, 200) << reply.body.dump();
        players.insert(reply.body["playerId"].get<std::string>());
        // Every login succeeds, but just one may report that it created the account; the others
        // must find that same player.
        created += reply.body["created"].get<bool>() ? 1 : 0;
    }
    EXPECT_EQ(players.size(), 1u);
    EXPECT_EQ(created, 1);
}

TEST_P(ReferralRaceTest, ConcurrentCollectionsPayTheBalanceOnce) {
    ServerRig rig(GetParam());
    std::string referrer = rig.LogIn("referrer-device");
    std::string code = rig.CodeOf(referrer);
    for (int i = 0; i < 5; ++i) {
        auto ticket = rig.LogIn("newer-device-" + std::to_string(i));
        ASSERT_EQ(rig.Post("/v1/function/RedeemReferral", {{"referralCode", code}}, ticket).status, 200);
    }
    std::atomic<std::int64_t> collected = 0;
    std::vector<std::thread> clients;
    for (int i = 0; i < 16; ++i) {
        clients.emplace_back([&] {
            auto reply = rig.Post("/v1/function/CollectReferralReward", json::object(), referrer);
            EXPECT_EQ(reply.status, 200);
            // A client that comes too late is still answered with 200, and its absent or zero
            // amount adds nothing to the total.
            collected += reply.body.value("amount", 0);
        });
    }
    for (auto& client : clients) client.join();
    // Five redemptions of 100 make 500. More would mean a balance paid twice, less a balance
    // cleared without being paid out.
    EXPECT_EQ(collected.load(), 500);
    EXPECT_EQ(rig.Get("/v1/currency", referrer).body, json({{"CN", 0}}));
}

TEST_P(ReferralRaceTest, ALostConnectionDuringRedemptionLeavesNothingHalfDone) {
    // The flag is shared with the database wrapper, so the fault stays off during the logins and
    // is switched on just before the redemption.
    auto armed = std::make_shared<std::atomic<bool>>(false);
    ServerRig rig(GetParam(), ServerRig::Unlimited(), [armed](std::unique_ptr<server::Database> real) {
        return std::make_unique<FaultyDatabase>(std::move(real), "INSERT INTO balances", armed);
    });
    std::string referrer = rig.LogIn("referrer-device");
    std::string code = rig.CodeOf(referrer);
    std::string newcomer = rig.LogIn("newer-device");

    // The redemption is recorded first; the credit fails: both are rolled back.
    *armed = true;
    auto failed = rig.Post("/v1/function/RedeemReferral", {{"referralCode", code}}, newcomer);
    EXPECT_EQ(failed.status, 500);
    EXPECT_EQ(failed.error(), "Internal");
    EXPECT_EQ(rig.Get("/v1/currency", referrer).body, json({{"CN", 0}}));
    rig.database().Transact([&](server::SqlSession& sql) {
        EXPECT_EQ(sql.Run("SELECT COUNT(*) FROM redemptions").rows[0][0], "0");
    });

    // The player tries again (on PostgreSQL over a connection made anew) and is paid once.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(rig.Get("/v1/currency", newcomer).status, 200);
    // The test does not clear the flag itself, so this success relies on the fault having fired
    // only once.
    EXPECT_EQ(rig.Post("/v1/function/RedeemReferral", {{"referralCode", code}}, newcomer).body,
              json({{"reward", 100}}));
    EXPECT_EQ(rig.Get("/v1/currency", referrer).body, json({{"CN", 100}}));
}

// The engine name becomes the suffix of the test name, which GoogleTest limits to letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Engines, ReferralRaceTest, ::testing::ValuesIn(ServerRig::Engines()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace tilefall::test
