/*
 * Checks where layout groups and size fitters put rectangles, and which size text is drawn at,
 * against numbers worked out by hand. The layout cases share a fixture with one 500 x 300 panel: a
 * test adds a group and children, runs a frame so that layout takes place, then compares corners
 * and sizes in canvas space, where y grows upwards. The text cases build their own engine and read
 * the rendered size straight after a setter, with no frame between. Text widths rest on fixed
 * metrics, so results do not depend on a real font.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ContentSizeFitter.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GridLayoutGroup.h"
#include "engine/HorizontalOrVerticalLayoutGroup.h"
#include "engine/LayoutElement.h"
#include "engine/LayoutSystem.h"
#include "engine/Scene.h"
#include "engine/Text.h"

namespace {

using engine::Vec2;

class Layout : public ::testing::Test {
  protected:
    // Must stay ahead of scene and panel: members are initialised in declaration order, and both
    // of those are built from the engine.
    engine::Engine engine;
    engine::Scene& scene = engine.scenes().GetActiveScene();
    engine::GameObject* panel = scene.CreateObject("panel");

    // The panel is centred on (540, 960), so half of 500 x 300 on either side gives these corners.
    // The expected positions below are offsets from its upper-left corner (290, 1110).
    Layout() { panel->rect().SetSizeDelta({500, 300}); }  // corners (290, 810) - (790, 1110)
    // Creation order is sibling order, and the groups lay children out in that order, so the
    // returned index is also the cell index.
    std::vector<engine::GameObject*> Children(int n, Vec2 size) {
        std::vector<engine::GameObject*> out;
        for (int i = 0; i < n; ++i) {
            auto* c = scene.CreateObject("c" + std::to_string(i), panel);
            c->rect().SetSizeDelta(size);
            out.push_back(c);
        }
        return out;
    }
    // Upper-left corner in canvas space.
    static Vec2 UpperLeft(engine::GameObject* o) { return o->rect().GetWorldCorners()[1]; }
    // Moving down the canvas lowers y, so expected tops are written as 1110 minus an offset. The
    // trace names the object, since one test calls this for several children.
    static void ExpectAt(engine::GameObject* o, Vec2 upperLeft, Vec2 size) {
        SCOPED_TRACE(o->name);
        EXPECT_NEAR(UpperLeft(o).x, upperLeft.x, 1e-3);
        EXPECT_NEAR(UpperLeft(o).y, upperLeft.y, 1e-3);
        EXPECT_NEAR(o->rect().size().x, size.x, 1e-3);
        EXPECT_NEAR(o->rect().size().y, size.y, 1e-3);
    }
};

TEST_F(Layout, HorizontalRowWithPaddingSpacingAndAlignment) {
    auto* g = panel->AddComponent<engine::HorizontalLayoutGroup>();
    // The order is left, right, top, bottom: 10 + 10 leaves 480 of the width and 20 + 20 leaves
    // 260 of the height.
    g->padding = {10, 10, 20, 20};
    g->spacing = 5;
    g->childAlignment = engine::TextAnchor::MiddleCenter;
    auto c = Children(3, {100, 50});
    // The row is then two children and one gap: 100 + 5 + 100 = 205. Counting the hidden child
    // would give 310 and shift the start.
    c[1]->SetActive(false);  // inactive children take no room
    engine.Step(0.02);
    // Content 205 wide centred in 480: starts 137.5 in; 50 high centred in 260.
    ExpectAt(c[0], {290 + 10 + 137.5f, 1110 - 20 - 105}, {100, 50});
    // One width and one gap after c[0]: 100 + 5 = 105. The skipped child leaves no second gap
    // behind.
    ExpectAt(c[2], {290 + 10 + 137.5f + 105, 1110 - 20 - 105}, {100, 50});
}

TEST_F(Layout, VerticalColumnControllingAndExpandingSizes) {
    auto* g = panel->AddComponent<engine::VerticalLayoutGroup>();
    g->spacing = 10;
    // With control on, the group sets the children's sizes itself, so the 10 x 10 given to them
    // below does not show in the result.
    g->childControlWidth = g->childControlHeight = true;
    g->childForceExpandWidth = g->childForceExpandHeight = true;
    auto c = Children(2, {10, 10});
    // The LayoutElement's preferred height replaces the rectangle's own 10 as the base that spare
    // space is added to.
    c[0]->AddComponent<engine::LayoutElement>()->preferredHeight = 100;
    c[1]->AddComponent<engine::LayoutElement>()->preferredHeight = 60;
    engine.Step(0.02);
    // Spare 300 - 170 = 130 shared: cells of 165 and 125.
    ExpectAt(c[0], {290, 1110}, {500, 165});
    // Spare height is split evenly, 65 to each child, not in proportion to preferred height: 60 +
    // 65 = 125. The top lies below the first cell and the gap, 165 + 10 = 175.
    ExpectAt(c[1], {290, 1110 - 175}, {500, 125});
}

TEST_F(Layout, GridFillsRowsFromTheUpperLeft) {
    auto* g = panel->AddComponent<engine::GridLayoutGroup>();
    g->cellSize = {100, 80};
    g->spacing = {10, 10};
    // The 1 x 1 size is overwritten: a grid gives its children the cell size.
    auto c = Children(5, {1, 1});
    engine.Step(0.02);
    // Four columns fit in 500.
    ExpectAt(c[0], {290, 1110}, {100, 80});
    // Four columns need 4 * 100 + 3 * 10 = 430, while a fifth would need 540. Index 3 therefore
    // ends the first row, at 3 * (100 + 10) = 330.
    ExpectAt(c[3], {290 + 330, 1110}, {100, 80});
    // Index 4 wraps to the second row, one cell height and one gap down: 80 + 10 = 90.
    ExpectAt(c[4], {290, 1110 - 90}, {100, 80});
    g->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 2;
    // Applies the changed constraint at once, without running another frame.
    engine::LayoutSystem::ForceRebuild();
    // With two columns index 4 is row 2, column 0, so it sits 2 * 90 = 180 down.
    ExpectAt(c[4], {290, 1110 - 180}, {100, 80});
}

TEST_F(Layout, ContentSizeFitterWrapsAColumnAndAText) {
    auto* g = panel->AddComponent<engine::VerticalLayoutGroup>();
    g->padding = {0, 0, 5, 5};
    g->spacing = 10;
    auto* fitter = panel->AddComponent<engine::ContentSizeFitter>();
    // The horizontal fit is left alone, which is why the panel's width is still 500 at the end.
    fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    Children(3, {100, 40});
    auto* label = scene.CreateObject("label");
    auto* text = label->AddComponent<engine::Text>();
    text->SetFontSize(20);
    text->SetText("abcd\nab");  // fixed metrics: 10 per letter, 24 per line
    auto* labelFit = label->AddComponent<engine::ContentSizeFitter>();
    labelFit->horizontalFit = labelFit->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    engine.Step(0.02);
    // Top padding, three children, two gaps and bottom padding: 150 in total, down from the 300
    // the fixture set.
    EXPECT_FLOAT_EQ(panel->rect().size().y, 5 + 3 * 40 + 2 * 10 + 5);
    EXPECT_FLOAT_EQ(panel->rect().size().x, 500);
    // The longest line counts: "abcd" is 4 * 10 wide. The height is two lines of 24.
    EXPECT_FLOAT_EQ(label->rect().size().x, 40);
    EXPECT_FLOAT_EQ(label->rect().size().y, 48);
}

TEST(Text, AutoSizeAndWrapFitTheRectangle) {
    engine::Engine engine;
    auto* o = engine.scenes().GetActiveScene().CreateObject("t");
    o->rect().SetSizeDelta({200, 100});
    auto* t = o->AddComponent<engine::Text>();
    t->SetText("abcdefghij");  // 10 letters: 5 * size wide
    t->SetAutoSize(true);
    t->SetFontSizeRange(10, 60);
    // The width decides: 200 / 5 = 40, which lies inside the range 10 to 60 and also fits the
    // height of 100.
    EXPECT_FLOAT_EQ(t->renderedFontSize(), 40);
    // Fifty letters at size 10 are 250 wide, more than the 200 available, so the search stops at
    // the lower bound and the text overflows.
    t->SetText("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa");  // nothing fits: the minimum
    EXPECT_FLOAT_EQ(t->renderedFontSize(), 10);
    t->SetAutoSize(false);
    t->SetFontSize(20);
    t->SetWordWrap(true);
    o->rect().SetSizeDelta({150, 100});
    t->SetText("one two three four");  // 10 per letter, 150 wide
    // "one two three" is 13 characters, 130 wide; adding " four" would make 180. The space at the
    // break belongs to neither line.
    EXPECT_EQ(t->lines(), (std::vector<std::string>{"one two three", "four"}));
}

// Fixed metrics: a letter is half the size wide, a line 1.2 sizes high; a single line's glyphs
// need one size of height, more lines their line boxes.
TEST(Text, TheScenesTextScaleGrowsEachTextAsFarAsItsBoxAllows) {
    const struct {
        const char* name;
        const char* text;  // 100 wide at size 20 on its longest line, or 50
        float scale;
        Vec2 box;
        bool autoSize;
        float expected;
    } cases[] = {
        {"room to grow", "abcdefghij", 1.4f, {400, 100}, false, 28.f},
        {"shrinks back to fit the width", "abcdefghij", 1.4f, {130, 100}, false, 26.f},
        {"shrinks back to fit the height", "abcdefghij", 1.4f, {400, 23}, false, 23.f},
        {"two lines fit by their line boxes", "abcde\nabcde", 1.4f, {400, 60}, false, 25.f},
        {"never below its size", "abcdefghij", 1.4f, {90, 100}, false, 20.f},
        {"scale below one", "abcdefghij", 0.5f, {90, 100}, false, 10.f},
        {"auto-size reaches its maximum times the scale", "abcdefghij", 1.4f, {400, 100}, true, 28.f},
        {"auto-size fits the box", "abcdefghij", 1.4f, {110, 100}, true, 22.f},
    };
    // Expected sizes follow from the metrics. The scaled size is 20 * 1.4 = 28, cut back to what
    // the box allows: 130 / 5 = 26 by width, 23 by the height of one line, 60 / (2 * 1.2) = 25 for
    // two lines. A box 90 wide would allow 18, but a scale above one does not take text under its
    // own 20.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine engine;
        engine::Scene& scene = engine.scenes().GetActiveScene();
        auto* o = scene.CreateObject("t");
        o->rect().SetSizeDelta(c.box);
        auto* t = o->AddComponent<engine::Text>();
        t->SetText(c.text);
        t->SetFontSize(20);
        t->SetAutoSize(c.autoSize);
        t->SetFontSizeRange(10, 20);
        // Before scaling, auto-size is capped by its maximum of 20, even where the box would allow
        // 110 / 5 = 22. The scale later lifts that cap to 28.
        EXPECT_FLOAT_EQ(t->renderedFontSize(), c.autoSize ? std::min(20.f, c.box.x / 5) : 20.f);
        engine.scenes().SetTextScale(c.scale);
        EXPECT_FLOAT_EQ(t->textScale(), c.scale);
        EXPECT_FLOAT_EQ(t->renderedFontSize(), c.expected);
        // The scale changes what is drawn, not the stored font size, so setting it again does not
        // compound.
        EXPECT_FLOAT_EQ(t->fontSize(), 20.f);
        // Preferred width uses the full scale and ignores the box. The two-line text is the one
        // longer than 10 characters; its widest line is 50, giving 70 at 1.4.
        EXPECT_FLOAT_EQ(t->preferredWidth(), (std::string_view(c.text).size() > 10 ? 50.f : 100.f) * c.scale);
    }
}

TEST_F(Layout, AScaleChangeGrowsFittedBoxesAndReachesScenesBuiltLater) {
    auto* label = scene.CreateObject("label");
    auto* text = label->AddComponent<engine::Text>();
    text->SetFontSize(20);
    text->SetText("abcd\nab");
    auto* fit = label->AddComponent<engine::ContentSizeFitter>();
    fit->horizontalFit = fit->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    engine.Step(0.02);
    EXPECT_FLOAT_EQ(label->rect().size().x, 40);
    engine.scenes().SetTextScale(1.2f);
    engine.Step(0.02);
    // The fitter asks for the scaled preferred size, so the box grows with the text instead of
    // forcing it back: 40 * 1.2 = 48 wide and 48 * 1.2 = 57.6 high.
    EXPECT_FLOAT_EQ(label->rect().size().x, 48);
    EXPECT_NEAR(label->rect().size().y, 57.6f, 1e-3);
    EXPECT_FLOAT_EQ(text->renderedFontSize(), 24);
    EXPECT_FLOAT_EQ(engine.scenes().persistentScene().textScale(), 1.2f);
    // Registering stores a builder under a name. The scale was set before this scene was built, so
    // it has to be handed on rather than pushed to existing scenes.
    engine.scenes().Register("later",
                             [](engine::Scene& s) { s.CreateObject("x")->AddComponent<engine::Text>(); });
    engine.scenes().LoadScene("later");
    EXPECT_FLOAT_EQ(engine.scenes().GetActiveScene().textScale(), 1.2f);
}

}  // namespace
