// The game's cloud profile against the real tilefall-server, in-process on a free port (SQLite,
// and PostgreSQL when TILEFALL_TEST_POSTGRES names a database): codes refused before any call,
// one's own code, a second redemption, a lost connection during a redemption and its retry, two
// redemptions at once, the restore of the higher level and a friend's reward collected at the next
// start.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <thread>

#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/TextInput.h"
#include "level/I2Helper.h"
#include "services/MsgMenu.h"
#include "services/PlayfabHelper.h"
#include "services/PlayfabManager.h"
#include "shell/ButtonManager.h"
#include "tests/server/ServerRig.h"
#include "tests/services/CloudFixture.h"

namespace tilefall::test {
namespace {

constexpr const char* kDevice = "test-device-0001";  // the game's device id (CloudFixture)

// Passes calls on to the server; told to, it holds a redemption's answer (or the redemption
// itself) past the client's timeout, as a connection lost on the way.
class LossyProxy {
  public:
    enum class Mode { forward, loseAnswer, loseRequest };
    explicit LossyProxy(int target) : target_(target) {
        auto pass = [this](const httplib::Request& req, httplib::Response& res) {
            const bool redeem = req.path == "/v1/function/RedeemReferral";
            if (redeem && mode == Mode::loseRequest) return Hold(res);
            httplib::Client client("127.0.0.1", target_);
            httplib::Headers headers;
            if (req.has_header("Authorization"))
                headers.emplace("Authorization", req.get_header_value("Authorization"));
            auto answer = req.method == "GET"
                              ? client.Get(req.path.c_str(), headers)
                              : client.Post(req.path.c_str(), headers, req.body, "application/json");
            if (redeem && mode == Mode::loseAnswer) return Hold(res);
            if (!answer) return Hold(res);
            res.status = answer->status;
            res.set_content(answer->body, "application/json");
        };
        server_.Post(R"(/.*)", pass);
        server_.Get(R"(/.*)", pass);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~LossyProxy() {
        released_ = true;
        server_.stop();
        thread_.join();
    }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::atomic<Mode> mode{Mode::forward};

  private:
    void Hold(httplib::Response& res) {
        // Past the client's one-second timeout: to the client the connection is gone.
        for (int i = 0; i < 150 && !released_; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        res.status = 500;
    }
    int target_;
    std::atomic<bool> released_{false};
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

class GameCloudTest : public CloudFixture, public ::testing::WithParamInterface<std::string> {
  protected:
    GameCloudTest() : rig(GetParam()), proxy(rig.port()) {}

    void Launch(int localLevel = 1) {
        LaunchWith(proxy.address(),
                   [localLevel] { Prefs().SetInt(I2Helper::SavePrefTerm() + "levelNum_last", localLevel); });
        ToMainMenu();
    }
    MsgMenu* Dialog() { return FindComponent<MsgMenu>("MessageDialog"); }
    ButtonManager* Buttons() { return FindComponent<ButtonManager>("Managers"); }
    int CloudLevel(const std::string& ticket) {
        const Reply r = rig.Post("/v1/function/GetLevelNumbers", nlohmann::json::object(), ticket);
        return nlohmann::json::parse(r.body.value("levelNumbers", "{}"), nullptr, false).value("English", -1);
    }
    int Balance(const std::string& ticket) { return rig.Get("/v1/currency", ticket).body.value("CN", -1); }

    // Types the code into the dialog and presses its button; true when the press asked nothing of
    // the server.
    bool Redeem(const std::string& code) {
        Dialog()->Msg_setText(MsgMenu::KeyEnum::inviteCode, 0, nullptr);
        Buttons()->SetNextMenu(MenuEnum::pushReward);
        Run(0.4);
        Dialog()->inviteInput->SetText(code);
        Tap(Find("MainButton"));
        const bool noCall = world().backend->Outstanding() == 0;
        EXPECT_TRUE(RunUntil([&] { return world().backend->Outstanding() == 0; }));
        Run(0.2);
        Buttons()->SetNextMenu(MenuEnum::main);
        Run(0.4);
        return noCall;
    }

    engine::LogCapture log;
    ServerRig rig;
    LossyProxy proxy;
};

TEST_P(GameCloudTest, CodesAreRefusedBeforeAnyCallOnceAndTheServersRewardIsPaid) {
    const std::string friendTicket = rig.LogIn("friend-device-0001");
    const std::string friendCode = rig.CodeOf(friendTicket);
    rig.Advance(60);  // the game's account is the newer one
    Launch();
    const std::string own = PlayfabManager::uuid();
    ASSERT_EQ(own.size(), 6u);
    EXPECT_EQ(own, rig.CodeOf(rig.LogIn(kDevice)));

    EXPECT_TRUE(Redeem("ABCD"));
    EXPECT_TRUE(log.Contains("end 111 - InvalidCode ABCD"));
    EXPECT_TRUE(Redeem("ABCDEFG"));
    EXPECT_TRUE(log.Contains("end 111 - InvalidCode ABCDEFG"));
    std::string lower = own;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_TRUE(Redeem(lower));
    EXPECT_TRUE(log.Contains("end 333 - SameAsMyCode"));

    const int before = Coins();
    EXPECT_FALSE(Redeem(friendCode));
    EXPECT_EQ(Coins(), before + 100);
    EXPECT_EQ(Prefs().GetInt(PlayfabManager::kUseInviteCodeKey), 1);
    EXPECT_EQ(Balance(friendTicket), 100);

    // A second redemption is refused by the game itself, and the friend is not credited again.
    EXPECT_TRUE(Redeem(friendCode));
    EXPECT_TRUE(log.Contains("end 555 - AlreadyRedeemed"));
    EXPECT_EQ(Coins(), before + 100);
    EXPECT_EQ(Balance(friendTicket), 100);
}

TEST_P(GameCloudTest, ALostConnectionDuringARedemptionLeavesNoHalfCreditedState) {
    const std::string friendTicket = rig.LogIn("friend-device-0001");
    const std::string friendCode = rig.CodeOf(friendTicket);
    rig.Advance(60);
    Launch();
    const int before = Coins();

    // Lost before it reached the server: nothing is recorded, nothing paid, and it is not sent
    // again behind the player's back; a later try goes through.
    proxy.mode = LossyProxy::Mode::loseRequest;
    Redeem(friendCode);
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(Balance(friendTicket), 0);
    EXPECT_EQ(Prefs().GetInt(PlayfabManager::kUseInviteCodeKey), 0);
    EXPECT_TRUE(log.Contains("end 444 - UserNotFound"));

    // Lost on the way back: the server recorded the redemption and credited the friend in one
    // step; the game paid nothing. The player tries the same code again: the server answers as it
    // did the first time, the game pays once and the friend is not credited twice.
    proxy.mode = LossyProxy::Mode::loseAnswer;
    Redeem(friendCode);
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(Prefs().GetInt(PlayfabManager::kUseInviteCodeKey), 0);
    EXPECT_EQ(Balance(friendTicket), 100);
    proxy.mode = LossyProxy::Mode::forward;
    EXPECT_FALSE(Redeem(friendCode));
    EXPECT_TRUE(log.Contains("end 000 reward:100"));
    EXPECT_EQ(Coins(), before + 100);
    EXPECT_EQ(Prefs().GetInt(PlayfabManager::kUseInviteCodeKey), 1);
    EXPECT_EQ(Balance(friendTicket), 100);

    // Now paid, a further try is refused by the game without a call.
    EXPECT_TRUE(Redeem(friendCode));
    EXPECT_TRUE(log.Contains("end 555 - AlreadyRedeemed"));
    EXPECT_EQ(Coins(), before + 100);
    EXPECT_EQ(Balance(friendTicket), 100);
}

TEST_P(GameCloudTest, TwoRedemptionsOnTheirWayAtOnceArePaidOnce) {
    const std::string friendTicket = rig.LogIn("friend-device-0001");
    const std::string friendCode = rig.CodeOf(friendTicket);
    rig.Advance(60);
    Launch();
    const int before = Coins();
    auto* helper = FindComponent<PlayfabHelper>("CloudProfile");
    ASSERT_NE(helper, nullptr);
    // Both leave before either answer is back; the server answers both with the reward.
    helper->PlayFab_UsingCode(friendCode);
    helper->PlayFab_UsingCode(friendCode);
    EXPECT_TRUE(RunUntil([&] { return world().backend->Outstanding() == 0; }));
    Run(0.5);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "PlayFab_UsingCode : end 000 reward:100"), 1u);
    EXPECT_TRUE(log.Contains("paid before, not again"));
    EXPECT_EQ(Coins(), before + 100);
    EXPECT_EQ(Prefs().GetInt(PlayfabManager::kUseInviteCodeKey), 1);
    EXPECT_EQ(Balance(friendTicket), 100);
}

TEST_P(GameCloudTest, TheRestorePicksTheHigherOfCloudAndLocalLevels) {
    const std::string ticket = rig.LogIn(kDevice);
    ASSERT_EQ(rig.Post("/v1/function/SetLevelNumbers", {{"levelNumber", 30}, {"Language", "English"}}, ticket)
                  .status,
              200);
    Launch(5);
    EXPECT_EQ(world().levelNumbers.levelNum_last, 30);
    EXPECT_EQ(Prefs().GetInt(I2Helper::SavePrefTerm() + "levelNum_last"), 30);
}

TEST_P(GameCloudTest, TheLocalLevelIsUploadedWhenItIsHigher) {
    const std::string ticket = rig.LogIn(kDevice);
    ASSERT_EQ(rig.Post("/v1/function/SetLevelNumbers", {{"levelNumber", 4}, {"Language", "English"}}, ticket)
                  .status,
              200);
    Launch(40);
    EXPECT_EQ(world().levelNumbers.levelNum_last, 40);
    EXPECT_EQ(CloudLevel(ticket), 40);
}

TEST_P(GameCloudTest, AFriendsRedemptionIsCollectedAtTheNextStartAndPaidOnce) {
    const std::string gameTicket = rig.LogIn(kDevice);
    const std::string gameCode = rig.CodeOf(gameTicket);
    rig.Advance(60);
    const std::string friendTicket = rig.LogIn("friend-device-0001");
    ASSERT_EQ(rig.Post("/v1/function/RedeemReferral", {{"referralCode", gameCode}}, friendTicket).status,
              200);
    ASSERT_EQ(Balance(gameTicket), 100);
    Launch();
    EXPECT_EQ(Balance(gameTicket), 0);
    EXPECT_EQ(MsgMenu::invFriendReward(), 100);
    EXPECT_EQ(PlayfabManager::uuid(), gameCode);
}

// The rig starts its server as the fixture is made, so only the engines this run can reach.
std::vector<std::string> ReachableEngines() {
    std::vector<std::string> engines;
    for (const std::string& engine : ServerRig::Engines())
        if (ServerRig::Available(engine)) engines.push_back(engine);
    return engines;
}

INSTANTIATE_TEST_SUITE_P(Engines, GameCloudTest, ::testing::ValuesIn(ReachableEngines()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace tilefall::test
