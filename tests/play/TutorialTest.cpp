/*
 * Plays the tutorials through the real main scene and checks when each pop-up shows, what it says,
 * what input it lets through and which one-time flag it leaves behind. Most tests enter through
 * Play, which prepares the stored progress, launches the game and taps the start button; two set
 * up the launch themselves because they change state between launch and start. From there the
 * tests drag words, tap buttons or raise events, and step the simulated clock to measure delays.
 * The expected word is read from the front of the board's visible words, so it follows the board's
 * current state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/GameWorld.h"
#include "board/BoardLetters.h"
#include "board/BoardWordsPot.h"
#include "board/StackBoardController.h"
#include "board/StackCell.h"
#include "board/WordObject.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "level/FoundedWordsArray.h"
#include "level/Level.h"
#include "level/LevelHolder.h"
#include "play/TutorialFlags.h"
#include "play/TutorialHandController.h"
#include "play/TutorialManager.h"
#include "play/WordTutorial.h"
#include "shell/ButtonManager.h"
#include "tests/support/GameLaunchFixture.h"

namespace tilefall::test {
namespace {

// Counts how often an event is raised during its own lifetime. The listener is bound to this
// object's address, so the destructor must unregister it, and the event has to outlive the
// counter.
struct Counter {
    explicit Counter(GameEvent& e) : event(e) {
        event.RegisterListener(GameEvent::Listener::Make<&Counter::On>(this));
    }
    ~Counter() { event.UnRegisterListener(GameEvent::Listener::Make<&Counter::On>(this)); }
    void On(const EventArgs&) { ++count; }
    GameEvent& event;
    int count = 0;
};

// The tutorials in the real main scene: a player who has reached `level` (with the given
// one-time flags already set) presses the start button and plays on the simulated clock.
class TutorialTest : public GameLaunchFixture {
  protected:
    // The level and the flags are stored before the launch, so the game starts with them already
    // in place. A failed ASSERT here leaves just this helper, and the calling test runs on.
    void Play(int level, std::initializer_list<const char*> flags = {}) {
        std::string error;
        ASSERT_TRUE(PrepareSession(session, "English", error)) << error;
        engine::Preferences::Current().SetInt("EnglishlevelNum_last", level);
        for (const char* flag : flags) TutorialFlags::Set(flag);
        session.Launch(engine);
        Run(3.1);
        Tap(Find("StartButton"));
        ASSERT_TRUE(WaitForMenu(MenuEnum::game));
    }
    // These accessors dereference what they find, so they need the scene that Play or a direct
    // launch has brought up.
    TutorialManager& Manager() { return *FindComponent<TutorialManager>("Tutorials"); }
    StackBoardController& Board() { return *FindComponent<StackBoardController>("StackBoard"); }
    bool Shown(const std::string& name) { return Find(name)->activeSelf(); }
    bool WaitPanel() { return Shown("TutorialWaitPanel"); }
    std::string DialogText(const std::string& popUp) {
        return Find(popUp)->GetComponentInChildren<engine::Text>()->text();
    }

    // Finds the first readable word.
    std::string FindAWord() {
        // Taken by value, because the drag can change the board's list of visible words while the
        // word's cells are still in use.
        const VisibleWord word = Board().visibleWords.front();
        const std::string text = word.wordObject->stackWord;
        Drag(word.visibleCells);
        return text;
    }
    // Seconds until the pop-up shows, at most `limit`; -1 when it does not.
    double SecondsUntilShown(const std::string& name, double limit) {
        // Looks before it steps, so a pop-up that is already showing gives 0 and the clock stays
        // put. Otherwise the engine really advances, and the time spent here counts towards later
        // waits in the same test.
        for (double t = 0; t <= limit; t += 1.0 / 60) {
            if (Shown(name)) return t;
            engine.Step(1.0 / 60);
        }
        return -1;
    }
};

TEST_F(TutorialTest, TheFirstLevelIsGuidedWordByWordAndEndsWithThePotSwitchedOn) {
    Play(1);
    // Created after Play, so it counts what is raised from here on and leaves out anything raised
    // during the launch.
    Counter potEnabled(world().events.enableWordsPot);
    EXPECT_TRUE(WaitPanel()) << "the panel takes the touches until the first pop-up shows";
    EXPECT_FALSE(Manager().wordsPotEnabled());

    const char* popUps[] = {"GuidedWord1", "GuidedWord2", "GuidedWord3"};
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        ASSERT_GE(SecondsUntilShown(popUps[step], 1.5), 0);
        EXPECT_FALSE(WaitPanel());
        // A reference into the board's list, so everything that needs this word comes before
        // FindAWord below, which plays it.
        const VisibleWord& first = Board().visibleWords.front();
        WordTutorial& tutorial = *FindComponent<WordTutorial>(popUps[step]);
        EXPECT_EQ(tutorial.word.wordObject, first.wordObject) << "the hand shows the first findable word";
        const std::string expected =
            (step == 0 ? "Slide over the letters to find " : "Well done! Now find ") +
            first.wordObject->mainWord;
        EXPECT_EQ(DialogText(popUps[step]), expected);

        // The dialog stands one cell height above the word's top and so never covers it.
        const auto region = tutorial.regionBox();
        const float cell = first.visibleCells.front()->getSize().y;
        EXPECT_NEAR(tutorial.dialogTransform->position().y, region.top() + cell, 1.f);

        // A touch outside the word is taken by the dimming: a tile there does not start a drag.
        StackCell* outside = nullptr;
        // Keeps the last active tile that is not part of the guided word. When there is none, the
        // pointer stays null and the touch check is skipped.
        for (const WordObject* w : *Board().wordObjects)
            for (StackCell* c : w->cells)
                if (c->isActive() && std::find(first.visibleCells.begin(), first.visibleCells.end(), c) ==
                                         first.visibleCells.end())
                    outside = c;
        if (outside) {
            engine.input().SetPointer(outside->center(), true);
            engine.Step(1.0 / 60);
            EXPECT_FALSE(Board().touchDown) << "a tile outside the word";
            // The release gets its own frame, so that the drag in FindAWord starts with the
            // pointer up.
            engine.input().SetPointer(outside->center(), false);
            engine.Step(1.0 / 60);
        }
        FindAWord();
        EXPECT_FALSE(Shown(popUps[step]));
        // Finding the first two words must leave the level's flag unset; the third one sets it.
        EXPECT_EQ(TutorialFlags::IsSet(TutorialFlags::kLevel1), step == 2);
        if (step < 2) {
            EXPECT_TRUE(WaitPanel()) << "until the next pop-up";
        }
    }
    EXPECT_TRUE(TutorialFlags::IsSet(TutorialFlags::kWordsPotEnabled));
    EXPECT_TRUE(Manager().wordsPotEnabled());
    EXPECT_EQ(potEnabled.count, 1);
    EXPECT_FALSE(WaitPanel());
}

TEST_F(TutorialTest, TheHandStrokesTheWordInOneSecondAndStrokesAgain) {
    Play(1);
    ASSERT_GE(SecondsUntilShown("GuidedWord1", 1.5), 0);
    auto& hand = *FindComponent<TutorialHandController>("Hand");
    const engine::Vec2 start = hand.startPos, end = hand.endPos;
    // A word of one cell would start and end at the same point, and the half-way check below would
    // prove nothing.
    ASSERT_GT(std::abs(end.x - start.x) + std::abs(end.y - start.y), 1.f) << "a word of several cells";
    const auto at = [&] { return hand.rectTransform().position(); };
    auto near = [](engine::Vec2 a, engine::Vec2 b) {
        // Distance is the sum of both axes, with 12 units of slack for frames that do not fall
        // exactly on the moment being checked.
        return std::abs(a.x - b.x) + std::abs(a.y - b.y) < 12.f;
    };
    EXPECT_TRUE(near(at(), start));
    // Wait for the stroke to begin, then half a second in the hand is half way.
    for (int i = 0; i < 120 && !hand.start_move; ++i) engine.Step(1.0 / 60);
    ASSERT_TRUE(hand.start_move);
    Run(0.5);
    EXPECT_TRUE(near(at(), (start + end) * 0.5f)) << at().x << "," << at().y;
    // Together with the half second above this is 1.05 s, just past the end of a one-second
    // stroke.
    Run(0.55);
    EXPECT_TRUE(near(at(), end));
    EXPECT_FALSE(hand.start_move);
    // The clip lifts the hand and sets it on the first cell again for the next stroke.
    for (int i = 0; i < 120 && !hand.start_move; ++i) engine.Step(1.0 / 60);
    EXPECT_TRUE(hand.start_move);
    EXPECT_TRUE(near(at(), start));
}

// One row per call-out: the level that brings it up, its object's name and the flag it sets.
struct LevelStartCase {
    int level;
    const char* popUp;
    const char* flag;
};

class LevelStartTutorialTest : public TutorialTest, public ::testing::WithParamInterface<LevelStartCase> {};

TEST_P(LevelStartTutorialTest, ShowsASecondAfterTheWordsOnItsLevelOnlyOnce) {
    const LevelStartCase c = GetParam();
    // The flag for the first level is passed in, while the flag under test is not, so finding it
    // set below is the work of this start.
    Play(c.level, {TutorialFlags::kLevel1});
    EXPECT_FALSE(WaitPanel()) << "a call-out leaves the board playable, so nothing waits for it";
    EXPECT_TRUE(TutorialFlags::IsSet(c.flag)) << "set as the tutorial starts";
    ASSERT_GE(SecondsUntilShown(c.popUp, 1.0), 0);
    EXPECT_FALSE(WaitPanel());
    // The call-out leaves the board to the player and closes on its button.
    FindAWord();
    // The find counts while the call-out is still open, which shows that the call-out does not
    // take the drag.
    EXPECT_EQ(Board().level().foundedWords.Count(), 1);
    Tap(&Find(c.popUp)->GetComponentInChildren<engine::Button>()->gameObject());
    EXPECT_FALSE(Shown(c.popUp));
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelStartTutorialTest,
                         ::testing::Values(LevelStartCase{3, "ShuffleTutorial", TutorialFlags::kLevel3},
                                           LevelStartCase{6, "TopHelpTutorial", TutorialFlags::kLevel6},
                                           LevelStartCase{9, "BottomHelpTutorial", TutorialFlags::kLevel9}));

TEST_F(TutorialTest, AWordFoundOnLevelTwoWithinFifteenSecondsMeansTheSubjectTutorialNeverShows) {
    Play(2, {TutorialFlags::kLevel1});
    // 10 s is inside the 15 s limit. The watch after the find lasts another 20 s, well past the
    // moment the tutorial would have shown.
    Run(10);
    FindAWord();
    EXPECT_TRUE(TutorialFlags::IsSet(TutorialFlags::kLevel2));
    EXPECT_EQ(SecondsUntilShown("SubjectTutorial", 20), -1);
}

TEST_F(TutorialTest, TheSubjectTutorialShowsAfterFifteenSecondsWithoutAFind) {
    Play(2, {TutorialFlags::kLevel1});
    const double shownAfter = SecondsUntilShown("SubjectTutorial", 20);
    ASSERT_GE(shownAfter, 0);
    // The count starts when the game menu is reached, half a second after the words showed, so the
    // accepted range is 14.3 to 14.7 s.
    EXPECT_NEAR(shownAfter, 15.0 - 0.5, 0.2) << "15 s after the words showed, half a second before the menu";
    EXPECT_TRUE(TutorialFlags::IsSet(TutorialFlags::kLevel2));
}

struct IdleCase {
    int level;
    bool hint;
};

class IdleHintTest : public TutorialTest, public ::testing::WithParamInterface<IdleCase> {};

TEST_P(IdleHintTest, ComesAfterThirtySecondsWithoutAFindOnlyUpToTheLastHintLevel) {
    const IdleCase c = GetParam();
    Play(c.level, {TutorialFlags::kLevel1, TutorialFlags::kLevel2, TutorialFlags::kLevel3});
    // The parameter rows rest on this limit: levels 4 and 5 are within it and expect the hint,
    // level 7 is beyond it. A changed configuration fails here first.
    ASSERT_EQ(world().config.gameplay.helpWord_maxLevel(), 5);
    Run(29);
    EXPECT_FALSE(Shown("IdleWordHint"));
    // The window runs from 29 to about 32 s, so a hint due at 30 s falls inside it. For a level
    // past the limit the same window must stay empty.
    EXPECT_EQ(SecondsUntilShown("IdleWordHint", 3) >= 0, c.hint);
    if (!c.hint) return;
    const VisibleWord& first = Board().visibleWords.front();
    EXPECT_EQ(DialogText("IdleWordHint"), "Need a hand? Look for " + first.wordObject->mainWord);
    FindAWord();
    EXPECT_FALSE(Shown("IdleWordHint")) << "the next find hides it";
}

INSTANTIATE_TEST_SUITE_P(Levels, IdleHintTest,
                         ::testing::Values(IdleCase{4, true}, IdleCase{5, true}, IdleCase{7, false}));

// A words pot holding one word: the first readable word spelled backwards.
struct OneWordPot : BoardWordsPot {
    // Filled in by the test before the drag; words() accepts exactly this spelling and nothing
    // else.
    std::string word;
    std::vector<std::string> found;
    void Init() override {}
    void AddWord(const std::string& w) override { found.push_back(w); }
    bool words(const std::string& w) const override { return w == word; }
    const std::vector<std::string>& foundedWords_Level() const override { return found; }
    void ClearOnLevelEnd() override {}
};

class ExtraWordTest : public TutorialTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ExtraWordTest, AnExtraWordOnTheFirstLevelIsWrongUntilItsGuideEnds) {
    const bool guideOver = GetParam();
    if (guideOver) {
        Play(1, {TutorialFlags::kLevel1, TutorialFlags::kWordsPotEnabled});
        Run(1.0);
    } else {
        Play(1);
        // Waiting for the pop-up makes sure that the guide is under way when the extra word is
        // dragged.
        ASSERT_GE(SecondsUntilShown("GuidedWord1", 1.5), 0);
    }
    OneWordPot pot;
    // A copy, so reversing the cells leaves the board's own list in order. The letters are then
    // joined in the reversed order, the same order in which the drag passes over them; CAT would
    // become TAC.
    VisibleWord word = Board().visibleWords.front();
    std::reverse(word.visibleCells.begin(), word.visibleCells.end());
    for (const StackCell* c : word.visibleCells) BoardLetters::Append(pot.word, c->letter);
    Board().wordsPotHolder = &pot;
    Counter wrong(world().events.wrongWord);
    Drag(word.visibleCells);
    // The board holds a plain pointer to the local pot, so it has to be cleared before the pot
    // goes out of scope.
    Board().wordsPotHolder = nullptr;
    // The same word in the same pot gives opposite results: one wrong-word event during the guide,
    // none once the guide is over.
    EXPECT_EQ(wrong.count, guideOver ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Guide, ExtraWordTest, ::testing::Bool());

TEST_F(TutorialTest, AFirstLevelFoundCompleteInItsSaveEndsItsGuideAsIfFinished) {
    // An older save may hold every word of the level found, with the level not moved on: the
    // board ends the level when it is built, and the guide has no word to point at.
    std::string error;
    ASSERT_TRUE(PrepareSession(session, "English", error)) << error;
    session.Launch(engine);
    Run(3.1);
    // The save is written between the launch and the tap on the start button, a gap that Play does
    // not offer. It lists all the words of the level as found.
    engine::Preferences::Current().SetStringArray(FoundedWordsArray::keyName(LevelType::Normal),
                                                  Level::StackWordsOf("CAT,DOG,FISH"));
    engine::LogCapture log;
    Counter potEnabled(world().events.enableWordsPot);
    Tap(Find("StartButton"));
    // A fixed run instead of a wait for the game menu, since the board ends this level as it is
    // built. 5 s is also well past the 1.5 s in which the first guided pop-up is expected
    // elsewhere.
    Run(5);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "The first level is already complete"));
    EXPECT_TRUE(TutorialFlags::IsSet(TutorialFlags::kLevel1));
    EXPECT_TRUE(TutorialFlags::IsSet(TutorialFlags::kWordsPotEnabled));
    EXPECT_EQ(potEnabled.count, 1);
    EXPECT_FALSE(Shown("GuidedWord1"));
    EXPECT_FALSE(WaitPanel());
}

TEST_F(TutorialTest, ADailyLevelShowsNoOneTimeTutorialOnlyTheIdleHint) {
    std::string error;
    ASSERT_TRUE(PrepareSession(session, "English", error)) << error;
    session.Launch(engine);
    Run(3.1);
    // Daily level 1 would be the guided level, and its number is the shuffle tutorial's too.
    world().levelHolder.SetCurrentLevel(1, LevelType::Daily);
    FindComponent<ButtonManager>("Managers")->SetNextMenu(MenuEnum::gameStart);
    ASSERT_TRUE(WaitForMenu(MenuEnum::game));
    EXPECT_FALSE(WaitPanel());
    Run(2);
    EXPECT_FALSE(Shown("GuidedWord1"));
    EXPECT_FALSE(Shown("IdleWordHint"));
    // The idle hint depends on a level limit of its own for daily games; daily level 1 has to be
    // within it for the next check to mean anything.
    ASSERT_GE(world().config.dailyGame.helpWord_maxLevel(), 1);
    // With the 2 s already run, this watches until about 32 s after the start, enough for a hint
    // that comes at 30 s.
    EXPECT_GE(SecondsUntilShown("IdleWordHint", 30), 0);
    // No flag was set beforehand, so one found set here would mean that the daily game had used up
    // a tutorial of the normal levels.
    for (const char* flag : {TutorialFlags::kLevel1, TutorialFlags::kLevel2, TutorialFlags::kLevel3,
                             TutorialFlags::kWordsPotEnabled})
        EXPECT_FALSE(TutorialFlags::IsSet(flag)) << flag;
}

TEST_F(TutorialTest, TheWordsPotIsExplainedOnceAfterAPotWordWhenThePotIsOn) {
    Play(2, {TutorialFlags::kLevel1, TutorialFlags::kLevel2});
    Run(1);
    // The event is raised directly, so the test needs no extra word on the board.
    world().events.wordPot.Raise();
    EXPECT_TRUE(Shown("WordsPotTutorial"));
    EXPECT_TRUE(TutorialFlags::IsSet(TutorialFlags::kWordsPot));
    EXPECT_TRUE(Find("WordsPotTutorial")->FindChild("Ring")->activeSelf())
        << "the ring is round the pot button";
    Tap(&Find("WordsPotTutorial")->GetComponentInChildren<engine::Button>()->gameObject());
    EXPECT_FALSE(Shown("WordsPotTutorial"));
    // The pop-up was closed just above, so it would have to open anew to be seen here; the stored
    // flag keeps it shut.
    world().events.wordPot.Raise();
    EXPECT_FALSE(Shown("WordsPotTutorial")) << "once only";
}

TEST_F(TutorialTest, TheWordsPotIsNotExplainedWhileTheFirstLevelIsGuided) {
    Play(1);
    ASSERT_GE(SecondsUntilShown("GuidedWord1", 1.5), 0);
    world().events.wordPot.Raise();
    EXPECT_FALSE(Shown("WordsPotTutorial"));
    // The flag must stay unset, or the explanation would count as given without having been shown.
    EXPECT_FALSE(TutorialFlags::IsSet(TutorialFlags::kWordsPot));
}

}  // namespace
}  // namespace tilefall::test
