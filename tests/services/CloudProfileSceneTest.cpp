// The cloud profile in the running game against a stand-in server: the start-up restore, the
// uploads, friends' rewards, the code entry and push messages.
#include <gtest/gtest.h>

#include "core/PushRewardHolder.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "engine/TextInput.h"
#include "level/I2Helper.h"
#include "level/LevelList.h"
#include "services/MsgMenu.h"
#include "services/PlayfabManager.h"
#include "shell/ButtonManager.h"
#include "shell/StartManager.h"
#include "tests/services/CloudFixture.h"
#include "tests/services/FakeBackend.h"
#include "tests/services/PushSigner.h"

namespace tilefall::test {
namespace {

class CloudProfileTest : public CloudFixture {
  protected:
    // The level is stored between preparing the session and launching it, so the start-up finds it
    // in place when it compares it with the cloud's. On return the main menu is up and the calls
    // made at the start have been answered.
    void Launch(int localLevel = 1) {
        LaunchWith(server.address(),
                   [localLevel] { Prefs().SetInt(I2Helper::SavePrefTerm() + "levelNum_last", localLevel); });
        ToMainMenu();
    }
    MsgMenu* Dialog() { return FindComponent<MsgMenu>("MessageDialog"); }
    ButtonManager* Buttons() { return FindComponent<ButtonManager>("Managers"); }

    engine::LogCapture log;
    FakeBackend server;
};

// One start-up: the levels held by the server and the device before it, and those expected on each
// side after it.
struct RestoreCase {
    int cloud, local;
    int localAfter;  // 0: the level count
    int cloudAfter;
};

class CloudRestoreTest : public CloudProfileTest, public ::testing::WithParamInterface<RestoreCase> {};

// The higher level wins on both sides: with 2 in the cloud and 12 on the device, 12 is uploaded;
// with 40 and 3, the device moves to 40. A cloud level beyond the last one is cut to the level
// count on the device, while the server keeps its 999999.
TEST_P(CloudRestoreTest, StartUpKeepsTheHigherOfCloudAndLocalLevels) {
    const RestoreCase c = GetParam();
    server.SetLevel("English", c.cloud);
    Launch(c.local);
    // The count comes from the level list at run time, so the test holds when levels are added.
    const int expected = c.localAfter == 0 ? LevelList::Count(LevelType::Normal) : c.localAfter;
    EXPECT_EQ(world().levelNumbers.levelNum_last, expected);
    EXPECT_EQ(Prefs().GetInt(I2Helper::SavePrefTerm() + "levelNum_last"), expected);
    EXPECT_EQ(server.Level("English"), c.cloudAfter);
    EXPECT_TRUE(log.Contains(">>> PlayFab levelNumber CurrentLanguage : English"));
}

INSTANTIATE_TEST_SUITE_P(Levels, CloudRestoreTest,
                         ::testing::Values(RestoreCase{40, 3, 40, 40},           // the cloud's is restored
                                           RestoreCase{2, 12, 12, 12},           // the local one is uploaded
                                           RestoreCase{7, 7, 7, 7},              // nothing changes
                                           RestoreCase{999999, 3, 0, 999999}));  // clamped to the sheets

TEST_F(CloudProfileTest, TheServerIssuesTheCodeOnceAndTheInviteScreenShowsIt) {
    // Level 20 is high enough for the invite button to open its screen; at level 3 it does not, as
    // the next test shows.
    Launch(20);
    EXPECT_EQ(PlayfabManager::uuid(), "K7P2QX");
    EXPECT_EQ(PlayfabManager::uuid_sent(), 1);
    EXPECT_EQ(server.Calls("/v1/referral-code"), 1);
    EXPECT_TRUE(log.Contains("uuid uploaded"));
    Tap(Find("InviteButton"));
    ASSERT_TRUE(WaitForMenu(MenuEnum::invite, 2));
    EXPECT_EQ(Find("CodeBox")->FindChild("Code")->FindChild("Text")->GetComponent<engine::Text>()->text(),
              "K7P2QX");

    // Sending puts the message with the code on the clipboard and the picture in the data folder
    // (none here: the launch keeps no folder), and says so.
    Tap(Find("SendButton"));
    EXPECT_NE(app->clipboard.find("K7P2QX"), std::string::npos);
    EXPECT_TRUE(log.Contains(">>> toastInfo: inviteShared"));
}

TEST_F(CloudProfileTest, TheInviteButtonWaitsForTheInviteGroupsLevel) {
    Launch(3);
    Tap(Find("InviteButton"));
    Run(0.5);
    // Half a second is given for a menu change that must not come, so the tap itself left the menu
    // as it was.
    EXPECT_EQ(Buttons()->currentMenu, MenuEnum::main);
}

// Follows 150 coins through three places: the server's balance, which collecting empties, the
// stored friend reward, and the player's coins, which grow only when the dialog's button is
// tapped. Since the server is at 0 by then, the scene's second start has nothing more to collect,
// and the sum is paid once.
TEST_F(CloudProfileTest, FriendsRewardsAreCollectedFromTheServerAndPaidByTheDialog) {
    server.SetBalance(150);
    Launch();
    EXPECT_EQ(server.Balance(), 0);
    EXPECT_EQ(MsgMenu::invFriendReward(), 150);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "PlayFab_CheckOldReward : reward:150"));
    // The reward waits in the store for the main menu's pop-up pass; a new start of the scene
    // offers it whenever the server's answer came.
    engine.scenes().LoadScene(GameSession::kMainScene);
    // The scene's start asks the server again; its answers come on the client's worker thread,
    // so wait in real time as well as on the game clock.
    ASSERT_TRUE(RunUntil([&] { return Buttons() && Buttons()->currentMenu == MenuEnum::pushReward; }));
    EXPECT_EQ(Dialog()->keyCondition, MsgMenu::KeyEnum::inviteReward);
    // Read with the dialog already open, so the difference below is what the tap paid.
    const int before = Coins();
    Tap(Find("MainButton"));
    Run(1.0);
    EXPECT_EQ(Coins(), before + 150);
    EXPECT_EQ(MsgMenu::invFriendReward(), 0);
    EXPECT_NE(Buttons()->currentMenu, MenuEnum::pushReward);
}

// Wrong length and the player's own code are refused on the device, with no call to the server. A
// valid code is sent once; after that a stored flag refuses further ones on the device too.
TEST_F(CloudProfileTest, CodesAreCheckedBeforeAnyCallAndTheServersRewardIsPaidOnce) {
    Launch(20);
    // Goes the player's way from the main menu through the invite screen to the code entry and
    // back, so it can be called again. An ASSERT in here ends only the lambda, and the test goes
    // on after it.
    auto redeem = [&](const std::string& code) {
        Tap(Find("InviteButton"));
        ASSERT_TRUE(WaitForMenu(MenuEnum::invite, 2));
        Tap(Find("EnterCodeButton"));
        ASSERT_TRUE(WaitForMenu(MenuEnum::pushReward, 2));
        Dialog()->inviteInput->SetText(code);
        Tap(Find("MainButton"));
        // The answer arrives from another thread, so this waits until no call is open; the frames
        // after it let the game act on the answer.
        ASSERT_TRUE(RunUntil([&] { return world().backend->Outstanding() == 0; }));
        Run(0.2);
        Buttons()->SetNextMenu(MenuEnum::main);
        Run(0.5);
    };
    struct Refused {
        const char* code;
        const char* line;
    };
    for (Refused r :
         {Refused{"ABCD", "end 111 - InvalidCode ABCD"}, Refused{"ABCDEFG", "end 111 - InvalidCode ABCDEFG"},
          Refused{"k7p2qx", "end 333 - SameAsMyCode"}}) {
        SCOPED_TRACE(r.code);
        redeem(r.code);
        EXPECT_TRUE(log.Contains(r.line));
    }
    EXPECT_EQ(server.Calls("/v1/function/RedeemReferral"), 0);

    const int before = Coins();
    redeem("frnd23");
    ASSERT_EQ(server.Calls("/v1/function/RedeemReferral"), 1);
    // Typed in small letters, the code is sent in capitals, and the body holds nothing else.
    EXPECT_EQ(server.Bodies("/v1/function/RedeemReferral")[0], (nlohmann::json{{"referralCode", "FRND23"}}));
    // The server's reward, not the group's.
    EXPECT_EQ(Coins(), before + 70);
    EXPECT_EQ(Prefs().GetInt(PlayfabManager::kUseInviteCodeKey), 1);
    EXPECT_TRUE(log.Contains("PlayFab_UsingCode : end 000 reward:70"));

    redeem("FRND23");
    // Still one call: the second attempt ended before the network, and the coins stay at the first
    // payment.
    EXPECT_EQ(server.Calls("/v1/function/RedeemReferral"), 1);
    EXPECT_EQ(Coins(), before + 70);
    EXPECT_TRUE(log.Contains("end 555 - AlreadyRedeemed"));
}

// Coins need a valid signature from the configured key, are limited by the cap and must be written
// as plain digits, so even a signed "5e3" pays nothing. Links need no signature but must be https
// with a host that equals a listed one.
TEST_F(CloudProfileTest, PushMessagesPayOnlySignedCoinsAndOpenOnlyListedHttpsLinks) {
    Launch();
    PushSigner signer;
    // A second key pair: its signatures are well formed but do not fit the configured public key.
    PushSigner stranger;
    world().backendSettings.pushPublicKey = signer.PublicKey();
    world().backendSettings.linkHosts = {"news.tilefall.test"};
    world().backendSettings.pushCoinCap = 1000;
    struct Case {
        const char* name;
        std::map<std::string, std::string> data;
        int paid;
        const char* opened;
    };
    std::map<std::string, std::string> tampered = signer.Sign({{"coin", "5"}});
    // Changed after signing, so the signature still belongs to "5" and the message pays neither
    // amount.
    tampered["coin"] = "500";
    const Case cases[] = {
        {"unsigned", {{"coin", "50"}}, 0, ""},
        {"signed", signer.Sign({{"coin", "50"}}), 50, ""},
        {"capped", signer.Sign({{"coin", "5000"}}), 1000, ""},
        {"not a number", signer.Sign({{"coin", "5e3"}}), 0, ""},
        {"tampered", tampered, 0, ""},
        {"another key", stranger.Sign({{"coin", "50"}}), 0, ""},
        {"listed link",
         {{"url", "https://news.tilefall.test/spring"}},
         0,
         "https://news.tilefall.test/spring"},
        {"plain http", {{"url", "http://news.tilefall.test/spring"}}, 0, ""},
        {"other host", {{"url", "https://news.tilefall.test.evil.example/"}}, 0, ""},
    };
    PushRewardHolder& holder = world().firebase.pushRewardHolder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so a link opened by an earlier one cannot count for this one.
        app->openedUrls.clear();
        holder.pushReward = c.data;
        // The dialog is offered for each message, also for those that pay and open nothing; the
        // checks are made when the button is tapped.
        ASSERT_TRUE(Dialog()->Msg_CheckAvailablePushReward());
        Buttons()->SetNextMenu(MenuEnum::pushReward);
        Run(0.5);
        const int before = Coins();
        Tap(Find("MainButton"));
        Run(1.0);
        EXPECT_EQ(Coins(), before + c.paid);
        // The message is used up whether it paid or not, so it cannot be tapped a second time.
        EXPECT_FALSE(holder.pushReward.has_value());
        EXPECT_EQ(app->openedUrls.empty() ? "" : app->openedUrls.front(), std::string(c.opened));
        // Used up: the next check finds nothing to show.
        EXPECT_FALSE(Dialog()->Msg_CheckAvailablePushReward());
    }
}

// Starts level with the cloud at 1, so the launch uploads nothing. The first completion goes up at
// once as 2; the second falls within the same minute and is held back, not lost.
TEST_F(CloudProfileTest, ACompletedLevelIsUploadedAtMostOnceAMinute) {
    server.SetLevel("English", 1);
    Launch();
    EXPECT_EQ(server.Calls("/v1/function/SetLevelNumbers"), 0);
    Tap(Find("StartButton"));
    ASSERT_TRUE(CompleteLevel());
    ASSERT_TRUE(RunUntil([&] { return server.Level("English") == 2; }));
    Buttons()->SetNextMenu(MenuEnum::main);
    Run(0.5);
    Tap(Find("StartButton"));
    ASSERT_TRUE(CompleteLevel());
    Run(1.0);
    EXPECT_EQ(server.Calls("/v1/function/SetLevelNumbers"), 1);
    // A minute on the simulated clock, after which the held level 3 goes up without another
    // completion. The wait that follows is in real time, for the server's thread.
    Run(60);
    ASSERT_TRUE(RunUntil([&] { return server.Level("English") == 3; }));
    EXPECT_EQ(server.Calls("/v1/function/SetLevelNumbers"), 2);
}

}  // namespace
}  // namespace tilefall::test
