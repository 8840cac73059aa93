// Reduced motion changes only what is drawn: the same play (the lucky wheel and its prize, a wrong
// word, a whole level and its level-end screen) gives the same events, analytics and log lines on
// the same frames with the switch off and on, while with it on nothing is ever seen between where
// it starts and where it ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "board/AnimatedLetter.h"
#include "board/StackBoardController.h"
#include "board/StackCell.h"
#include "board/VisibleWord.h"
#include "core/AccessibilityOptions.h"
#include "economy/CoinSplash.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "play/ConfettiBurst.h"
#include "shell/ButtonManager.h"
#include "tests/daily/DailyFixture.h"
#include "tests/support/TempDir.h"

namespace tilefall::test {
namespace {

// What happened, on which frame of the run.
struct Happening {
    long frame;
    std::string what;
    bool operator==(const Happening&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Happening& h) {
    return out << "frame " << h.frame << ": " << h.what;
}

// What the run saw drawn: whether anything stood between its start and its end.
struct Motion {
    int lettersBetween = 0;  // frames with a flying letter off both its start and its slot
    int coinsBetween = 0;    // frames with a coin off both where it was won and the counter
    int wheelBetween = 0;    // frames with the wheel at neither rest nor where it stops
    int pillShaken = 0;      // frames with the selection display off its place
    int confettiPieces = 0;  // confetti pieces seen
    int letterFlights = 0, coinFlights = 0, wheelFrames = 0, confettiBursts = 0;
};

// Listens to the game's event assets and numbers each raise by the run's frame.
class EventRecorder {
  public:
    EventRecorder(std::vector<Happening>& out, const long& frame) : out_(out), frame_(frame) {}

    void Listen(Events& events, bool on) {
        Subscribe<0>(&events.createStackBoard, on);
        Subscribe<1>(&events.showWords, on);
        Subscribe<2>(&events.wordFounded, on);
        Subscribe<3>(&events.wrongWord, on);
        Subscribe<4>(&events.levelCompleted, on);
        Subscribe<5>(&events.goToNextLevel, on);
        Subscribe<6>(&events.showGamePlayButtons, on);
        Subscribe<7>(&events.wordPot, on);
        Subscribe<8>(&events.colorThemeChanged, on);
        Subscribe<9>(&events.levelChanged, on);
        Subscribe<10>(&events.dailyRewardTaken, on);
    }

  private:
    static constexpr const char* kNames[] = {"createStackBoard",    "showWords",       "wordFounded",
                                             "wrongWord",           "levelCompleted",  "goToNextLevel",
                                             "showGamePlayButtons", "wordPot",         "colorThemeChanged",
                                             "levelChanged",        "dailyRewardTaken"};
    template <int N>
    void Heard() {
        out_.push_back({frame_, std::string("event ") + kNames[N]});
    }
    template <int N>
    void Subscribe(GameEvent* event, bool on) {
        GameEvent::Subscribe(event, GameEvent::Listener::Make<&EventRecorder::Heard<N>>(this), on);
    }
    std::vector<Happening>& out_;
    const long& frame_;
};

class ReducedMotionSceneTest : public DailyFixture {
  protected:
    struct Record {
        std::vector<Happening> happenings;
        std::vector<std::string> analytics;
        Motion motion;
    };

    // The whole play with the switch set to `reduced`.
    Record Play(bool reduced) {
        Record run;
        TempDir dir;
        session.analytics().Open(dir.path());
        engine::LogCapture log;
        frame_ = 0;
        linesSeen_ = 0;
        lettersShown_ = coinsShown_ = balanceShown_ = -1;
        run_ = &run;
        EventRecorder recorder(run.happenings, frame_);

        Launch("English");
        engine::Preferences::Current().SetInt(I2Helper::SavePrefTerm() + "levelNum_last", 12);
        engine::Preferences::Current().SetInt("stage_current", 1);  // the daily level is done
        world().accessibility.SetReducedMotion(reduced);
        recorder.Listen(world().events, true);
        Frames(3.1, log);
        EXPECT_TRUE(Until([&] { return Buttons()->currentMenu == MenuEnum::main; }, log));
        Frames(0.2, log);

        // The lucky wheel: a spin to a coin slice and its prize.
        world().config.luckyWheel.UpdateFromText(
            R"({"secondSpinAvailable": false, "itemList": [{"type":1,"count":10,"chance":1},)"
            R"({"type":1,"count":20,"chance":1},{"type":1,"count":30,"chance":1},{"type":1,"count":40,"chance":1}]})");
        Press(Find("DailyButton"), log);
        EXPECT_TRUE(Until([&] { return Buttons()->currentMenu == MenuEnum::luckyWheel; }, log));
        Frames(1.0, log);
        // The same slice after the same spin time in each run.
        wheel()->drawValue = [](double total) { return total * 0.6; };
        world().config.luckyWheel.spinTime_min = world().config.luckyWheel.spinTime_max = 4.f;
        Press(Find("SpinButton"), log);
        EXPECT_TRUE(Until([&] { return wheel()->luckyWheelCondition != LuckyWheelEnum::spinning; }, log));
        Frames(0.5, log);
        Press(Find("SpinButton"), log);  // collect: the coins fly to the counter
        Frames(2.5, log);
        Press(Find("SpinButton"), log);  // back to the main menu
        EXPECT_TRUE(Until([&] { return Buttons()->currentMenu == MenuEnum::main; }, log));
        Frames(1.0, log);

        // A level: a wrong word, then every word, then the level-end screen to its last delay.
        Press(Find("StartButton"), log);
        EXPECT_TRUE(Until([&] { return Buttons()->currentMenu == MenuEnum::game; }, log));
        Frames(1.5, log);
        if (StackBoardController* board = Board(); board && !board->visibleWords.empty()) {
            std::vector<StackCell*> cells = board->visibleWords.front().visibleCells;
            std::reverse(cells.begin(), cells.end());
            Drag(cells, log);
            Frames(1.0, log);
        }
        EXPECT_TRUE(Until(
            [&] {
                if (Buttons()->currentMenu == MenuEnum::gameEnd) return true;
                if (StackBoardController* board = Board(); board && !board->visibleWords.empty())
                    Drag(board->visibleWords.front().visibleCells, log);
                Frames(0.6, log);
                return false;
            },
            log));
        Frames(8.0, log);

        recorder.Listen(world().events, false);
        session.analytics().Close();
        std::ifstream in(dir.path() / "analytics_main.jsonl");
        for (std::string line; std::getline(in, line);) {
            const auto j = nlohmann::json::parse(line, nullptr, false);
            if (j.is_object()) run.analytics.push_back(j.value("kind", "") + " " + j.value("name", ""));
        }
        run_ = nullptr;
        return run;
    }

  private:
    ButtonManager* Buttons() { return FindComponent<ButtonManager>("Managers"); }
    StackBoardController* Board() { return FindComponent<StackBoardController>("StackBoard"); }

    // One frame: new log lines are numbered with it, and what is drawn is looked at.
    void Frame(engine::LogCapture& log) {
        ++frame_;
        engine.Step(1.0 / 60);
        const auto lines = log.Lines();
        // Numbers in lines (angles, random draws, ids) are not events; their order and frame are.
        static const std::regex number("[0-9]+(\\.[0-9]+)?");
        for (std::size_t i = linesSeen_; i < lines.size(); ++i)
            // The advert service retries on its own timer, apart from the game's.
            if (lines[i].text.find("AdMob") == std::string::npos)
                run_->happenings.push_back({frame_, "log " + std::regex_replace(lines[i].text, number, "#")});
        linesSeen_ = lines.size();
        Look(run_->motion);
    }
    void Frames(double seconds, engine::LogCapture& log) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) Frame(log);
    }
    template <class Done>
    bool Until(Done done, engine::LogCapture& log, double maxSeconds = 120) {
        for (int i = 0; i < maxSeconds * 60; ++i) {
            if (done()) return true;
            Frame(log);
        }
        return false;
    }
    void Press(engine::GameObject* object, engine::LogCapture& log) {
        ASSERT_NE(object, nullptr);
        const engine::Vec2 at = object->rect().TransformPoint(object->rect().rect().center());
        engine.input().SetPointer(at, true);
        Frame(log);
        engine.input().SetPointer(at, false);
        Frame(log);
    }
    void Drag(const std::vector<StackCell*>& cells, engine::LogCapture& log) {
        std::vector<engine::Vec2> points;
        for (const StackCell* cell : cells) points.push_back(cell->center());
        for (engine::Vec2 p : points) {
            engine.input().SetPointer(p, true);
            Frame(log);
        }
        engine.input().SetPointer(points.back(), false);
        Frame(log);
    }

    template <class T>
    std::vector<T*> All() {
        std::vector<T*> out;
        for (engine::GameObject* root : engine.scenes().GetActiveScene().rootObjects())
            root->GetComponentsInChildren<T>(out);
        return out;
    }
    static bool Near(engine::Vec2 a, engine::Vec2 b) {
        return std::abs(a.x - b.x) + std::abs(a.y - b.y) < 0.5f;
    }

    // A count that matters to the player (letters and coins on their way, the balance shown) is a
    // happening whenever it changes: arrivals and grants must come on the same frames.
    void Note(const char* what, long value, long& last) {
        if (value != last)
            run_->happenings.push_back({frame_, std::string(what) + " " + std::to_string(value)});
        last = value;
    }

    void Look(Motion& m) {
        const auto letters = All<AnimatedLetter>();
        long coinsOnTheirWay = 0;
        for (const CoinSplash* coin : All<CoinSplash>()) coinsOnTheirWay += coin->isFlying();
        Note("letters on their way", static_cast<long>(letters.size()), lettersShown_);
        Note("coins on their way", coinsOnTheirWay, coinsShown_);
        if (CoinInfo* counter = coins(); counter && counter->coin_text)
            Note("balance shown", std::atol(counter->coin_text->text().c_str()), balanceShown_);
        for (const AnimatedLetter* letter : letters) {
            const engine::Vec2 at = letter->rectTransform().position();
            m.letterFlights += letter->delayTime >= letter->delay;
            m.lettersBetween += letter->delayTime >= letter->delay && !Near(at, letter->startPosition) &&
                                !Near(at, letter->endPosition);
        }
        for (const CoinSplash* coin : All<CoinSplash>()) {
            if (!coin->isFlying()) continue;
            const engine::Vec2 at = coin->rectTransform().position();
            ++m.coinFlights;
            m.coinsBetween += !Near(at, coin->pos_start) && !Near(at, coin->pos_end);
        }
        if (LuckyWheel* w = wheel(); w && w->luckyWheelCondition == LuckyWheelEnum::spinning) {
            const float angle = Find("Wheel")->rect().rotation();
            ++m.wheelFrames;
            m.wheelBetween +=
                std::abs(angle) > 0.01f && std::abs(angle - world().config.luckyWheel.angleSpin()) > 0.01f;
        }
        if (engine::GameObject* pill = Find("Pill"); pill && pill->activeInHierarchy())
            m.pillShaken += std::abs(pill->rect().anchoredPosition().x - 400.f) > 0.01f;
        for (ConfettiBurst* burst : All<ConfettiBurst>()) {
            m.confettiBursts += 1;
            for (std::size_t i = 0; i < burst->gameObject().childCount(); ++i)
                m.confettiPieces += burst->gameObject().GetChild(i)->activeInHierarchy();
        }
    }

    long frame_ = 0;
    long lettersShown_ = -1, coinsShown_ = -1, balanceShown_ = -1;
    std::size_t linesSeen_ = 0;
    Record* run_ = nullptr;
};

TEST_F(ReducedMotionSceneTest, TheSamePlayGivesTheSameEventsOnTheSameFramesWithOnlyTheDrawingChanged) {
    // A first launch does what a process does once (the remote settings, the first-open events);
    // the two compared runs are both later launches.
    Play(false);
    const Record full = Play(false);
    const Record reduced = Play(true);

    // The full motion moved: the checks below can see movement.
    EXPECT_GT(full.motion.lettersBetween, 0);
    EXPECT_GT(full.motion.coinsBetween, 0);
    EXPECT_GT(full.motion.wheelBetween, 0);
    EXPECT_GT(full.motion.pillShaken, 0);
    EXPECT_GT(full.motion.confettiPieces, 0);

    // Reduced: every flight, spin and shake still ran, but nothing was seen on its way.
    EXPECT_GT(reduced.motion.letterFlights, 0);
    EXPECT_GT(reduced.motion.coinFlights, 0);
    EXPECT_GT(reduced.motion.wheelFrames, 0);
    EXPECT_GT(reduced.motion.confettiBursts, 0);
    EXPECT_EQ(reduced.motion.lettersBetween, 0);
    EXPECT_EQ(reduced.motion.coinsBetween, 0);
    EXPECT_EQ(reduced.motion.wheelBetween, 0);
    EXPECT_EQ(reduced.motion.pillShaken, 0);
    EXPECT_EQ(reduced.motion.confettiPieces, 0);

    // The same things happened on the same frames, in the same order.
    // The run reached every part it means to compare.
    std::vector<std::string> seen;
    for (const Happening& h : full.happenings) seen.push_back(h.what);
    for (const char* part : {"log >>> targetCondition : spinning", "log >>> targetCondition : reward",
                             "event wrongWord", "event wordFounded", "event levelCompleted"})
        EXPECT_NE(std::find(seen.begin(), seen.end(), part), seen.end()) << part;
    EXPECT_EQ(full.happenings, reduced.happenings);
    EXPECT_GT(full.analytics.size(), 5u);
    EXPECT_EQ(full.analytics, reduced.analytics);
    EXPECT_TRUE(engine::Preferences::Current().GetBool(AccessibilityOptions::kReducedMotionKey));
}

// The switch on the settings card reaches the drawing at once, and a stored choice is in force
// from the start.
TEST_F(ReducedMotionSceneTest, TheSettingsSwitchTurnsItOnAndOffAtOnceAndAStoredChoiceHoldsFromTheStart) {
    LaunchToMainMenu();
    Run(1.5);
    EXPECT_FALSE(engine.motion().reduced());
    Tap(Find("SettingButton"));
    engine::GameObject* toggle = Find("ReducedMotionRow")->FindChild("Toggle");
    Tap(toggle);
    EXPECT_TRUE(engine.motion().reduced());
    Tap(toggle);
    EXPECT_FALSE(engine.motion().reduced());
    Tap(toggle);

    // The next start reads it before anything moves.
    engine.motion().SetReduced(false);
    std::string error;
    ASSERT_TRUE(PrepareSession(session, "English", error)) << error;
    engine::Preferences::Current().SetBool(AccessibilityOptions::kReducedMotionKey, true);
    world().accessibility.Load();
    session.Launch(engine);
    ASSERT_TRUE(WaitForMenu(MenuEnum::main));
    EXPECT_TRUE(engine.motion().reduced());
}

}  // namespace
}  // namespace tilefall::test
