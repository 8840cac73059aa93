/*
 * Checks the geometry, sprites, fonts and colours of a word's letter slots and of the bar shown
 * once the word is found. Each test gets a board built from "cat" and "horse" and looks at
 * "horse", reaching a letter through Slot by its place in the reading order. Face colours run as a
 * table of cases: a case brings a slot into a state, works out the wanted colour from the live
 * palette, and is compared before and after a theme change. Sizes are compared as fractions of the
 * word's own slot size, so no test depends on how large the board comes out.
 */
#include <gtest/gtest.h>

#include "board/ThemeColor.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "tests/board/TopBoardScene.h"

namespace tilefall::test {
namespace {

using engine::Color;

// Compares with a tolerance because some wanted colours are blends computed in floats. EXPECT
// rather than ASSERT lets one failure report all the channels that differ.
void ExpectColor(Color got, Color want) {
    EXPECT_NEAR(got.r, want.r, 1e-4f);
    EXPECT_NEAR(got.g, want.g, 1e-4f);
    EXPECT_NEAR(got.b, want.b, 1e-4f);
    EXPECT_NEAR(got.a, want.a, 1e-4f);
}

// Corners 0 and 2 are opposite, so their difference gives the size: corners (10, 20) and (102,
// 112) become {10, 20, 92, 92}.
engine::Rect WorldRect(const engine::Graphic& g) {
    const auto c = g.rectTransform().GetWorldCorners();
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

class TopSlotLook : public testing::Test {
  protected:
    void SetUp() override {
        // The palette is filled before Build, so the first colours a test reads need no theme
        // event. The five colours differ from one another, so a slot that picks the wrong entry
        // shows up.
        UIColor& c = p.uiColor;
        c.wordHolder_LayerBack = {0.1f, 0.2f, 0.3f, 1.f};
        c.wordHolder_LayerTop = {1.f, 0.8f, 0.4f, 1.f};
        c.stackLetter_normal = {1.f, 1.f, 1.f, 1.f};
        c.textColor = {0.05f, 0.1f, 0.15f, 1.f};
        c.guideColor = {0.5f, 0.9f, 0.6f, 1.f};
        p.Build({"cat", "horse"});
        word = p.Word("horse");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to use
        // a null word.
        ASSERT_NE(word, nullptr);
    }
    // letters is indexed by slot, not by reading order, so the index goes through SlotOfLetter
    // first.
    TopWordLetterController& Slot(int readingIndex) {
        return *word->letters[word->SlotOfLetter(readingIndex)];
    }

    TopBoardProcess p{std::make_shared<engine::MemoryPreferences>()};
    TopWordController* word = nullptr;
};

// The slots of a word are separate rounded squares with a gap of 8 % of a slot between them.
TEST_F(TopSlotLook, SlotsAreRoundedSquaresWithGaps) {
    const float size = word->size;
    const engine::Rect first = WorldRect(*Slot(0).backImage);
    const engine::Rect second = WorldRect(*Slot(1).backImage);
    EXPECT_NEAR(first.width, 0.92f * size, 1e-3f);
    EXPECT_NEAR(first.height, 0.92f * size, 1e-3f);
    // The tile and the gap add up to one slot pitch: with a size of 100, each back is 92 wide and
    // the next begins 8 after it ends.
    EXPECT_NEAR(second.x - (first.x + first.width), 0.08f * size, 1e-3f);
    EXPECT_TRUE(Slot(0).backImage->sprite().starts_with("shape:round:"));
    EXPECT_TRUE(Slot(0).faceImage->sprite().starts_with("shape:round:"));
    // The face lies inside the back, leaving a rim.
    const engine::Rect face = WorldRect(*Slot(0).faceImage);
    EXPECT_GT(face.x, first.x);
    EXPECT_LT(face.width, first.width);
    EXPECT_EQ(Slot(0).letterText->font(), "bold");
    EXPECT_FLOAT_EQ(Slot(0).letterText->fontSize(), 0.6f * size);
    // A shown letter lies on the tile colour of the face: it has the letters' ink.
    ExpectColor(Slot(0).letterText->color(), p.uiColor.letterColor);
    ExpectColor(Slot(0).backImage->color(), p.uiColor.wordHolder_LayerBack);
}

// The wanted colour is a function of the palette, not a fixed value, so the same case can be
// evaluated again after the palette changes. Both members are plain function pointers, so the
// lambdas given for them cannot capture anything.
struct FaceCase {
    const char* name;
    void (*reveal)(TopWordLetterController&);
    Color (*want)(const UIColor&);
};

class TopSlotFace : public TopSlotLook, public testing::WithParamInterface<FaceCase> {};

TEST_P(TopSlotFace, FollowsTheSlotState) {
    TopWordLetterController& slot = Slot(2);
    GetParam().reveal(slot);
    ExpectColor(slot.faceImage->color(), GetParam().want(p.uiColor));
    // A new theme recolours the slot in the same state.
    p.uiColor.wordHolder_LayerTop = {0.9f, 0.9f, 0.5f, 1.f};
    // Both entries change because the cases depend on different ones: the hint cases read
    // guideColor, the others wordHolder_LayerTop.
    p.uiColor.guideColor = {0.7f, 0.95f, 0.8f, 1.f};
    // The palette was edited in place; this raise is what tells the slots to read it again.
    p.events.colorThemeChanged.Raise();
    ExpectColor(slot.faceImage->color(), GetParam().want(p.uiColor));
}

INSTANTIATE_TEST_SUITE_P(
    States, TopSlotFace,
    testing::Values(FaceCase{"Empty", [](TopWordLetterController&) {},
                             [](const UIColor& c) {
                                 // An empty face lies 0.6 of the way from the top layer colour to
                                 // the normal letter tile colour, so 40 % of the top layer colour
                                 // remains.
                                 return Color::Lerp(ThemeColor(c.wordHolder_LayerTop),
                                                    ThemeColor(c.stackLetter_normal), 0.6f);
                             }},
                    FaceCase{"Landed", [](TopWordLetterController& s) { s.setLetterWithParticle(); },
                             [](const UIColor& c) { return ThemeColor(c.wordHolder_LayerTop); }},
                    FaceCase{"Hint", [](TopWordLetterController& s) { s.SetTopGuide(true); },
                             [](const UIColor& c) { return ThemeColor(c.guideColor); }},
                    FaceCase{"RestoredHint",
                             [](TopWordLetterController& s) { s.setTopGuideWithoutParticle(true); },
                             [](const UIColor& c) { return ThemeColor(c.guideColor); }},
                    FaceCase{"HintTakenBack",
                             [](TopWordLetterController& s) {
                                 // The hint is set by one method and cleared by the other. The
                                 // wanted colour is the same as for Empty, so no trace of the hint
                                 // may remain.
                                 s.SetTopGuide(true);
                                 s.setTopGuideWithoutParticle(false);
                             },
                             [](const UIColor& c) {
                                 return Color::Lerp(ThemeColor(c.wordHolder_LayerTop),
                                                    ThemeColor(c.stackLetter_normal), 0.6f);
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

// The found word covers exactly the union of its slots' rounded squares.
TEST_F(TopSlotLook, FoundWordBarCoversItsSlots) {
    const engine::Rect bar = WorldRect(*word->pillBackImage);
    const engine::Rect first = WorldRect(*Slot(0).backImage);
    // Reading index 4 is the "e" of "horse", the right end of the row. With equal spacing and a
    // size of 100, the bar spans 5 * 92 + 4 * 8 = 492.
    const engine::Rect last = WorldRect(*Slot(4).backImage);
    EXPECT_NEAR(bar.x, first.x, 1e-3f);
    EXPECT_NEAR(bar.x + bar.width, last.x + last.width, 1e-3f);
    EXPECT_NEAR(bar.y, first.y, 1e-3f);
    EXPECT_NEAR(bar.height, first.height, 1e-3f);
    EXPECT_EQ(word->pillBackImage->sprite(), Slot(0).backImage->sprite());
    ExpectColor(word->pillFaceImage->color(), p.uiColor.wordHolder_LayerTop);
    EXPECT_EQ(word->wordText->font(), "bold");
    EXPECT_FLOAT_EQ(word->wordText->fontSize(), 0.6f * word->size);
}

}  // namespace
}  // namespace tilefall::test
