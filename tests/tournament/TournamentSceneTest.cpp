// The tournament in the real game on the simulated clock: the pop-up queue's alert, the points of
// found words and of flights cut short, the ranking page's move, the nickname dialog and the prize.
#include <gtest/gtest.h>

#include <memory>

#include "app/GameWorld.h"
#include "board/StackBoardController.h"
#include "board/StackCell.h"
#include "board/VisibleWord.h"
#include "economy/CoinInfo.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Preferences.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/TextInput.h"
#include "engine/WallClock.h"
#include "platform/Reachability.h"
#include "shell/ButtonManager.h"
#include "tests/support/GameLaunchFixture.h"
#include "tournament/TournamentButtonManager.h"
#include "tournament/TournamentList.h"
#include "tournament/TournamentListItem.h"
#include "tournament/TournamentManager.h"
#include "tournament/TournamentNameDialogManager.h"
#include "tournament/TournamentPointsManager.h"
#include "tournament/TournamentRewardDialogManager.h"
#include "tournament/TournamentTimeText.h"

namespace tilefall::test {
namespace {

// Plays the tournament through the launched game with two separate times: Run and Step move game
// time, while calendar time moves only when a test advances the manual clock. The helpers form a
// path: ToMainMenu launches the game and sets the tournament, a test joins with FirstTime(false),
// and Open or ToGame then enters the screen it needs.
class TournamentSceneTest : public GameLaunchFixture {
  protected:
    TournamentSceneTest() { engine::WallClock::Set(clock); }

    // The main menu with a tournament that started `minutesAgo` minutes ago for two hours.
    void ToMainMenu(double minutesAgo = 60) {
        Launch();
        Run(0.5);  // the configuration's first pass has run in the loading scene
        // By default 60 of the 120 minutes are gone, so a test that advances the clock by two
        // hours stands at minute 180, past the end.
        world().config.tournament.SetData({120, DateTime::Now().AddMinutes(-minutesAgo)});
        ASSERT_TRUE(WaitForMenu(MenuEnum::main));
        Run(0.6);
    }
    ButtonManager& Buttons() { return *FindComponent<ButtonManager>("Managers"); }
    StarTournamentDataSource& Tournament() { return world().tournament; }
    void Open(MenuEnum menu) {
        // Going through main first means the wanted menu is entered afresh, even when it is
        // already showing.
        Buttons().SetNextMenu(MenuEnum::main);
        Buttons().SetNextMenu(menu);
        Run(0.1);
    }
    void ToGame() {
        Open(MenuEnum::main);
        Tap(Find("StartButton"));
        ASSERT_TRUE(WaitForMenu(MenuEnum::game));
        Run(0.6);
    }
    void FindAWord() {
        auto* board = FindComponent<StackBoardController>("StackBoard");
        ASSERT_NE(board, nullptr);
        ASSERT_FALSE(board->visibleWords.empty());
        // The centres are copied out before the first press, since the board may change its
        // visible words while the drag is played.
        std::vector<engine::Vec2> points;
        for (const StackCell* cell : board->visibleWords.front().visibleCells)
            points.push_back(cell->center());
        for (const engine::Vec2& p : points) {
            engine.input().SetPointer(p, true);
            engine.Step(1.0 / 60);
        }
        engine.input().SetPointer(points.back(), false);
        engine.Step(1.0 / 60);
    }
    bool RunUntilFlying(const TournamentPointsManager& counter) {
        // At most 240 frames, which is 4 seconds. It stops at the first star in the air, so the
        // caller can still check the state before the star lands.
        for (int frame = 0; frame < 4 * 60; ++frame) {
            if (counter.flightsInAir() > 0) return true;
            engine.Step(1.0 / 60);
        }
        return false;
    }
    TournamentList& List() { return *FindComponent<TournamentList>("ScrollView"); }

    std::shared_ptr<engine::ManualWallClock> clock = std::make_shared<engine::ManualWallClock>();
};

TEST_F(TournamentSceneTest, TheAlertOpensFromThePopUpQueueWhileATournamentRunsForANewPlayer) {
    ToMainMenu();
    EXPECT_TRUE(WaitForMenu(MenuEnum::newTournamentAlert, 2));
    Tap(Find("TournamentAlertOk"));
    EXPECT_TRUE(WaitForMenu(MenuEnum::main, 2));
    EXPECT_TRUE(Tournament().FirstTime()) << "the alert itself does not join";
}

TEST_F(TournamentSceneTest, FoundWordsOfAJoinedTournamentFlyAndCountWhenTheyLand) {
    ToMainMenu();
    // Joining comes before entering the game, because the counter stays off for a player who has
    // not joined.
    Tournament().FirstTime(false);
    ToGame();
    auto* counter = FindComponent<TournamentPointsManager>("TournamentCounter");
    ASSERT_TRUE(counter->content->activeSelf());
    FindAWord();
    // The star leaves once the word shows on the top board.
    ASSERT_TRUE(RunUntilFlying(*counter));
    EXPECT_EQ(Tournament().myPoints(), 0) << "the star is still in the air";
    Run(TournamentPointsManager::kFlightSeconds + 0.1);
    EXPECT_EQ(counter->flightsInAir(), 0);
    EXPECT_EQ(Tournament().myPoints(), 1);
    EXPECT_EQ(engine::Preferences::Current().GetInt("Tournament01_myPoints"), 1);

    // A star whose counter goes away before it lands counts at once.
    FindAWord();
    ASSERT_TRUE(RunUntilFlying(*counter));
    // Leaving the game cuts the second flight short, and its point joins the first at once: 1 + 1
    // = 2.
    Open(MenuEnum::main);
    EXPECT_EQ(Tournament().myPoints(), 2);
    EXPECT_EQ(counter->flightsInAir(), 0);
}

TEST_F(TournamentSceneTest, PointsOutsideARunningTournamentOrBeforeJoiningAreIgnored) {
    ToMainMenu();
    ToGame();  // not joined: the counter is off
    auto* counter = FindComponent<TournamentPointsManager>("TournamentCounter");
    EXPECT_FALSE(counter->content->activeSelf());
    FindAWord();
    Run(3.5);
    EXPECT_EQ(Tournament().myPoints(), 0);

    Tournament().FirstTime(false);
    // Entering the game again after joining turns the counter on. The point raised below is then
    // ignored because the tournament has ended, not because the counter is off.
    ToGame();
    ASSERT_TRUE(counter->content->activeSelf());
    clock->Advance(2 * 3600);  // the tournament ends while the counter is on
    world().events.addPoints.Raise(nullptr, 1);
    Run(1.5);
    EXPECT_EQ(Tournament().myPoints(), 0);
}

TEST_F(TournamentSceneTest, AFirstVisitSlidesThePlayersRowUpFromTheBottom) {
    ToMainMenu();
    Tournament().FirstTime(false);
    // A rival has at most 19 + 60 = 79 points after an hour, so 1000 is ahead of them all.
    Tournament().myPoints(1000);  // first place
    Open(MenuEnum::tournament);
    TournamentList& list = List();
    ASSERT_TRUE(list.moving());
    TournamentListItem* own = list.myItem;
    // Items count from 0, so index 99 is place 100, which is also the last rank a player starts a
    // tournament with.
    ASSERT_EQ(own, list.items[99]) << "the row starts at the last place";
    EXPECT_EQ(own->rankText->text(), "1") << "already labelled with its new rank";
    // The position field is a row's resting place, while anchoredPosition is where it stands now.
    // Y grows upwards, so the top place has the greater value.
    const engine::Vec2 bottom = list.items[99]->position, top = list.items[0]->position;
    Run(3.0);
    const float y = own->rectTransform().anchoredPosition().y;
    EXPECT_GT(y, bottom.y);
    EXPECT_LT(y, top.y);
    EXPECT_EQ(list.items[98]->rectTransform().anchoredPosition().y, list.items[99]->position.y)
        << "the rows it has passed have moved down by one place";
    EXPECT_EQ(list.items[1]->rectTransform().anchoredPosition().y, list.items[1]->position.y)
        << "the rows still above it wait";
    // Together with the 3 seconds above this makes 6.5, the time other tests also allow for the
    // move to finish.
    Run(3.5);
    EXPECT_FALSE(list.moving());
    EXPECT_EQ(own->rectTransform().anchoredPosition().y, top.y);
    // The finished move leaves 1 as the last rank, so the next visit starts and ends on the same
    // place.
    EXPECT_EQ(Tournament().myLastRank(), 1);

    // Back again with the same rank: nothing moves.
    Open(MenuEnum::main);
    Open(MenuEnum::tournament);
    Run(0.2);
    EXPECT_FALSE(List().moving());
    EXPECT_EQ(List().myItem, List().items[0]);
    for (std::size_t i = 0; i < 100; ++i)
        EXPECT_EQ(List().items[i]->rectTransform().anchoredPosition().y, List().items[i]->position.y) << i;
}

TEST_F(TournamentSceneTest, ThePlayersRowStaysInSightAtTheBottomWhileItsPlaceIsScrolledBelow) {
    ToMainMenu();
    Tournament().FirstTime(false);
    Tournament().myPoints(20);  // somewhere in the middle of the field
    Open(MenuEnum::tournament);
    Run(6.5);
    TournamentList& list = List();
    ASSERT_FALSE(list.moving());
    TournamentListItem* own = list.myItem;
    const engine::Vec2 place = own->rectTransform().anchoredPosition();
    // Drag the list down (towards its top) far enough that the row's place leaves the view.
    engine::GameObject* view = Find("ScrollView");
    const engine::Vec2 from = view->rect().TransformPoint(view->rect().rect().center());
    for (int step = 0; step <= 20; ++step) {
        // The pointer runs from 400 above the centre to 400 below it in steps of 40: 400 - 40 * 20
        // = -400. It stays pressed, so the second loop carries on the same drag from there.
        engine.input().SetPointer({from.x, from.y + 400 - 40.f * static_cast<float>(step)}, true);
        engine.Step(1.0 / 60);
    }
    engine::RectTransform& row = own->rectTransform();
    const float viewHeight = view->rect().size().y;
    // Adding the content's offset turns the row's place in the list into a place in the view, with
    // 0 at the top edge and -viewHeight at the bottom. For a view 900 high and a row 100 high, the
    // pinned centre lies at 50 - 900 = -850.
    const float inView =
        row.anchoredPosition().y + Find("ScrollView")->FindChild("Content")->rect().anchoredPosition().y;
    EXPECT_NE(row.anchoredPosition().y, place.y) << "pinned, away from its place";
    EXPECT_NEAR(inView, row.size().y / 2 - viewHeight, 0.5f) << "half a row above the bottom edge";
    // Back again: the row returns to its place.
    for (int step = 0; step <= 20; ++step) {
        engine.input().SetPointer({from.x, from.y - 400 + 40.f * static_cast<float>(step)}, true);
        engine.Step(1.0 / 60);
    }
    engine.input().SetPointer({from.x, from.y}, false);
    engine.Step(1.0 / 60);
    EXPECT_EQ(row.anchoredPosition().y, place.y);
}

TEST_F(TournamentSceneTest, TheNicknameDialogTakesATypedNameAndRefusesAnEmptyOne) {
    ToMainMenu();
    Tournament().FirstTime(false);
    Open(MenuEnum::tournament);
    Run(6.5);
    TournamentListItem* own = List().myItem;
    ASSERT_NE(own, nullptr);
    const std::string before = TournamentDataSourceBase::myName();
    own->OnClick();
    auto* dialog = FindComponent<TournamentNameDialogManager>("TournamentName");
    ASSERT_TRUE(dialog->dialog->activeSelf());
    Run(0.1);
    EXPECT_TRUE(engine.input().TextInputWanted()) << "typing is on while the field shows";
    // One backspace for each character empties the field, 13 of them for a default guest name.
    for (std::size_t i = 0; i < before.size(); ++i)
        engine.input().QueueTextKey(engine::TextEdit::Kind::Backspace);
    Run(0.1);
    EXPECT_EQ(dialog->NameInput->text(), "");
    dialog->OnOK();
    EXPECT_TRUE(dialog->dialog->activeSelf()) << "an empty name is refused";
    EXPECT_EQ(TournamentDataSourceBase::myName(), before);

    // The control character \x07 is dropped, and the first 20 characters of the rest end with the
    // space after "the": 4 + 9 + 3 + 4 = 20.
    engine.input().QueueText("Ada\x07 Lovelace of the Analytical Engine");
    Run(0.1);
    dialog->nextAvatar();
    dialog->OnOK();
    EXPECT_FALSE(dialog->dialog->activeSelf());
    EXPECT_EQ(TournamentDataSourceBase::myName(), "Ada Lovelace of the ")
        << "20 letters, control characters out";
    EXPECT_EQ(engine::Preferences::Current().GetInt("ZV_playerAvatar"), 1);
    EXPECT_EQ(own->playerName, "Ada Lovelace of the ");
    Run(0.1);
    EXPECT_FALSE(engine.input().TextInputWanted());
}

TEST_F(TournamentSceneTest, ThePrizeOfAnEndedTournamentIsOfferedAndPaidOnce) {
    ToMainMenu(60);
    Tournament().FirstTime(false);
    Tournament().myPoints(1000);
    // Minute 180 of a 120-minute tournament: it is over, and with 1000 points the player is first,
    // which pays 2000 coins.
    clock->Advance(2 * 3600);
    auto* coins = FindComponent<CoinInfo>("CoinCounter");
    const int start = coins->coin_value;
    Open(MenuEnum::tournamentReward);
    Tap(Find("TournamentCollect"));
    Run(0.2);
    EXPECT_EQ(coins->coin_value, start + 2000);
    EXPECT_TRUE(Buttons().currentMenu == MenuEnum::tournament);
    // The wait lets the ranking page finish its move, after which the result counts as shown and
    // no second prize is paid.
    Run(7);
    EXPECT_TRUE(Tournament().ResultShown());
    Open(MenuEnum::tournamentReward);
    Tap(Find("TournamentCollect"));
    Run(0.2);
    EXPECT_EQ(coins->coin_value, start + 2000) << "paid once";
}

TEST_F(TournamentSceneTest, TheButtonLeadsToTheStartDialogThenThePageAndShowsTheRankAndCountdown) {
    ToMainMenu();
    auto* button = FindComponent<TournamentButtonManager>("TournamentButton");
    ASSERT_TRUE(button->content->activeSelf());
    EXPECT_EQ(button->SubtitleText->text(), "New");
    EXPECT_FALSE(button->rankBadge->activeSelf());
    // The pop-up queue may have opened the alert for a new player by now. Going back to main puts
    // the button within reach of the tap.
    Open(MenuEnum::main);
    Tap(button->content);
    EXPECT_TRUE(WaitForMenu(MenuEnum::tournamentStart, 1));
    Tap(Find("TournamentStartLevel"));
    EXPECT_TRUE(WaitForMenu(MenuEnum::game, 3)) << "the start button starts the level";
    EXPECT_FALSE(Tournament().FirstTime()) << "and joins";

    Open(MenuEnum::main);
    // A little over a second gives the button time to refresh its text. Of the 120 minutes exactly
    // 60 are left, since this test does not advance the clock.
    Run(1.1);
    EXPECT_EQ(button->SubtitleText->text(), "01:00:00") << "the time left (the calendar clock stands still)";
    EXPECT_TRUE(button->rankBadge->activeSelf());
    EXPECT_EQ(button->RankText->text(), std::to_string(Tournament().myCurrentRank));
    Tap(button->content);
    EXPECT_TRUE(WaitForMenu(MenuEnum::tournament, 1));
}

TEST_F(TournamentSceneTest, OfflineTheButtonHidesWithinSevenSecondsAndNothingIsOffered) {
    auto offline = std::make_shared<platform::FixedReachability>(true);
    // Put in place before the launch, so the game starts with this connection, which is online at
    // first.
    world().reachability = offline;
    ToMainMenu();
    auto* button = FindComponent<TournamentButtonManager>("TournamentButton");
    Tournament().FirstTime(false);
    offline->SetOnline(false);
    Open(MenuEnum::main);
    Run(7.5);
    EXPECT_FALSE(button->content->activeSelf());
    auto* reward = FindComponent<TournamentRewardDialogManager>("TournamentReward");
    clock->Advance(2 * 3600);
    // The tournament is joined, over and won, so the connection alone decides between the two
    // CanShow answers.
    Tournament().myPoints(1000);
    EXPECT_FALSE(reward->CanShow()) << "no prize is offered offline";
    offline->SetOnline(true);
    EXPECT_TRUE(reward->CanShow());
}

TEST(TournamentTimeTextTest, TheTimeLeftReadsInWholeHoursMinutesAndSeconds) {
    struct Case {
        double seconds;
        const char* shown;
    };
    // Fractions are cut, not rounded, so 3599.9 stays below the hour. Hours do not wrap at a day
    // and may take three digits: 361061 seconds are 100 hours, 1 minute and 1 second.
    for (const Case& c : {Case{3599.9, "00:59:59"}, Case{7200, "02:00:00"},
                          Case{100 * 3600 + 61, "100:01:01"}, Case{0.4, "00:00:00"}})
        EXPECT_EQ(TournamentTimeText::Format(c.seconds), c.shown) << c.seconds;
}

}  // namespace
}  // namespace tilefall::test
