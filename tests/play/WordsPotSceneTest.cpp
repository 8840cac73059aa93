// The words pot in the real game on the simulated clock: extra words dragged on the stack board
// go into the pot once, are counted (and a full gauge paid) as they are accepted, show on the
// button's gauge only on the furthest level, and come back in the menu after the game was closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameWorld.h"
#include "app/PotWordFinder.h"
#include "board/AnimatedLetter.h"
#include "board/StackBoardController.h"
#include "board/StackCell.h"
#include "economy/CoinInfo.h"
#include "economy/CoinSplash.h"
#include "engine/AudioOutput.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/NullAudioOutput.h"
#include "engine/Preferences.h"
#include "engine/Text.h"
#include "level/I2Helper.h"
#include "play/WordsPot.h"
#include "play/WordsPotMenu.h"
#include "shell/ButtonManager.h"
#include "shell/StartManager.h"
#include "tests/support/GameLaunchFixture.h"

namespace tilefall::test {
namespace {

constexpr int kReached = 12;  // a level of five words, with extra words on its board

// Tournament points as the tournament will hear them: where they fly from and how many.
struct PointsRecorder {
    using Listener = AddPointsEvent::Listener;
    explicit PointsRecorder(AddPointsEvent& e) : event(e) {
        event.AddListener(Listener::Make<&PointsRecorder::OnAddPoints>(this));
    }
    ~PointsRecorder() { event.RemoveListener(Listener::Make<&PointsRecorder::OnAddPoints>(this)); }
    void OnAddPoints(const engine::RectTransform* from, int count) { raises.emplace_back(from, count); }
    AddPointsEvent& event;
    std::vector<std::pair<const engine::RectTransform*, int>> raises;
};

class WordsPotSceneTest : public GameLaunchFixture {
  protected:
    void ToMainMenu(int reached, const std::string& language = "English") {
        Launch(language);
        engine::Preferences::Current().SetInt(I2Helper::SavePrefTerm() + "levelNum_last", reached);
        Run(3.1);
        ASSERT_TRUE(WaitForMenu(MenuEnum::main));
    }
    void StartLevel() {
        Tap(Find("StartButton"));
        ASSERT_TRUE(WaitForMenu(MenuEnum::game));
        Run(0.8);
    }
    WordsPotMenu* Menu() { return FindComponent<WordsPotMenu>("PotButton"); }
    StackBoardController* Board() { return FindComponent<StackBoardController>("StackBoard"); }
    CoinInfo* Coins() { return FindComponent<CoinInfo>("CoinCounter"); }
    const std::vector<std::string>& PotWords() { return world().wordsPotHolder.foundedWords_Level(); }

    // An extra word lying on the board now; the test stops when there is none.
    PotWordOnBoard APotWord() {
        const std::vector<PotWordOnBoard> words = PotWordFinder::Find(*Board(), world().wordsPotHolder);
        if (words.empty()) ADD_FAILURE() << "no extra word on the board";
        return words.empty() ? PotWordOnBoard{} : words.front();
    }
    static int Played(const std::string& clip) {
        auto* out = dynamic_cast<engine::NullAudioOutput*>(&engine::AudioOutput::Current());
        if (!out) return -1;
        return static_cast<int>(std::count_if(out->voices().begin(), out->voices().end(),
                                              [&](const auto& v) { return v.clip == clip; }));
    }
    static int Stored(const char* key) { return engine::Preferences::Current().GetInt(key, 0); }
};

// Its letters fly into the pot button and it brings one tournament point from there.
TEST_F(WordsPotSceneTest, TheSameExtraWordTwiceInALevelCountsOnce) {
    ToMainMenu(kReached);
    PointsRecorder points(world().events.addPoints);
    StartLevel();
    const PotWordOnBoard word = APotWord();
    ASSERT_FALSE(word.cells.empty());
    Drag(word.cells);
    std::vector<AnimatedLetter*> flying;
    Find("PotButton")->GetComponentsInChildren(flying);
    EXPECT_EQ(flying.size(), word.cells.size());
    Run(1.0);
    ASSERT_EQ(PotWords(), std::vector<std::string>{word.text});
    EXPECT_EQ(Stored(WordsPotMenu::kFoundedCountKey), 1);
    EXPECT_EQ(Played("game_podWord"), 1);
    ASSERT_EQ(points.raises.size(), 1u);
    EXPECT_EQ(points.raises[0].first, &Find("PotButton")->rect());
    EXPECT_EQ(points.raises[0].second, 1);

    Drag(word.cells);
    Run(1.0);
    EXPECT_EQ(PotWords(), std::vector<std::string>{word.text});
    EXPECT_EQ(Stored(WordsPotMenu::kFoundedCountKey), 1);
    EXPECT_EQ(Played("game_duplicated"), 1) << "the second time is a repeated word";
    EXPECT_EQ(points.raises.size(), 1u);
    EXPECT_EQ(engine::Preferences::Current().GetStringArray(WordsPot::LastLevelPotKey(LevelType::Normal)),
              std::vector<std::string>{word.text});
}

// potMax 5 with 4 in the gauge: the next word pays the tier's coins as it is accepted and the
// gauge starts over; the pop and the coin flight follow, or, when the play screen closes first,
// the counter just shows the coins.
TEST_F(WordsPotSceneTest, AFullGaugePaysItsTierAsTheWordIsAcceptedAndStartsOver) {
    ToMainMenu(kReached);
    Menu()->wordsPotInfo = {{0, 5, 25}, {1, 6, 40}};
    int paid = 0;
    for (const bool leaveAtOnce : {false, true}) {
        SCOPED_TRACE(leaveAtOnce ? "leaving the play screen at once" : "staying");
        engine::Preferences::Current().SetInt(WordsPotMenu::kFoundedCountKey, 4);
        engine::Preferences::Current().SetInt(WordsPotMenu::kLoopNumKey, 0);
        StartLevel();
        ASSERT_EQ(Menu()->foundedCount_max, 5);
        const int before = Coins()->coin_value;
        const std::string shown = Coins()->coin_text->text();
        const PotWordOnBoard word = APotWord();
        ASSERT_FALSE(word.cells.empty());
        Drag(word.cells);
        paid += 25;

        EXPECT_EQ(engine::Preferences::Current().GetInt(CoinInfo::kCoinKey), before + 25) << "paid at once";
        EXPECT_EQ(Stored(WordsPotMenu::kLoopNumKey), 1);
        EXPECT_EQ(Stored(WordsPotMenu::kFoundedCountKey), 0);
        EXPECT_EQ(Coins()->coin_text->text(), shown) << "the counter waits for the coin flight";
        const int pops = Played("game_podCoinPop");
        if (leaveAtOnce) {
            FindComponent<ButtonManager>("Managers")->BackMenu();
            Run(1.5);
            EXPECT_EQ(Coins()->coin_text->text(), std::to_string(before + 25));
            EXPECT_EQ(Played("game_podCoinPop"), pops);
        } else {
            Run(0.4 + 0.5 + 0.1);  // the pot event, then the gauge's run to the top
            EXPECT_TRUE(Coins()->coinSplash_script->isFlying());
            EXPECT_EQ(Played("game_podCoinPop"), pops + 1);
            Run(2.0);
            EXPECT_EQ(Coins()->coin_text->text(), std::to_string(before + 25));
            EXPECT_LT(Menu()->circleBar_image->fillAmount(), 0.05f) << "the gauge is empty again";
            EXPECT_EQ(Menu()->foundedCount_max, 5) << "the next tier applies once the button comes back";
            FindComponent<ButtonManager>("Managers")->BackMenu();
            Run(1.0);
        }
        EXPECT_EQ(Menu()->coinsPaid, paid);
        EXPECT_EQ(engine::Preferences::Current().GetInt(CoinInfo::kCoinKey), before + 25) << "paid once";
    }
}

TEST_F(WordsPotSceneTest, AReplayedOldLevelShowsNoGaugeYetItsExtraWordsCount) {
    ToMainMenu(kReached + 3);
    FindComponent<StartManager>("Managers")->ChooseLevel(kReached);
    ASSERT_TRUE(WaitForMenu(MenuEnum::game));
    Run(0.8);
    EXPECT_FALSE(Menu()->circleBar_image->gameObject().activeSelf());
    const PotWordOnBoard word = APotWord();
    ASSERT_FALSE(word.cells.empty());
    Drag(word.cells);
    Run(1.0);
    EXPECT_EQ(PotWords(), std::vector<std::string>{word.text});
    EXPECT_EQ(Stored(WordsPotMenu::kFoundedCountKey), 1);
    EXPECT_FALSE(engine::Preferences::Current().HasKey(WordsPot::LastLevelPotKey(LevelType::Normal)))
        << "an old level keeps its pot words only while it is on the board";
}

// The words stay in the store: a game opened again starts with an empty pot in memory and shows
// them in the menu, right-to-left fixed where the language reads so.
class WordsPotMenuTest : public WordsPotSceneTest, public testing::WithParamInterface<const char*> {};

TEST_P(WordsPotMenuTest, ThePotWordsOfTheFurthestLevelComeBackInTheMenuAfterTheGameWasClosed) {
    ToMainMenu(kReached, GetParam());
    StartLevel();
    const PotWordOnBoard word = APotWord();
    ASSERT_FALSE(word.cells.empty());
    Drag(word.cells);
    Run(1.0);
    FindComponent<ButtonManager>("Managers")->BackMenu();
    Run(1.0);
    world().wordsPotHolder.wordsPot().foundedWords_Level.clear();  // all a new process would have
    StartLevel();
    ASSERT_EQ(PotWords(), std::vector<std::string>{word.text});

    Tap(Find("PotButton"));
    Run(0.5);
    ASSERT_TRUE(Find("WordsPotMenu")->activeSelf());
    EXPECT_EQ(Played("game_podMenuOpen"), 1);
    const engine::GameObject* row = Menu()->listParent->children().front();
    EXPECT_TRUE(row->activeSelf());
    EXPECT_EQ(row->GetComponentInChildren<engine::Text>(true)->text(),
              I2Helper::IsRTL() ? I2Helper::Localize(word.text) : word.text);
    EXPECT_FALSE(Menu()->emptyList_object->activeSelf());
    Tap(Find("WordsPotMenu")->FindChild("Card")->FindChild("Close"));
    Run(0.3);
    EXPECT_FALSE(Find("WordsPotMenu")->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Languages, WordsPotMenuTest, testing::Values("English", "Persian", "Arabic"));

}  // namespace
}  // namespace tilefall::test
