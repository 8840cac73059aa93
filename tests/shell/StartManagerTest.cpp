/*
 * Checks how the game starts and how level choices move the player's progress. Launch() loads a
 * language's content, stores a last level, builds the managers and steps one frame, during which
 * StartManager reads that level and opens the main menu. Tests then call StartManager directly and
 * compare the shared LevelNumbers, the stored preference and the start button's caption. The
 * preference key depends on the current language, so content has to be loaded before a key is
 * built.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/RandomXor32.h"

#include "core/GameEvent.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/HeadlessAppServices.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "level/I2Helper.h"
#include "level/Level.h"
#include "level/LevelHolder.h"
#include "shell/BackgroundList.h"
#include "shell/BackgroundManager.h"
#include "shell/ButtonController.h"
#include "shell/ButtonManager.h"
#include "shell/StartManager.h"
#include "tests/support/GameContentFixture.h"
#include "tests/support/ServiceSlots.h"

namespace tilefall::test {
namespace {

class StartManagerTest : public ::testing::Test {
  protected:
    ServiceSlots slots;  // first: every service slot at its default before and after
    // A storedLastLevel of 0 leaves the preference unset, as for a new player. The ASSERT inside
    // returns from Launch() alone, so a test would carry on after a failed load.
    void Launch(const std::string& language, int storedLastLevel) {
        ASSERT_TRUE(LoadGameContent(language));
        if (storedLastLevel > 0) engine::Preferences::Current().SetInt(PrefixKey(), storedLastLevel);
        engine::AppServices::Set(app);
        engine.scenes().Register("Main", [this](engine::Scene& s) {
            engine::GameObject* o = s.CreateObject("Managers");
            buttons = o->AddComponent<ButtonManager>();
            start = o->AddComponent<StartManager>();
            // Rows follow enum order here, so row 0 can be given the start button further down.
            for (int m = 0; m < kMenuCount; ++m)
                buttons->menuList.push_back({"", static_cast<MenuEnum>(m), nullptr, {}, MenuBack::Last()});
            start->buttonManager_script = buttons;
            start->levelHolder = &holder;
            start->levelNumbers = &numbers;
            start->startBtnString_first = "MenuSheet/StartFirst";
            start->startBtnString_WithLevel = "MenuSheet/StartWithLevel";
            start->startBtn_text = s.CreateObject("Caption", o)->AddComponent<engine::Text>();
            // The main menu's start button and the background manager, to see when the checks run.
            engine::GameObject* startButton = s.CreateObject("StartButton");
            startFade = s.CreateObject("Controller", startButton)->AddComponent<ButtonController>();
            startFade->parentObject = startButton;
            buttons->buttonList.push_back({"Start", buttonEnum::start, startFade, colorEnum::basic});
            // Showing the main menu switches this button on, which lets Seen() use startFade->isOn
            // as its sign that the menu has opened.
            buttons->menuList[0].buttonConditions = {buttonEnum::start};
            backgrounds = s.CreateObject("Backgrounds")->AddComponent<BackgroundManager>();
            backgrounds->backgroundList_object = &backgroundList;
            backgrounds->colorEvent = &colorChanged;
            start->backgroundMAnager_script = backgrounds;
            // Records the moment of the hints check together with the state of the screen, not
            // just the fact that it ran.
            start->hintsFirstTimeCheck = [this] { checks.push_back("hints" + Seen()); };
        });
        engine.scenes().LoadScene("Main");
        engine.Step(1.0 / 60);
    }
    // Built from the current language at the time of the call, so the result changes after
    // LoadGameContent() switches language.
    static std::string PrefixKey() { return I2Helper::SavePrefTerm() + "levelNum_last"; }
    std::string Caption() const { return start->startBtn_text->text(); }
    // What a start-up check sees: whether the main menu is open and the start button's caption.
    std::string Seen() const {
        return std::string(startFade->isOn ? " main open" : " main closed") + ", caption '" + Caption() + "'";
    }

  public:
    // Public because each TEST_F body is a derived class, and C++ does not let it form
    // &StartManagerTest::OnColorChanged for a protected member of its base.
    void OnColorChanged() { checks.push_back("backgrounds" + Seen()); }

  protected:
    std::shared_ptr<engine::HeadlessAppServices> app = std::make_shared<engine::HeadlessAppServices>();
    // `holder` is constructed from the numbers and the generator, so both must be declared before
    // it.
    LevelNumbers numbers;
    RandomXor32 generator;
    LevelHolder holder{numbers, generator};
    engine::Engine engine;
    ButtonManager* buttons = nullptr;
    StartManager* start = nullptr;
    ButtonController* startFade = nullptr;
    BackgroundManager* backgrounds = nullptr;
    BackgroundList backgroundList;
    GameEvent colorChanged;
    std::vector<std::string> checks;
};

TEST_F(StartManagerTest, StartMakesTheLastLevelCurrentAndOpensTheMainMenu) {
    Launch("English", 7);
    // The stored 7 becomes both the current and the last level, and the caption follows it.
    EXPECT_EQ(numbers.levelNum_current, 7);
    EXPECT_EQ(numbers.levelNum_last, 7);
    EXPECT_EQ(buttons->currentMenu, MenuEnum::main);
    EXPECT_EQ(app->frameRate, 60);
    EXPECT_EQ(app->sleep, engine::SleepTimeout::NeverSleep);
    EXPECT_EQ(Caption(), "Level 7");
}

TEST_F(StartManagerTest, TheHintsAreCheckedBeforeTheMainMenuOpensAndTheBackgroundsAfter) {
    BackgroundClass entry;
    entry.script = std::make_shared<BackgroundInfoClass>();
    backgroundList.backgroundList.push_back(entry);
    // Registered before Launch(), since the event is raised during the first frame, which Launch()
    // already steps.
    colorChanged.RegisterListener(GameEvent::Listener::Make<&StartManagerTest::OnColorChanged>(this));
    Launch("English", 7);
    // Removed with a listener made from the same method and object, which is what identifies it.
    colorChanged.UnRegisterListener(GameEvent::Listener::Make<&StartManagerTest::OnColorChanged>(this));
    // Comparing the whole list fixes the order and also that each check ran once. The empty
    // caption shows that the hints came before the button's text was set.
    EXPECT_EQ(checks, (std::vector<std::string>{"hints main closed, caption ''",
                                                "backgrounds main open, caption 'Level 7'"}));
}

// One row of the caption table. `numberFirst` has no effect for level 1, whose caption is the word
// without a number.
struct CaptionCase {
    const char* language;
    int level;
    bool numberFirst;
    const char* term;  // the caption's term, display-fixed as the button shows it
};

TEST_F(StartManagerTest, StartButtonCaptionPutsTheNumberOnTheLanguagesSide) {
    const CaptionCase cases[] = {
        {"English", 1, false, "MenuSheet/StartFirst"},
        {"English", 12, false, "MenuSheet/StartWithLevel"},
        {"Persian", 12, true, "MenuSheet/StartWithLevel"},
    };
    Launch("English", 0);
    // A literal check on the wording. The cases below take their words from the language sheets,
    // so they could not notice a wrong word by themselves.
    EXPECT_EQ(start->StartButtonCaption(12), "Level 12");
    for (const CaptionCase& c : cases) {
        // Switching the content is enough: StartButtonCaption() looks up the language on each
        // call, with no new launch.
        ASSERT_TRUE(LoadGameContent(c.language));
        const std::string word = I2Helper::FromTerm(c.term, false);
        // For level 12 this gives the word and then " 12" in English, but "12 " and then the word
        // in Persian.
        const std::string expected = c.level == 1 ? word : c.numberFirst ? "12 " + word : word + " 12";
        EXPECT_EQ(start->StartButtonCaption(c.level), expected) << c.language << " " << c.level;
    }
}

TEST_F(StartManagerTest, ChoosingLevelsMovesTheLastLevelOnlyForward) {
    Launch("English", 5);
    // Replaying an earlier level changes the current level and leaves the furthest one at 5, so
    // the flag stays clear.
    start->ChooseLevel(3);
    EXPECT_EQ(numbers.levelNum_current, 3);
    EXPECT_EQ(numbers.levelNum_last, 5);
    EXPECT_FALSE(numbers.isLastLevelChanged);
    EXPECT_EQ(buttons->currentMenu, MenuEnum::gameStart);
    EXPECT_EQ(holder.currentLevel().levelNumber, 3);

    // Level 6 is past 5, so it becomes the furthest level, is written to the preferences and sets
    // the flag.
    start->ChooseLevel(6);
    EXPECT_EQ(numbers.levelNum_last, 6);
    EXPECT_TRUE(numbers.isLastLevelChanged);
    EXPECT_EQ(engine::Preferences::Current().GetInt(PrefixKey()), 6);
    EXPECT_EQ(Caption(), "Level 6");
}

TEST_F(StartManagerTest, ALevelBeyondTheSheetsIsIgnored) {
    Launch("English", 4);
    const int count = start->NormalLevelCount();
    // Makes sure the stored 4 lies inside the range; otherwise it would be clamped at launch and
    // the checks below would compare the wrong number.
    ASSERT_GT(count, 4);
    start->LevelNumCurrent(count + 1);
    EXPECT_EQ(numbers.levelNum_current, 4);
    EXPECT_EQ(numbers.levelNum_last, 4);
    EXPECT_EQ(Caption(), "Level 4");
}

TEST_F(StartManagerTest, AStoredLevelCounterOutsideTheLevelsIsClampedWithALine) {
    Launch("English", 4);
    const int count = start->NormalLevelCount();
    constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    const struct {
        // Values below 1 become 1 and values above `count` become `count`. The last two rows are
        // in range and must come back unchanged without a warning.
        int stored, want;
    } cases[] = {{0, 1}, {-3, 1}, {kMin, 1}, {count + 1, count}, {kMax, count}, {count, count}, {2, 2}};
    for (const auto& c : cases) {
        // A new capture for each case, so a warning from an earlier row cannot satisfy a later
        // one.
        engine::LogCapture log;
        engine::Preferences::Current().SetInt(PrefixKey(), c.stored);
        EXPECT_EQ(start->LevelNumlast(), c.want) << c.stored;
        // The corrected value is also written back, so the next read finds a valid level.
        EXPECT_EQ(engine::Preferences::Current().GetInt(PrefixKey()), c.want) << c.stored;
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "is outside"), c.stored != c.want) << c.stored;
    }
    // One past the last level: the player stands at the last level, not at level 1.
    engine::Preferences::Current().SetInt(PrefixKey(), count + 1);
    // The clamped number is what gets through: count + 1 passed directly would be refused and the
    // current level would stay at 4.
    start->LevelNumCurrent(start->LevelNumlast());
    EXPECT_EQ(numbers.levelNum_current, count);
}

// Completing the last level asks for the one after it, which is refused: that must not leave the
// "new furthest level" flag of the first completion set, or every replay would pay again.
TEST_F(StartManagerTest, ARefusedLevelClearsTheNewLastLevelFlag) {
    Launch("English", 2);
    const int count = start->NormalLevelCount();
    start->LevelNumCurrent(count);
    // An ASSERT, because the check after the refusal proves nothing unless the flag was set first.
    ASSERT_TRUE(numbers.isLastLevelChanged);
    start->LevelNumCurrent(count + 1);
    EXPECT_FALSE(numbers.isLastLevelChanged);
    EXPECT_EQ(numbers.levelNum_current, count);
}

TEST_F(StartManagerTest, EachLanguageKeepsItsOwnLastLevel) {
    Launch("English", 9);
    ASSERT_TRUE(LoadGameContent("Persian"));
    // The key is spelled out instead of using PrefixKey(), which also pins down that Persian has
    // no prefix. Reading English's key here would give 9, not 2.
    engine::Preferences::Current().SetInt("levelNum_last", 2);  // Persian keeps unprefixed keys
    EXPECT_EQ(start->LevelNumlast(), 2);
}

}  // namespace
}  // namespace tilefall::test
