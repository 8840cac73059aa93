#include <gtest/gtest.h>

#include <deque>

#include "board/StackCell.h"
#include "board/VisibleWord.h"
#include "board/WordObject.h"
#include "core/RandomXor32.h"
#include "tests/board/TopBoardScene.h"

namespace tilefall::test {
namespace {

struct UsedCounter {
    int count = 0;
    void OnUsed() { ++count; }
};

// The top hint: the stack board hands over its visible words, the top board reveals the next
// hidden letter of the first one that still has one, and the revealed letters are saved.
class TopHint : public testing::Test {
  protected:
    void Start(TopBoardProcess& process) {
        process.events.topBoardGuideUsed.RegisterListener(
            GameEvent::Listener::Make<&UsedCounter::OnUsed>(&used));
        process.Build({"horse", "cat", "dog"});
    }
    void Hint(TopBoardProcess& process, const std::vector<std::string>& visible) {
        std::vector<VisibleWord> list;
        for (const auto& w : visible) list.push_back({&Word(process, w), {}});
        process.events.topBoardGuideData.Raise({&list});
    }
    WordObject& Word(TopBoardProcess& process, const std::string& w) {
        if (!cellTemplate) cellTemplate = StackCell::MakeTemplate(&process.uiColor);
        int index = 0;
        return words.emplace_back(process.canvas, w, w, cellTemplate.get(), nullptr, generator, index, true,
                                  false);
    }

    std::shared_ptr<engine::MemoryPreferences> store = std::make_shared<engine::MemoryPreferences>();
    UsedCounter used;
    std::unique_ptr<PoolTemplate> cellTemplate;
    RandomXor32 generator;
    std::deque<WordObject> words;
};

TEST_F(TopHint, RevealsTheNextLetterOfTheFirstVisibleWordThatHasOne) {
    TopBoardProcess p{store};
    Start(p);
    Hint(p, {"cat", "dog"});
    Hint(p, {"cat", "dog"});
    EXPECT_EQ(p.Shown("cat"), "**.");
    Hint(p, {"cat", "dog"});
    Hint(p, {"cat", "dog"});  // cat is complete: the next visible word
    EXPECT_EQ(p.Shown("cat"), "***");
    EXPECT_EQ(p.Shown("dog"), "*..");
    EXPECT_EQ(p.Shown("horse"), ".....");
    EXPECT_EQ(used.count, 4);
}

TEST_F(TopHint, RevealedLettersSurviveARestart) {
    {
        TopBoardProcess p{store};
        Start(p);
        Hint(p, {"dog"});
        Hint(p, {"horse"});
        Hint(p, {"horse"});
        EXPECT_TRUE(store->HasKey(TopBoardController::keyName(LevelType::Normal)));
        words.clear();
        cellTemplate.reset();
    }
    TopBoardProcess again{store};
    Start(again);
    EXPECT_EQ(again.Shown("dog"), "*..");
    EXPECT_EQ(again.Shown("horse"), "**...");
    // Restored without the reveal effect.
    for (auto* slot : again.Word("horse")->letters) EXPECT_FALSE(slot->particleObject2->activeSelf());
}

TEST_F(TopHint, AnEarlierLevelNeitherSavesNorRestores) {
    TopBoardProcess p{store};
    p.levelNumLast = 11;  // the board shows level 10, not the level in progress
    Start(p);
    Hint(p, {"cat"});
    EXPECT_EQ(p.Shown("cat"), "*..");
    EXPECT_FALSE(store->HasKey(TopBoardController::keyName(LevelType::Normal)));
}

TEST_F(TopHint, NoVisibleWordWithAHiddenLetterUsesNoHint) {
    TopBoardProcess p{store};
    Start(p);
    engine::LogCapture log;
    Hint(p, {});
    Hint(p, {"moon"});  // not on the top board
    EXPECT_EQ(used.count, 0);
    EXPECT_EQ(p.Shown("cat") + p.Shown("dog") + p.Shown("horse"), "...........");
    // The state is saved all the same, and nothing is logged as an error.
    EXPECT_EQ(store->GetBoolArray(TopBoardController::keyName(LevelType::Normal)),
              std::vector<bool>(11, false));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

TEST_F(TopHint, RightToLeftRevealsFromTheRightAndSavesUnderTheLanguagePrefix) {
    TopBoardProcess p{store};
    ASSERT_TRUE(platform::LocalizationManager::Current().SetCurrentLanguage("Persian"));
    const std::string word = "\u0633\u06cc\u0628";  // three letters
    p.events.topBoardGuideUsed.RegisterListener(GameEvent::Listener::Make<&UsedCounter::OnUsed>(&used));
    p.Build({word, "horse"});
    Hint(p, {word});
    TopWordController& w = *p.Word(word);
    // The first letter is letters[0] and stands rightmost.
    EXPECT_TRUE(w.letters[0]->TopGuide());
    EXPECT_GT(w.letters[0]->rectTransform().anchoredPosition().x,
              w.letters[2]->rectTransform().anchoredPosition().x);
    EXPECT_TRUE(store->HasKey("PersianLevel_TopBoard_guides"));
    EXPECT_FALSE(store->HasKey("Level_TopBoard_guides"));
}

TEST_F(TopHint, ClearPrefsDropsTheSavedLetters) {
    TopBoardProcess p{store};
    Start(p);
    Hint(p, {"cat"});
    TopBoardController::ClearPrefs(LevelType::Normal);
    EXPECT_FALSE(store->HasKey(TopBoardController::keyName(LevelType::Normal)));
}

TEST_F(TopHint, DamagedSaveRestoresWhatFits) {
    store->SetBoolArray("Level_TopBoard_guides", {true, false});
    TopBoardProcess p{store};
    engine::LogCapture log;
    Start(p);
    EXPECT_EQ(p.Shown("cat"), "..*");  // letters[0] of cat is its last letter
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "restored what fits"));
}

}  // namespace
}  // namespace tilefall::test
