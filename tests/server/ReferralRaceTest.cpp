// Redemptions under load and under failure: the referrer's "CN" and the redemption record move
// together, once per account.
#include "tests/server/FaultyDatabase.h"
#include "tests/server/ServerRig.h"

#include <gtest/gtest.h>

#include <thread>

namespace tilefall::test {
namespace {

using nlohmann::json;

class ReferralRaceTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ReferralRaceTest, HundredClientsAtOnceCreditOncePerAllowedAccount) {
    ServerRig rig(GetParam());
    // Twenty accounts older than the referrer (not eligible), then forty newer ones, each of
    // which sends two redemptions at once: a hundred clients.
    std::vector<std::string> older;
    for (int i = 0; i < 20; ++i) older.push_back(rig.LogIn("older-device-" + std::to_string(i)));
    std::string referrer = rig.LogIn("referrer-device");
    std::string code = rig.CodeOf(referrer);
    std::vector<std::string> tickets = older;
    for (int i = 0; i < 40; ++i) {
        std::string ticket = rig.LogIn("newer-device-" + std::to_string(i));
        tickets.push_back(ticket);
        tickets.push_back(ticket);
    }
    ASSERT_EQ(tickets.size(), 100u);

    std::vector<Reply> replies(tickets.size());
    std::atomic<int> ready = 0;
    std::vector<std::thread> clients;
    for (std::size_t i = 0; i < tickets.size(); ++i) {
        clients.emplace_back([&, i] {
            ++ready;
            while (ready.load() < static_cast<int>(tickets.size())) std::this_thread::yield();
            replies[i] = rig.Post("/v1/function/RedeemReferral", {{"referralCode", code}}, tickets[i]);
        });
    }
    for (auto& client : clients) client.join();

    std::map<std::string, int> outcomes;
    for (const auto& reply : replies) {
        outcomes[reply.status == 200 ? "ok" : reply.error()]++;
        if (reply.status == 0) ADD_FAILURE() << reply.body.dump();
    }
    EXPECT_EQ(outcomes,
              (std::map<std::string, int>{{"ok", 40}, {"AlreadyRedeemed", 40}, {"NotEligible", 20}}));
    for (std::size_t i = 20; i < tickets.size(); i += 2) {
        EXPECT_NE(replies[i].status == 200, replies[i + 1].status == 200) << "one of the pair pays, i=" << i;
    }
    EXPECT_EQ(rig.Get("/v1/currency", referrer).body, json({{"CN", 40 * 100}}));
    rig.database().Transact([&](server::SqlSession& sql) {
        EXPECT_EQ(sql.Run("SELECT COUNT(*) FROM redemptions").rows[0][0], "40");
    });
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
            collected += reply.body.value("amount", 0);
        });
    }
    for (auto& client : clients) client.join();
    EXPECT_EQ(collected.load(), 500);
    EXPECT_EQ(rig.Get("/v1/currency", referrer).body, json({{"CN", 0}}));
}

TEST_P(ReferralRaceTest, ALostConnectionDuringRedemptionLeavesNothingHalfDone) {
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
    EXPECT_EQ(rig.Post("/v1/function/RedeemReferral", {{"referralCode", code}}, newcomer).body,
              json({{"reward", 100}}));
    EXPECT_EQ(rig.Get("/v1/currency", referrer).body, json({{"CN", 100}}));
}

INSTANTIATE_TEST_SUITE_P(Engines, ReferralRaceTest, ::testing::ValuesIn(ServerRig::Engines()));

}  // namespace
}  // namespace tilefall::test
