// `tilefall cloud` end to end against the stand-in server: the exact JSON object, a redemption
// and its refusals, and the answer without a backend.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "app/Commands.h"
#include "engine/Preferences.h"
#include "tests/services/FakeBackend.h"
#include "tests/support/ServiceSlots.h"
#include "tests/support/TempDir.h"

namespace tilefall::test {
namespace {

class CloudCommandTest : public ::testing::Test {
  protected:
    ServiceSlots slots;

    // Runs the command once in this process and returns its standard output as JSON. An empty
    // `backend` removes the variable, so a value from the developer's own shell cannot leak into
    // the test.
    nlohmann::json Run(std::vector<std::string> args, const std::string& backend, int& code) {
        if (backend.empty())
            unsetenv("TILEFALL_BACKEND");
        else
            setenv("TILEFALL_BACKEND", backend.c_str(), 1);
        CLI::App app{"tilefall"};
        // Starts at a value that is neither success nor a usual exit code, so a command that never
        // ran cannot pass for one that succeeded.
        code = -1;
        AddCloudCommand(app, code);
        args.insert(args.begin(), {"cloud", "--data", dir.path().string()});
        // CLI11 takes a vector of arguments last one first, so the readable order is turned round
        // before parsing.
        std::reverse(args.begin(), args.end());
        testing::internal::CaptureStdout();
        app.parse(args);
        const std::string out = testing::internal::GetCapturedStdout();
        unsetenv("TILEFALL_BACKEND");
        // Without exceptions, output that is not exactly one JSON value comes back as a discarded
        // value, which equals no expected object.
        return nlohmann::json::parse(out, nullptr, false);
    }

    TempDir dir;
    FakeBackend server;
};

TEST_F(CloudCommandTest, PrintsTheProfileAsOneJsonObject) {
    server.SetLevel("English", 12);
    server.SetLevel("Persian", 3);
    server.SetBalance(40);
    int code = 0;
    const nlohmann::json out = Run({}, server.address(), code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(out, nlohmann::json::parse(R"({"loggedIn": true, "code": "K7P2QX", "levels": {"English": 12,
        "Persian": 3, "Japanese": 0, "Turkish": 0, "Arabic": 0, "Spanish": 0, "Russian": 0}, "balance": 40})"));
    // Read only: the balance stays on the server for the game to collect.
    EXPECT_EQ(server.Balance(), 40);
    EXPECT_EQ(server.Calls("/v1/function/CollectReferralReward"), 0);
}

// The cases share one server and depend on their order: "frnd23" uses up the account's single
// redemption, so "FRND23" after it is refused. The server compares codes exactly, so the
// lower-case entry can succeed only because the client sends it in capitals. The three calls are
// those for NOSUCH, frnd23 and FRND23.
TEST_F(CloudCommandTest, RedeemsACodeAndNamesTheRefusals) {
    struct Case {
        const char* code;
        nlohmann::json redeem;
    };
    const Case cases[] = {
        {"ABCD", {{"ok", false}, {"reward", 0}, {"error", "InvalidCode"}}},
        {"ABCDEFG", {{"ok", false}, {"reward", 0}, {"error", "InvalidCode"}}},
        {"k7p2qx", {{"ok", false}, {"reward", 0}, {"error", "SameAsMyCode"}}},
        {"NOSUCH", {{"ok", false}, {"reward", 0}, {"error", "UserNotFound"}}},
        {"frnd23", {{"ok", true}, {"reward", 70}, {"error", nullptr}}},
        {"FRND23", {{"ok", false}, {"reward", 0}, {"error", "AlreadyRedeemed"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        int code = 0;
        const nlohmann::json out = Run({"--redeem", c.code}, server.address(), code);
        EXPECT_EQ(out["redeem"], c.redeem);
    }
    // The four-, seven-letter and own codes never reached the server; it refused the second one.
    EXPECT_EQ(server.Calls("/v1/function/RedeemReferral"), 3);
}

TEST_F(CloudCommandTest, WithoutABackendItSaysItIsNotLoggedIn) {
    int code = 0;
    const nlohmann::json out = Run({"--redeem", "FRND23"}, "", code);
    EXPECT_NE(code, 0);
    EXPECT_EQ(out["loggedIn"], false);
    EXPECT_EQ(out["redeem"]["error"], "LoginError");
    EXPECT_EQ(server.Calls("/v1/login"), 0);
}

}  // namespace
}  // namespace tilefall::test
