// The backend's calls over HTTP against a real server on each engine.
#include "tests/server/ServerRig.h"

#include <gtest/gtest.h>

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

namespace tilefall::test {
namespace {

using nlohmann::json;

// Tests share device ids such as device-0001 and count on the rig starting without accounts: the
// first test expects created to be true for that id.
class BackendServerTest : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
        // The skip returns from SetUp before the rig is made, and googletest then leaves out the
        // test body, so no test runs with a null backend.
        if (!ServerRig::Available(GetParam())) GTEST_SKIP() << "TILEFALL_TEST_POSTGRES names no database";
        backend = std::make_unique<ServerRig>(GetParam());
    }
    std::unique_ptr<ServerRig> backend;
};

TEST_P(BackendServerTest, HealthAndLoginMakeOneAccountPerDeviceWithFreshTickets) {
    auto health = backend->Get("/health");
    EXPECT_EQ(health.status, 200);
    EXPECT_EQ(health.body, json({{"ok", true}}));

    auto first = backend->Post("/v1/login", {{"deviceId", "device-0001"}, {"os", "Linux"}, {"model", "pc"}});
    auto second = backend->Post("/v1/login", {{"deviceId", "device-0001"}, {"os", "Linux"}, {"model", "pc"}});
    auto other = backend->Post("/v1/login", {{"deviceId", "device-0002"}});
    ASSERT_EQ(first.status, 200);
    EXPECT_TRUE(first.body["created"].get<bool>());
    EXPECT_FALSE(second.body["created"].get<bool>());
    EXPECT_EQ(first.body["playerId"], second.body["playerId"]);
    EXPECT_NE(first.body["playerId"], other.body["playerId"]);
    std::string ticket = first.body["ticket"];
    // At 6 bits a character, as in base64, 21 characters hold 126 bits and 22 hold 132, so 22 is
    // the shortest length that reaches 128.
    EXPECT_GE(ticket.size(), 22u);  // 128 bits or more
    EXPECT_NE(ticket, second.body["ticket"].get<std::string>());

    // Both tickets of the device stay valid; the server keeps only their hashes.
    EXPECT_EQ(backend->Get("/v1/currency", ticket).status, 200);
    EXPECT_EQ(backend->Get("/v1/currency", second.body["ticket"]).status, 200);
    // No reply shows what is stored, so the table is read directly through the rig's own database.
    backend->database().Transact([&](server::SqlSession& sql) {
        for (const auto& row : sql.Run("SELECT ticket_hash FROM tickets").rows) EXPECT_NE(row[0], ticket);
    });
}

TEST_P(BackendServerTest, CallsWithoutAValidTicketAreNotLoggedIn) {
    std::string ticket = backend->LogIn("device-0001");
    // No ticket, one that was never issued, and a real one with a character added, which a
    // comparison by prefix would let through.
    for (const std::string& bad : {std::string(), std::string("not-a-ticket"), ticket + "x"}) {
        auto reply = backend->Post("/v1/function/GetLevelNumbers", json::object(), bad);
        EXPECT_EQ(reply.status, 401) << bad;
        EXPECT_EQ(reply.error(), "NotLoggedIn");
    }
    EXPECT_EQ(backend->Get("/v1/currency").status, 401);
    // A ticket lasts one day, end excluded: it works at 86399 seconds and is refused at 86400. The
    // call in between succeeds but does not extend it.
    backend->Advance(24 * 60 * 60 - 1);
    EXPECT_EQ(backend->Get("/v1/currency", ticket).status, 200);
    backend->Advance(1);
    EXPECT_EQ(backend->Get("/v1/currency", ticket).error(), "NotLoggedIn");
}

TEST_P(BackendServerTest, EachFailedRequestLogsOneLineWithoutTheTicket) {
    std::string ticket = backend->LogIn("device-0001");
    auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
    // The server logs through this process's default logger, so a sink added here sees its lines.
    // It is added after the login, and pop_back takes off whichever sink is last, so nothing else
    // may add one before then.
    spdlog::default_logger()->sinks().push_back(sink);
    backend->Post("/v1/function/SetLevelNumbers", {{"levelNumber", 3}, {"Language", "French"}}, ticket);
    backend->Get("/v1/currency", ticket + "x");
    // This call succeeds and must log nothing: three requests, two lines.
    backend->Get("/v1/currency", ticket);
    spdlog::default_logger()->sinks().pop_back();

    auto lines = sink->last_formatted();
    // An ASSERT, since the checks below index lines[0] and lines[1].
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(
        lines[0].find("POST /v1/function/SetLevelNumbers from 127.0.0.1 failed: 400 BadRequest: Language:"),
        std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find("GET /v1/currency from 127.0.0.1 failed: 401 NotLoggedIn"), std::string::npos)
        << lines[1];
    // The refused ticket was the real one plus "x", so a line quoting it would contain the real
    // one and fail here too.
    for (const auto& line : lines) EXPECT_EQ(line.find(ticket), std::string::npos) << line;
}

TEST_P(BackendServerTest, InvalidInputIsRefusedNamingTheField) {
    std::string ticket = backend->LogIn("device-0001");
    struct Case {
        std::string path;
        // Kept as raw text, because some cases are cut-off JSON or no object at all.
        std::string body;
        int status;
        std::string error;
        std::string field;
    };
    // 18446744073709551615 is 2^64 - 1, which does not fit a signed 64-bit integer and turns into
    // -1 if it is cast to one. A malformed code gets InvalidCode from RedeemReferral, even when
    // the field is missing, while the link call answers BadRequest for a malformed id.
    const std::vector<Case> cases = {
        {"/v1/login", R"({"deviceId": "short"})", 400, "BadRequest", "deviceId"},
        {"/v1/login", R"({"deviceId": "device 0001"})", 400, "BadRequest", "deviceId"},
        {"/v1/login", R"({"deviceId": 12345678})", 400, "BadRequest", "deviceId"},
        {"/v1/login", R"({"deviceId": "device-0001", "os": ")" + std::string(129, 'x') + "\"}", 400,
         "BadRequest", "os"},
        {"/v1/login", R"({"deviceId": "device-0001", "model": ")" + std::string(129, 'x') + "\"}", 400,
         "BadRequest", "model"},
        {"/v1/login", "[1, 2]", 400, "BadRequest", "body"},
        {"/v1/login", "{\"deviceId\": ", 400, "BadRequest", "body"},
        {"/v1/function/SetLevelNumbers", R"({"levelNumber": 0, "Language": "English"})", 400, "BadRequest",
         "levelNumber"},
        {"/v1/function/SetLevelNumbers", R"({"levelNumber": 1000001, "Language": "English"})", 400,
         "BadRequest", "levelNumber"},
        {"/v1/function/SetLevelNumbers", R"({"levelNumber": 18446744073709551615, "Language": "English"})",
         400, "BadRequest", "levelNumber"},
        {"/v1/function/SetLevelNumbers", R"({"levelNumber": "5", "Language": "English"})", 400, "BadRequest",
         "levelNumber"},
        {"/v1/function/SetLevelNumbers", R"({"levelNumber": 5.5, "Language": "English"})", 400, "BadRequest",
         "levelNumber"},
        {"/v1/function/SetLevelNumbers", R"({"levelNumber": 5, "Language": "French"})", 400, "BadRequest",
         "Language"},
        {"/v1/link", R"({"service": "ReferralCode", "id": "ABCD"})", 400, "BadRequest", "id"},
        {"/v1/link", R"({"service": "ReferralCode", "id": "abcde"})", 400, "BadRequest", "id"},
        {"/v1/link", R"({"service": "Other", "id": "ABCDE"})", 400, "BadRequest", "service"},
        {"/v1/lookup", R"({"ids": []})", 400, "BadRequest", "ids"},
        {"/v1/lookup", R"({"ids": [{"service": "ReferralCode"}]})", 400, "BadRequest", "ids[0].id"},
        {"/v1/lookup", R"({"ids": ["ABCDE"]})", 400, "BadRequest", "ids[0]"},
        {"/v1/function/RedeemReferral", R"({"referralCode": "ABCD"})", 400, "InvalidCode", "referralCode"},
        {"/v1/function/RedeemReferral", R"({"referralCode": "ABCDEFG"})", 400, "InvalidCode", "referralCode"},
        {"/v1/function/RedeemReferral", R"({"referralCode": "abcdef"})", 400, "InvalidCode", "referralCode"},
        {"/v1/function/RedeemReferral", R"({})", 400, "InvalidCode", "referralCode"},
    };
    json many = json::array();
    // Each of the 26 entries is well formed, so the refusal can come only from their number.
    for (int i = 0; i < 26; ++i) many.push_back({{"service", "ReferralCode"}, {"id", "ABCDE"}});
    auto tooMany = backend->Post("/v1/lookup", {{"ids", many}}, ticket);
    EXPECT_EQ(tooMany.status, 400);
    EXPECT_NE(tooMany.body.value("message", "").find("ids"), std::string::npos);

    for (const auto& c : cases) {
        // Sent with a plain client so that the body reaches the server exactly as written, broken
        // JSON included.
        httplib::Client client("127.0.0.1", backend->port());
        auto result =
            client.Post(c.path.c_str(), {{"Authorization", "Bearer " + ticket}}, c.body, "application/json");
        // The result is false when no HTTP answer came back, and the lines below dereference it.
        ASSERT_TRUE(result) << c.path;
        auto body = json::parse(result->body, nullptr, false);
        EXPECT_EQ(result->status, c.status) << c.path << " " << c.body;
        EXPECT_EQ(body.value("error", ""), c.error) << c.body;
        // rfind with position 0 matches only at the start of the message. The colon ends the field
        // name, so a message about ids[0].id does not pass where ids[0] is expected.
        EXPECT_EQ(body.value("message", "").rfind(c.field + ":", 0), 0u) << c.body << " -> " << result->body;
    }
}

TEST_P(BackendServerTest, OversizedBodiesAndUnknownCallsAnswerJsonErrors) {
    std::string ticket = backend->LogIn("device-0001");
    // The 17408 characters also break the length rule for os, which by itself gives 400. The 413
    // below shows that the size of the body is checked before its fields.
    std::string big = R"({"deviceId": "device-0001", "os": ")" + std::string(17 * 1024, 'x') + "\"}";
    httplib::Client client("127.0.0.1", backend->port());
    auto large = client.Post("/v1/login", big, "application/json");
    ASSERT_TRUE(large);
    EXPECT_EQ(large->status, 413);
    EXPECT_EQ(json::parse(large->body, nullptr, false).value("error", ""), "TooLarge");

    // The ticket is valid, so the answer is about the unknown name and not about the login.
    auto unknown = backend->Post("/v1/function/AddCurrency", json::object(), ticket);
    EXPECT_EQ(unknown.status, 404);
    EXPECT_EQ(unknown.error(), "NotFound");
}

TEST_P(BackendServerTest, ReferralCodeIsIssuedOnceAndLinksFollowTheRules) {
    std::string mine = backend->LogIn("device-0001");
    std::string theirs = backend->LogIn("device-0002");
    std::string code = backend->CodeOf(mine);
    ASSERT_EQ(code.size(), 6u);
    // Issued codes use 32 characters, leaving out I, O, 0 and 1, which are easily misread. Linking
    // and lookup accept more than that: OLD12 and NONE1 below have five characters and use some of
    // those left out.
    EXPECT_EQ(code.find_first_not_of("ABCDEFGHJKLMNPQRSTUVWXYZ23456789"), std::string::npos) << code;
    EXPECT_EQ(backend->CodeOf(mine), code);
    EXPECT_NE(backend->CodeOf(theirs), code);

    auto link = [&](const std::string& ticket, const std::string& id) {
        return backend->Post("/v1/link", {{"service", "ReferralCode"}, {"id", id}}, ticket);
    };
    EXPECT_EQ(link(mine, code).status, 200);  // the same id again
    EXPECT_EQ(link(mine, "OLD12").error(), "AlreadyLinked");
    // This account has had its own code since CodeOf above, so the call breaks two rules at once,
    // and Taken is the one reported.
    EXPECT_EQ(link(theirs, code).error(), "Taken");
    std::string older = backend->LogIn("device-0003");
    // Works because CodeOf has not been called for this account yet; once it has a code, a
    // different one is refused as AlreadyLinked.
    EXPECT_EQ(link(older, "OLD12").body, json({{"ok", true}}));
    EXPECT_EQ(backend->CodeOf(older), "OLD12");  // a code linked by an older client stays the account's code

    auto lookup = backend->Post(
        "/v1/lookup",
        {{"ids",
          {{{"service", "ReferralCode"}, {"id", code}}, {{"service", "ReferralCode"}, {"id", "NONE1"}}}}},
        theirs);
    ASSERT_EQ(lookup.status, 200);
    // LogIn hands back just the ticket, so a second login of the same device is used to learn its
    // playerId.
    auto login = backend->Post("/v1/login", {{"deviceId", "device-0001"}});
    EXPECT_EQ(lookup.body["results"][0],
              json({{"service", "ReferralCode"}, {"id", code}, {"playerId", login.body["playerId"]}}));
    // An id that nobody has is no error: its entry keeps its place in the results, with a null
    // playerId.
    EXPECT_TRUE(lookup.body["results"][1]["playerId"].is_null());
}

TEST_P(BackendServerTest, LevelNumbersKeepTheHigherValueAndSurviveARestart) {
    std::string ticket = backend->LogIn("device-0001");
    auto set = [&](int level, const std::string& language) {
        auto reply = backend->Post("/v1/function/SetLevelNumbers",
                                   {{"levelNumber", level}, {"Language", language}}, ticket);
        EXPECT_EQ(reply.status, 200) << reply.body.dump();
        // levelNumbers is a string that itself holds JSON, so it is parsed a second time.
        return json::parse(reply.body.value("levelNumbers", "null"));
    };
    set(12, "English");
    auto record = set(7, "English");
    EXPECT_EQ(record["English"], 12);
    // Levels are kept per language: raising Persian to 30 leaves English at 12. The reply is the
    // full record, with 0 for languages not set yet.
    record = set(30, "Persian");
    EXPECT_EQ(record, json({{"English", 12},
                            {"Persian", 30},
                            {"Japanese", 0},
                            {"Turkish", 0},
                            {"Arabic", 0},
                            {"Spanish", 0},
                            {"Russian", 0},
                            {"idfgdf", false}}));

    // The old ticket is used again afterwards, so logins must outlast the restart as well as
    // levels.
    backend->Restart();
    auto got = backend->Post("/v1/function/GetLevelNumbers", json::object(), ticket);
    ASSERT_EQ(got.status, 200);
    EXPECT_EQ(json::parse(got.body["levelNumbers"].get<std::string>()), record);
    std::int64_t version = 0;
    backend->database().Transact([&](server::SqlSession& sql) {
        version = std::stoll(*sql.Run("SELECT MAX(version) FROM schema_version").rows[0][0]);
        // The second start finds the schema in place and must not add another version row.
        EXPECT_EQ(sql.Run("SELECT version FROM schema_version").rows.size(), 1u);
    });
    EXPECT_EQ(version, 1);
}

TEST_P(BackendServerTest, RedeemingFollowsTheRulesAndPaysTheReferrerOnce) {
    std::string referrer = backend->LogIn("device-0001");
    std::string code = backend->CodeOf(referrer);
    std::string newcomer = backend->LogIn("device-0002");
    auto redeem = [&](const std::string& ticket, const std::string& which) {
        return backend->Post("/v1/function/RedeemReferral", {{"referralCode", which}}, ticket);
    };
    EXPECT_EQ(redeem(referrer, code).error(), "SameAsMyCode");
    // Well formed, so it passes the format check and fails at the search for its owner. The failed
    // try does not use up the newcomer's one redemption, which succeeds below.
    EXPECT_EQ(redeem(newcomer, "ZZZZZZ").error(), "UserNotFound");
    // The referrer's account came first, and an older account cannot redeem a newer one's code;
    // the other direction is paid below.
    EXPECT_EQ(redeem(referrer, backend->CodeOf(newcomer)).error(), "NotEligible");

    auto paid = redeem(newcomer, code);
    EXPECT_EQ(paid.status, 200);
    EXPECT_EQ(paid.body, json({{"reward", 100}}));
    // The same code again (its answer may have been lost) is answered as the first, and pays the
    // referrer nothing more; any other code is refused.
    auto again = redeem(newcomer, code);
    EXPECT_EQ(again.status, 200);
    EXPECT_EQ(again.body, paid.body);
    std::string third = backend->LogIn("device-0003");
    EXPECT_EQ(redeem(third, backend->CodeOf(newcomer)).status, 200);
    EXPECT_EQ(redeem(third, code).error(), "AlreadyRedeemed");  // one code per account, whoever's
    // Repeating the accepted code still succeeds, but the newcomer who owns it stays at 100 in the
    // last check, not 200.
    EXPECT_EQ(redeem(third, backend->CodeOf(newcomer)).status, 200);
    EXPECT_EQ(redeem(third, code).error(), "AlreadyRedeemed") << "also after a repeat";

    EXPECT_EQ(backend->Get("/v1/currency", referrer).body, json({{"CN", 100}}));
    EXPECT_EQ(backend->Post("/v1/function/CollectReferralReward", json::object(), referrer).body,
              json({{"amount", 100}}));
    // The first collection emptied the balance, so a repeat succeeds with 0.
    EXPECT_EQ(backend->Post("/v1/function/CollectReferralReward", json::object(), referrer).body,
              json({{"amount", 0}}));
    EXPECT_EQ(backend->Get("/v1/currency", referrer).body, json({{"CN", 0}}));
    // This 100 comes from the third account's redemption. The newcomer's own reward was only
    // stated in the reply and never added to the balance here.
    EXPECT_EQ(backend->Get("/v1/currency", newcomer).body, json({{"CN", 100}}));
}

// Engines that cannot be reached are listed too and show up as skipped through SetUp. The name
// function ends each test's name with its engine.
INSTANTIATE_TEST_SUITE_P(Engines, BackendServerTest, ::testing::ValuesIn(ServerRig::Engines()),
                         [](const auto& info) { return info.param; });

TEST(BackendServerOptions, RewardsAndRateLimitsComeFromTheOptions) {
    auto options = ServerRig::Unlimited();
    // 40 and 25 differ from each other and from the 100 seen in the tests above, so swapped or
    // ignored options would show.
    options.inviteReward = 40;
    options.referrerReward = 25;
    options.accountRequestsPerMinute = 6;
    options.addressRequestsPerMinute = 12;
    ServerRig rig("sqlite", options);
    std::string referrer = rig.LogIn("device-0001");
    std::string code = rig.CodeOf(referrer);
    std::string newcomer = rig.LogIn("device-0002");
    EXPECT_EQ(rig.Post("/v1/function/RedeemReferral", {{"referralCode", code}}, newcomer).body,
              json({{"reward", 40}}));
    EXPECT_EQ(rig.Get("/v1/currency", referrer).body, json({{"CN", 25}}));  // the referrer's 2nd call
    std::vector<int> statuses;
    for (int i = 0; i < 5; ++i) statuses.push_back(rig.Get("/v1/currency", referrer).status);
    // These are the referrer's calls 3 to 7, and the limit of 6 stops the last.
    EXPECT_EQ(statuses, (std::vector<int>{200, 200, 200, 200, 429}));
    // Refused calls still count for the address: the 11 below include this one and the 429 above.
    EXPECT_EQ(rig.Get("/v1/currency", referrer).error(), "RateLimited");
    // The address has made 11 requests: the 12th passes, then everything from it waits.
    EXPECT_EQ(rig.Get("/v1/currency", newcomer).status, 200);
    // The newcomer's third call, well under the account limit of 6, so only the address limit can
    // refuse it.
    auto address = rig.Get("/v1/currency", newcomer);
    EXPECT_EQ(address.error(), "RateLimited");
    EXPECT_NE(address.body.value("message", "").find("address"), std::string::npos);
    // The health check is answered even while the address is held back.
    EXPECT_EQ(rig.Get("/health").status, 200);
}

}  // namespace
}  // namespace tilefall::test
