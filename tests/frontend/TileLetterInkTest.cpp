// Every letter a tile can carry stays inside its tile as the real fonts draw it: the play screen
// of the real game in each language, drawn offscreen, one tile of the stack showing each letter of
// the language's alphabet in turn. The letter's ink (what changes when the letter is drawn) must
// lie on the tile's face, above its darker front edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "app/GameContent.h"
#include "board/StackBoardController.h"
#include "board/StackCell.h"
#include "engine/Image.h"
#include "engine/Preferences.h"
#include "engine/Text.h"
#include "level/I2Helper.h"
#include "tests/frontend/OffscreenFrame.h"
#include "tests/support/GameLaunchFixture.h"

namespace tilefall::test {
namespace {

std::vector<std::string> Alphabet(const std::string& language) {
    std::ifstream in(GameContent::Folder() / "alphabets" / (language + ".txt"));
    std::vector<std::string> letters;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') letters.push_back(line);
    return letters;
}

// A pixel rectangle, x right and y down, inclusive.
struct Box {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool empty() const { return right < left; }
};

// The frame's fonts are in place before the game lays anything out.
class TileLetterInkTest : protected OffscreenFrame,
                          public GameLaunchFixture,
                          public ::testing::WithParamInterface<std::string> {
  protected:
    std::vector<SDL_Color> Draw() {
        DrawScenes(engine.scenes());
        std::vector<SDL_Color> pixels;
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x) pixels.push_back(out.PixelAt(x, y));
        return pixels;
    }
    // The pixel box of a rectangle of the UI tree.
    Box PixelsOf(const engine::RectTransform& rect) {
        const auto corners = rect.GetWorldCorners();  // lower-left first, y up
        const Viewport& v = canvas.viewport();
        return Box{int(std::lround(v.PixelX(corners[0].x))),
                   int(std::lround(v.PixelY(1920.f - corners[2].y))),
                   int(std::lround(v.PixelX(corners[2].x))) - 1,
                   int(std::lround(v.PixelY(1920.f - corners[0].y))) - 1};
    }
    // The pixels that differ between two frames, within `around`.
    Box Ink(const std::vector<SDL_Color>& a, const std::vector<SDL_Color>& b, const Box& around) {
        Box ink{around.right, around.bottom, around.left, around.top};
        for (int y = std::max(0, around.top); y <= std::min(out.height() - 1, around.bottom); ++y)
            for (int x = std::max(0, around.left); x <= std::min(out.width() - 1, around.right); ++x) {
                const SDL_Color p = a[std::size_t(y * out.width() + x)],
                                q = b[std::size_t(y * out.width() + x)];
                if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) < 60) continue;
                ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x),
                       std::max(ink.bottom, y)};
            }
        return ink;
    }
};

TEST_P(TileLetterInkTest, EveryLetterOfTheAlphabetStaysOnItsTilesFace) {
    ASSERT_TRUE(fonts->ok());
    const std::vector<std::string> letters = Alphabet(GetParam());
    ASSERT_FALSE(letters.empty());
    // A level far enough on for a board of many columns, so of small tiles.
    Launch(GetParam());
    engine::Preferences::Current().SetInt(I2Helper::SavePrefTerm() + "levelNum_last", 30);
    Run(3.1);
    ASSERT_TRUE(WaitForMenu(MenuEnum::main));
    Tap(Find("StartButton"));
    ASSERT_TRUE(WaitForMenu(MenuEnum::game));
    Run(2.0);
    auto* board = FindComponent<StackBoardController>("StackBoard");
    ASSERT_NE(board, nullptr);
    std::vector<StackCell*> cells;
    board->gameObject().GetComponentsInChildren<StackCell>(cells);
    ASSERT_GE(cells.size(), 12u);
    for (StackCell* cell : cells) cell->alphabetText->SetText("");
    // A tile with another on it: the tile above covers the top of its face.
    StackCell* lower = nullptr;
    const StackCell* upper = nullptr;
    for (StackCell* a : cells)
        for (const StackCell* b : cells)
            if (a->col() == b->col() && b->row() == a->row() + 1) lower = a, upper = b;
    ASSERT_NE(lower, nullptr);
    StackCell& tile = *lower;
    engine.Step(0.02);
    const std::vector<SDL_Color> blank = Draw();

    const Box face = PixelsOf(tile.background->rectTransform());
    // The darker band along the tile's lower side.
    engine::GameObject* edge = nullptr;
    for (std::size_t i = 0; i < tile.background->gameObject().childCount(); ++i)
        if (tile.background->gameObject().GetChild(i)->name == "Edge")
            edge = tile.background->gameObject().GetChild(i);
    ASSERT_NE(edge, nullptr);
    const int edgeTop = PixelsOf(edge->rect()).top;
    // Where the tile above is drawn over this one, the letter keeps clear of it by a pixel or more
    // (a glyph cut off there would show ink right up to it).
    std::size_t upperAt = 0, tileAt = 0;
    for (std::size_t i = 0; i < list.items().size(); ++i) {
        if (list.items()[i].image == upper->background) upperAt = i;
        if (list.items()[i].image == tile.background) tileAt = i;
    }
    const int visibleTop = upperAt > tileAt
                               ? std::max(face.top, PixelsOf(upper->background->rectTransform()).bottom) + 1
                               : face.top;
    // Look for the ink well beyond the tile.
    const int reach = face.bottom - face.top;
    const Box around{face.left - reach, face.top - reach, face.right + reach, face.bottom + reach};
    for (const std::string& letter : letters) {
        tile.alphabetText->SetText(letter);
        engine.Step(0.02);
        const Box ink = Ink(blank, Draw(), around);
        ASSERT_FALSE(ink.empty()) << letter << " draws nothing";
        EXPECT_GT(ink.top, visibleTop) << letter << " rises to the top of what shows of the tile";
        EXPECT_LT(ink.bottom, edgeTop) << letter << " reaches the front edge (ink to row " << ink.bottom
                                       << ", the edge from row " << edgeTop << ")";
        EXPECT_GT(ink.left, face.left) << letter;
        EXPECT_LT(ink.right, face.right) << letter;
    }
    tile.alphabetText->SetText("");
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TileLetterInkTest,
                         ::testing::Values("English", "Persian", "Turkish", "Arabic", "Spanish", "Russian"));

}  // namespace
}  // namespace tilefall::test
