/*
 * Builds top boards from word lists and checks where the words end up: slot size, line breaks,
 * centring, found words, the header, and sentences with gaps. Each test owns a process over an
 * empty in-memory store, fills in the level's fields first, then calls Build, which reads them,
 * and looks at the board's words and rectangles. The order matters, since a field set after Build
 * would not show. Board and level live on between builds in one process, which the rebuild and
 * header tests rely on.
 */
#include <gtest/gtest.h>

#include <optional>

#include "board/TopSentenceController.h"
#include "engine/Image.h"
#include "tests/board/TopBoardScene.h"

namespace tilefall::test {
namespace {

struct LayoutCase {
    const char* name;
    std::vector<std::string> words;
    float width;
    int level;
    int wantSlot;
    int wantLines;
    std::vector<std::string> wantOrder;  // top-board order
};

class TopBoardLayout : public testing::TestWithParam<LayoutCase> {
  protected:
    TopBoardProcess process{std::make_shared<engine::MemoryPreferences>(), GetParam().width};
};

TEST_P(TopBoardLayout, ChoosesSlotSizeAndLines) {
    const LayoutCase& c = GetParam();
    process.Build(c.words, c.level);
    TopBoardController& board = *process.board;
    EXPECT_EQ(board.tempw, c.wantSlot);
    // linesCount holds the index of the last line, not a count, so a board with one line has 0
    // there.
    EXPECT_EQ(board.linesCount + 1, c.wantLines);
    // Each line takes the slot plus 10, and 30 is added once: three lines at slot 70 give 3 * 80 +
    // 30 = 270.
    EXPECT_FLOAT_EQ(board.rectTransform().size().y, c.wantLines * (c.wantSlot + 10.f) + 30.f);
    ASSERT_EQ(board.TopWords.size(), c.wantOrder.size());
    for (std::size_t i = 0; i < c.wantOrder.size(); ++i) {
        const TopWordController& w = *board.TopWords[i];
        EXPECT_EQ(w.mainWord, c.wantOrder[i]);
        EXPECT_FLOAT_EQ(w.size, static_cast<float>(c.wantSlot));
        EXPECT_EQ(w.letters.size(), c.wantOrder[i].size());
        // Every word lies inside the board and on one of the lines.
        const engine::Vec2 at = w.rectTransform().anchoredPosition();
        EXPECT_GE(at.x, 0.f) << w.mainWord;
        EXPECT_LE(at.x + c.wantSlot * static_cast<float>(w.letters.size()), c.width) << w.mainWord;
        EXPECT_LT(-at.y / (c.wantSlot + 10.f), static_cast<float>(c.wantLines)) << w.mainWord;
    }
}

// Words go from shortest to longest with half a slot between neighbours. At 75, "bird" and "horse"
// would need 300 + 37.5 + 375 = 712.5 of 700, which forces the fourth line. In the last case nine
// letters at 45 take 405 of 420, so a line holds one word.
INSTANTIATE_TEST_SUITE_P(Cases, TopBoardLayout,
                         testing::Values(
                             // 80 and 75 need four lines; at 70, 315 + 385 = 700 does not exceed the board.
                             LayoutCase{"ShrinksToThreeLines",
                                        {"giraffe", "cat", "horse", "dog", "bird"},
                                        700,
                                        10,
                                        70,
                                        3,
                                        {"cat", "dog", "bird", "horse", "giraffe"}},
                             LayoutCase{"FitsAtMaximum", {"tree", "sky"}, 1080, 10, 80, 1, {"sky", "tree"}},
                             LayoutCase{
                                 "EarlyLevelLimits", {"tree", "sky"}, 1080, 5, 100, 1, {"sky", "tree"}},
                             // Never fits three lines: the last size above the minimum.
                             LayoutCase{"StopsAboveMinimum",
                                        {"abcdefghi", "bcdefghij", "cdefghijk", "defghijkl"},
                                        420,
                                        10,
                                        45,
                                        4,
                                        {"abcdefghi", "bcdefghij", "cdefghijk", "defghijkl"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TopBoardLayoutPlacement, CentresEachLine) {
    TopBoardProcess p{std::make_shared<engine::MemoryPreferences>()};
    p.Build({"giraffe", "cat", "horse", "dog", "bird"});
    // Line 0 holds cat and dog at slot 70: (700 - (35 + 6 * 70)) / 2.
    EXPECT_EQ(p.Word("cat")->rectTransform().anchoredPosition(), (engine::Vec2{122.5f, 0.f}));
    // "dog" starts after the three slots of "cat" and a gap of half a slot: 122.5 + 210 + 35 =
    // 367.5.
    EXPECT_EQ(p.Word("dog")->rectTransform().anchoredPosition(), (engine::Vec2{367.5f, 0.f}));
    EXPECT_EQ(p.Word("giraffe")->rectTransform().anchoredPosition(), (engine::Vec2{105.f, -160.f}));
}

TEST(TopBoardLayoutPlacement, RebuildReplacesThePreviousBoard) {
    TopBoardProcess p{std::make_shared<engine::MemoryPreferences>()};
    p.Build({"giraffe", "cat", "horse"});
    // Copied because the next Build refills TopWords. The old pointers stay usable since the words
    // are pooled, and with two words on the new board at most two of the three can still be
    // active.
    std::vector<TopWordController*> old = p.board->TopWords;
    p.Build({"sun", "moon"});
    ASSERT_EQ(p.board->TopWords.size(), 2u);
    EXPECT_EQ(p.board->TopWords[0]->mainWord, "sun");
    int active = 0;
    for (auto* w : old) active += w->gameObject().activeSelf() ? 1 : 0;
    EXPECT_LE(active, 2);  // reused from the pool or gone back to it
}

TEST(TopBoardLayoutPlacement, FoundWordsShowComplete) {
    TopBoardProcess p{std::make_shared<engine::MemoryPreferences>()};
    p.level.foundedWords.array = {"dog"};
    p.Build({"cat", "dog"});
    EXPECT_TRUE(p.Word("dog")->wordObject->activeSelf());
    EXPECT_FALSE(p.Word("cat")->wordObject->activeSelf());
}

TEST(TopBoardHeader, ADailyPictureTakesThePlaceOfSubjectAndNumber) {
    TopBoardProcess p{std::make_shared<engine::MemoryPreferences>()};
    engine::Scene& scene = p.engine.scenes().GetActiveScene();
    TopBoardController& board = *p.board;
    board.levelSubjectObject = scene.CreateObject("Subject", p.canvas);
    board.levelNumberObject = scene.CreateObject("Number", p.canvas);
    engine::GameObject* container = scene.CreateObject("PictureBox", p.canvas);
    board.levelPic = scene.CreateObject("Picture", container)->AddComponent<engine::Image>();
    struct Case {
        std::optional<std::string> picture;
        bool pictureShown;
    };
    // One board is built with the picture and then without it, so the second pass also shows that
    // subject and number come back. The picture's container is what gets switched, not the image
    // itself.
    for (const Case& c : {Case{"Paris_3", true}, Case{std::nullopt, false}}) {
        p.level.dailyPic = c.picture;
        p.Build({"cat", "dog"});
        EXPECT_EQ(container->activeSelf(), c.pictureShown);
        EXPECT_EQ(board.levelSubjectObject->activeSelf(), !c.pictureShown);
        EXPECT_EQ(board.levelNumberObject->activeSelf(), !c.pictureShown);
        if (c.picture) {
            EXPECT_EQ(board.levelPic->sprite(), *c.picture);
        }
    }
}

// Sentence levels: each sentence is one centred line of text pieces with the hidden words in the
// gaps, in the level's word order.
class TopBoardSentences : public testing::Test {
  protected:
    // Each # in a sentence is a gap, and the words fill the gaps in the order given, counted on
    // across sentences: "apple" goes to the first sentence and "sky" to the second.
    void Build(std::vector<std::string> sentences, std::vector<std::string> words) {
        p.level.sentenceType = true;
        p.level.sentences = std::move(sentences);
        p.Build(words);
    }
    static float Left(const engine::RectTransform& r) { return r.anchoredPosition().x; }
    static float Right(const engine::RectTransform& r) { return r.anchoredPosition().x + r.size().x; }

    TopBoardProcess p{std::make_shared<engine::MemoryPreferences>()};
};

TEST_F(TopBoardSentences, HiddenWordFirstThenTextCentred) {
    Build({"# is red", "the # is blue"}, {"apple", "sky"});
    ASSERT_EQ(p.board->TopWords.size(), 2u);
    ASSERT_EQ(p.board->sentences.size(), 3u);
    const auto& apple = p.Word("apple")->rectTransform();
    const auto& isRed = p.board->sentences[0]->rectTransform();
    EXPECT_EQ(p.board->sentences[0]->sentence, " is red");
    EXPECT_FLOAT_EQ(Left(isRed), Right(apple));
    EXPECT_NEAR(Left(apple), 700.f - Right(isRed), 0.01f);  // centred
    // Second line, one line height lower: text, word, text.
    const auto& the = p.board->sentences[1]->rectTransform();
    const auto& sky = p.Word("sky")->rectTransform();
    EXPECT_FLOAT_EQ(Left(sky), Right(the));
    EXPECT_FLOAT_EQ(Left(p.board->sentences[2]->rectTransform()), Right(sky));
    // The line height is read back from the second line's offset instead of being written as a
    // number. It must be above 0, or the checks scaled by it would prove nothing.
    const float line = -the.anchoredPosition().y;
    EXPECT_GT(line, 0.f);
    // Sentence boards are exactly as high as their lines, without the extra 30 of the ordinary
    // layout.
    EXPECT_FLOAT_EQ(p.board->rectTransform().size().y, 2 * line);
    // Slots are 0.8 of the line, dropped by half the rest.
    EXPECT_FLOAT_EQ(p.Word("sky")->size, 0.8f * line);
    EXPECT_FLOAT_EQ(sky.anchoredPosition().y, -line - 0.1f * line);
}

TEST_F(TopBoardSentences, MoreGapsThanWordsLeavesTheGapEmpty) {
    // The capture has to exist before Build, which logs the warning. Only "salt" becomes a top
    // word; the second gap is left without one.
    engine::LogCapture log;
    Build({"# and #"}, {"salt"});
    ASSERT_EQ(p.board->TopWords.size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "more gaps"));
}

}  // namespace
}  // namespace tilefall::test
