// The missing-word report on the play screen: a word the game does not know offers the report
// control for its time; a press keeps the report once and sends it to the analytics sinks.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameWorld.h"
#include "app/PotWordFinder.h"
#include "app/UnknownWordFinder.h"
#include "board/StackBoardController.h"
#include "board/StackCell.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "level/I2Helper.h"
#include "play/MissingWordReport.h"
#include "play/MissingWordReports.h"
#include "play/Toast.h"
#include "shell/AnalyticsChoice.h"
#include "tests/support/GameLaunchFixture.h"
#include "tests/support/TempDir.h"

namespace tilefall::test {
namespace {

// Plays a level on the simulated clock and follows a missing-word report from the drag of an
// unknown word to its stored entry and analytics lines. ToBoard must come first, since it launches
// the game and waits until board and report control exist; DragUnknown then makes the game offer
// the report, and a tap on ReportControl accepts it. Results are read back through Stored, from
// the preferences, and through Lines, from the analytics files in the test's own folder. Timing
// matters, because an offer ends after kOfferSeconds or at the next touch.
class MissingWordSceneTest : public GameLaunchFixture {
  protected:
    TempDir dir;
    // The base class is built first and dir next, so both are ready here. Analytics is opened
    // before any launch, so its files go to this folder from the start.
    MissingWordSceneTest() { session.analytics().Open(dir.path()); }

    // Level 5 of `language`, its board built: the words pot is on there.
    void ToBoard(const std::string& language = "English") {
        Launch(language);
        engine::Preferences::Current().SetInt(I2Helper::SavePrefTerm() + "levelNum_last", kLevel);
        Run(3.1);
        ASSERT_TRUE(WaitForMenu(MenuEnum::main));
        Tap(Find("StartButton"));
        ASSERT_TRUE(WaitForMenu(MenuEnum::game));
        // Gives the board time to be built; the assertions after it stop here with a clear failure
        // instead of letting a null board be used later.
        Run(1.5);
        ASSERT_NE(Board(), nullptr);
        ASSERT_FALSE(Board()->visibleWords.empty());
        ASSERT_NE(Report(), nullptr);
    }

    StackBoardController* Board() { return FindComponent<StackBoardController>("StackBoard"); }
    MissingWordReport* Report() { return FindComponent<MissingWordReport>("MissingWord"); }
    bool ControlShows() { return Find("ReportControl")->activeInHierarchy(); }
    static float CenterX(engine::GameObject* o) {
        // The centre is converted out of the control's own coordinates, so it can be compared with
        // fixed positions on the screen.
        return o->rect().TransformPoint(o->rect().rect().center()).x;
    }

    // Drags three tiles that spell no known word; its text.
    std::string DragUnknown() {
        // The finder searches the board as it stands and gets the words pot too, so the result is
        // neither a level word nor a pot word.
        const auto word = UnknownWordFinder::Find(*Board(), *Board()->wordsPotHolder);
        // A function that returns a value cannot use ASSERT, so a failed search is recorded here
        // and ends with an empty text instead of a drag.
        EXPECT_TRUE(word.has_value());
        if (!word) return "";
        Drag(word->cells);
        return word->text;
    }

    std::string Stored() { return engine::Preferences::Current().GetString(MissingWordReports::kKey); }
    std::vector<std::string> Lines(const char* file) const {
        std::vector<std::string> lines;
        // A file that does not exist simply yields no lines. Other events share these files, hence
        // the filter on missingWord.
        std::ifstream in(dir.path() / file);
        for (std::string line; std::getline(in, line);)
            if (line.find("missingWord") != std::string::npos) lines.push_back(line);
        return lines;
    }

    static constexpr int kLevel = 5;
};

TEST_F(MissingWordSceneTest, AnUnknownWordOffersTheReportUntilItsTimeOrTheNextDrag) {
    ToBoard();
    const std::string word = DragUnknown();
    Run(0.1);
    ASSERT_TRUE(Report()->Offered());
    EXPECT_EQ(Report()->offeredWord(), word);
    EXPECT_TRUE(ControlShows());
    EXPECT_GT(CenterX(Find("ReportControl")), 780.f);  // beside the pill, at its reading end
    // With the 0.1 seconds above this is 0.4 before the end of the offer; the next 0.6 go 0.2 past
    // it.
    Run(MissingWordReport::kOfferSeconds - 0.5);
    EXPECT_TRUE(ControlShows());
    Run(0.6);
    EXPECT_FALSE(ControlShows());
    EXPECT_FALSE(Report()->Offered());

    // Offered again, then the next drag takes it away at its first touch.
    DragUnknown();
    ASSERT_TRUE(ControlShows());
    // A single frame of touch is enough to withdraw the offer, before any word is formed or the
    // pointer is released.
    engine.input().SetPointer(Board()->visibleWords.front().visibleCells.front()->center(), true);
    engine.Step(1.0 / 60);
    EXPECT_FALSE(ControlShows());
    engine.input().SetPointer(Board()->visibleWords.front().visibleCells.front()->center(), false);
    engine.Step(1.0 / 60);
    // Two offers were made and neither was pressed, so nothing may be stored.
    EXPECT_EQ(Stored(), "");
}

TEST_F(MissingWordSceneTest, APressKeepsOneReportAndSendsItOnce) {
    ToBoard();
    const std::string word = DragUnknown();
    ASSERT_TRUE(ControlShows());
    engine::LogCapture log;
    Tap(Find("ReportControl"));
    EXPECT_FALSE(ControlShows());
    const auto stored = nlohmann::json::parse(Stored());
    ASSERT_EQ(stored.size(), 1u) << stored;
    // Comparing whole objects also rules out extra fields, such as the type that a daily level's
    // report carries.
    EXPECT_EQ(stored[0], (nlohmann::json{{"word", word}, {"language", "English"}, {"level", kLevel}}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "missing word reported: language English, level 5"));

    const auto main = Lines("analytics_main.jsonl");
    ASSERT_EQ(main.size(), 1u);
    const auto event = nlohmann::json::parse(main[0]);
    EXPECT_EQ(event["name"], "missingWord");
    // The level is a number in the stored report but text in the analytics event: 5 against "5".
    EXPECT_EQ(event["parameters"],
              (nlohmann::json{{"word", word}, {"language", "English"}, {"level", std::to_string(kLevel)}}));
    EXPECT_EQ(Lines("analytics_second.jsonl").size(), 1u);

    Run(0.2);
    auto* toast = FindComponent<Toast>("MessageToast");
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->currentToast, ToastEnum::missingWordReported);
    EXPECT_TRUE(toast->toastObject->activeInHierarchy());

    // The same word again: no control, and a late press stores and sends nothing.
    Run(MissingWordReport::kOfferSeconds);
    DragUnknown();
    Run(0.1);
    EXPECT_FALSE(ControlShows());
    // Called directly, because the hidden control cannot be tapped; even then the store and the
    // main sink must still hold one report.
    Report()->Report();
    EXPECT_EQ(nlohmann::json::parse(Stored()).size(), 1u);
    EXPECT_EQ(Lines("analytics_main.jsonl").size(), 1u);
}

TEST_F(MissingWordSceneTest, WithAnalyticsOffTheReportIsKeptButNotSent) {
    ToBoard();
    // Switched off after the board is up and before the press, so the choice has to work in a
    // running game. Storing does not depend on it.
    AnalyticsChoice::Set(false, world().analytics);
    DragUnknown();
    ASSERT_TRUE(ControlShows());
    Tap(Find("ReportControl"));
    EXPECT_EQ(nlohmann::json::parse(Stored()).size(), 1u);
    EXPECT_TRUE(Lines("analytics_main.jsonl").empty());
    EXPECT_TRUE(Lines("analytics_second.jsonl").empty());
}

TEST_F(MissingWordSceneTest, LevelWordsAndPotWordsNeverOfferTheReport) {
    ToBoard();
    // Finds words of the pot that lie in a line on the current board; without one the test could
    // not show anything, so it stops.
    const auto pot = PotWordFinder::Find(*Board(), *Board()->wordsPotHolder);
    ASSERT_FALSE(pot.empty()) << "level " << kLevel << " has no pot word in a line";
    Drag(pot.front().cells);
    Run(0.1);
    EXPECT_FALSE(Report()->Offered());
    // A pot word found already is refused as a repeat, still without the control.
    Run(1.0);
    // The same cells again, now as a word that was found before.
    Drag(pot.front().cells);
    Run(0.1);
    EXPECT_FALSE(Report()->Offered());
    // A word of the level itself is the third kind that must not bring the offer.
    Drag(Board()->visibleWords.front().visibleCells);
    Run(0.1);
    EXPECT_FALSE(Report()->Offered());
    EXPECT_EQ(Stored(), "");
}

TEST_F(MissingWordSceneTest, RightToLeftLanguagesHaveTheControlOnTheLeft) {
    ToBoard("Persian");
    DragUnknown();
    ASSERT_TRUE(ControlShows());
    engine::GameObject* control = Find("ReportControl");
    // In English the centre had to lie beyond 780; here it must be left of 300, at the other end
    // of the pill.
    EXPECT_LT(CenterX(control), 300.f);
    Tap(control);
    const auto stored = nlohmann::json::parse(Stored());
    ASSERT_EQ(stored.size(), 1u);
    // The report carries the language being played, not a fixed one.
    EXPECT_EQ(stored[0]["language"], "Persian");
}

}  // namespace
}  // namespace tilefall::test
