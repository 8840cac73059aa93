// Every screen at the three text sizes, measured with the real fonts: a text that fits its box at
// the normal size still fits it when larger, is never drawn below its normal size, and no shown
// text comes to overlap another text or a button that it did not overlap at the normal size.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/GameWorld.h"
#include "app/ScreenCapture.h"
#include "app/ScreenTable.h"
#include "core/AccessibilityOptions.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/FontService.h"
#include "engine/GameObject.h"
#include "engine/RectMask.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "shell/ButtonManager.h"
#include "tests/support/GameLaunchFixture.h"

namespace tilefall::test {
namespace {

struct Box {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool Overlaps(const Box& o) const {
        constexpr float kSlack = 1.f;
        return left + kSlack < o.right && o.left + kSlack < right && bottom + kSlack < o.top &&
               o.bottom + kSlack < top;
    }
};

// What a text looks like at one size.
struct Drawn {
    bool fits = true;
    float size = 0;
    std::string why;
};

bool Visible(const engine::GameObject& o) {
    if (!o.activeInHierarchy()) return false;
    for (const engine::GameObject* p = &o; p; p = p->parent())
        if (const auto* group = p->GetComponent<engine::CanvasGroup>(); group && group->alpha() <= 0.f)
            return false;
    return true;
}

const engine::Text* ShownText(const engine::GameObject& o) {
    const auto* text = o.GetComponent<engine::Text>();
    if (!text || !text->IsEnabled() || text->text().empty() || text->alpha() <= 0.f || !Visible(o))
        return nullptr;
    return text;
}

Box WorldBox(const engine::GameObject& o, engine::Rect local) {
    const engine::Affine2 m = o.rect().LocalToWorld();
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (engine::Vec2 c : {local.min(), local.max(), engine::Vec2{local.x, local.y + local.height},
                           engine::Vec2{local.x + local.width, local.y}}) {
        const engine::Vec2 w = m.Apply(c);
        b.left = std::min(b.left, w.x), b.right = std::max(b.right, w.x);
        b.bottom = std::min(b.bottom, w.y), b.top = std::max(b.top, w.y);
    }
    return b;
}

// The lines as drawn: the widest line's width and the block's height, placed by the alignment.
engine::Rect InkBlock(const engine::Text& t) {
    const engine::FontService& fonts = engine::FontService::Current();
    const engine::Rect r = t.rectTransform().rect();
    float width = 0;
    for (const std::string& line : t.lines())
        width = std::max(width, fonts.Measure(line, t.font(), t.renderedFontSize()).x);
    const float height = t.inkFit() || t.lines().size() == 1
                             ? std::min(r.height, t.renderedFontSize())
                             : t.lineHeight() * static_cast<float>(t.lines().size());
    const float x = r.x + (r.width - width) * engine::AnchorX(t.alignment());
    const float top = r.y + r.height - (r.height - height) * engine::AnchorYFromTop(t.alignment());
    return {x, top - height, width, height};
}

Drawn Measure(const engine::Text& t) {
    Drawn d;
    d.size = t.renderedFontSize();
    const engine::FontService& fonts = engine::FontService::Current();
    const engine::Vec2 box = t.rectTransform().size();
    std::ostringstream why;
    for (const std::string& line : t.lines()) {
        const float w = fonts.Measure(line, t.font(), d.size).x;
        if (w > box.x + 0.5f)
            d.fits = false, why << "line \"" << line << "\" " << w << " wide in " << box.x << "; ";
    }
    // One line by its glyphs (one size high), more by their line boxes.
    const float tall = t.lines().size() == 1 ? d.size : t.lineHeight() * static_cast<float>(t.lines().size());
    if (!t.inkFit() && tall > box.y + 0.5f) d.fits = false, why << tall << " tall in " << box.y;
    d.why = why.str();
    return d;
}

std::string PathOf(const engine::GameObject& o) {
    std::string path = o.name;
    for (const engine::GameObject* p = o.parent(); p; p = p->parent()) path = p->name + "/" + path;
    return path;
}

// One look at everything shown: each text's measure, and the pairs of shown texts and buttons
// (neither inside the other) whose drawn extents overlap.
struct Look {
    std::map<const engine::GameObject*, Drawn> texts;
    std::set<std::pair<const engine::GameObject*, const engine::GameObject*>> overlaps;
    std::vector<std::pair<const engine::GameObject*, Box>> shown;

    void FindOverlaps() {
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                const engine::GameObject* a = shown[i].first;
                const engine::GameObject* b = shown[j].first;
                if (a->IsChildOf(b) || b->IsChildOf(a) || !shown[i].second.Overlaps(shown[j].second))
                    continue;
                if (texts.contains(a) || texts.contains(b)) overlaps.insert({a, b});
            }
    }
};

// What shows of `box` inside the scroll views' masks above it; false when nothing does.
bool ClipToMasks(const engine::GameObject& o, Box& box) {
    for (const engine::GameObject* p = o.parent(); p; p = p->parent()) {
        if (!p->GetComponent<engine::RectMask>()) continue;
        const Box mask = WorldBox(*p, p->rect().rect());
        box = {std::max(box.left, mask.left), std::max(box.bottom, mask.bottom),
               std::min(box.right, mask.right), std::min(box.top, mask.top)};
    }
    return box.left < box.right && box.bottom < box.top;
}

void Gather(const engine::GameObject& o, Look& look) {
    if (!o.activeInHierarchy()) return;
    if (const engine::Text* t = ShownText(o)) {
        look.texts[&o] = Measure(*t);
        // Ink-fitted letters are drawn within their own rectangle at any size: only the other
        // texts can come to cover something.
        Box box = WorldBox(o, InkBlock(*t));
        if (!t->inkFit() && ClipToMasks(o, box)) look.shown.emplace_back(&o, box);
    } else if (const auto* b = o.GetComponent<engine::Button>(); b && b->IsEnabled() && Visible(o)) {
        Box box = WorldBox(o, o.rect().rect());
        if (ClipToMasks(o, box)) look.shown.emplace_back(&o, box);
    }
    for (const engine::GameObject* child : o.children()) Gather(*child, look);
}

struct Language {
    const char* name;
};

class TextSizeLayoutTest : public GameLaunchFixture, public ::testing::WithParamInterface<Language> {
  protected:
    void SetUp() override { ScreenCapture::InstallFonts(); }

    void SetSize(TextSize size) {
        world().accessibility.SetTextSize(size);
        Run(0.05);
    }

    Look LookNow() {
        Look look;
        engine.scenes().ForEachLoadedScene([&](engine::Scene& scene) {
            for (const engine::GameObject* root : scene.rootObjects()) Gather(*root, look);
        });
        look.FindOverlaps();
        return look;
    }

    // The screen in view at the three sizes, against itself at the normal size.
    void CheckAllSizes(const std::string& screen) {
        SetSize(TextSize::normal);
        const Look normal = LookNow();
        for (TextSize size : {TextSize::large, TextSize::larger}) {
            SetSize(size);
            const Look bigger = LookNow();
            const std::string at = screen + " at " + std::to_string(AccessibilityOptions::Scale(size));
            for (const auto& [object, drawn] : bigger.texts) {
                auto before = normal.texts.find(object);
                if (before == normal.texts.end()) continue;
                EXPECT_GE(drawn.size + 0.01f, before->second.size)
                    << at << ": " << PathOf(*object) << " shrank";
                if (before->second.fits) {
                    EXPECT_TRUE(drawn.fits) << at << ": " << PathOf(*object) << " is cut: " << drawn.why;
                } else {
                    EXPECT_FLOAT_EQ(drawn.size, before->second.size) << at << ": " << PathOf(*object);
                }
            }
            for (const auto& pair : bigger.overlaps)
                if (!normal.overlaps.contains(pair))
                    ADD_FAILURE() << at << ": " << PathOf(*pair.first) << " overlaps "
                                  << PathOf(*pair.second);
            grownTexts += std::count_if(bigger.texts.begin(), bigger.texts.end(), [&](const auto& entry) {
                auto before = normal.texts.find(entry.first);
                return before != normal.texts.end() && entry.second.size > before->second.size + 0.5f;
            });
        }
        SetSize(TextSize::normal);
    }

    ButtonManager* Buttons() { return FindComponent<ButtonManager>("Managers"); }

    long grownTexts = 0;
};

TEST_P(TextSizeLayoutTest, EveryScreenKeepsItsTextsInsideTheirBoxesAtEachSize) {
    Launch(GetParam().name);
    Run(0.5);
    CheckAllSizes("loading");
    Run(2.6);
    ASSERT_TRUE(WaitForMenu(MenuEnum::main));
    Run(1.0);
    for (const ScreenRow& row : ScreenTable::Rows()) {
        if (row.menu == MenuEnum::game || row.menu == MenuEnum::gameEnd) continue;
        Buttons()->SetNextMenu(row.menu);
        Run(1.0);
        if (Buttons()->currentMenu != row.menu) continue;  // a screen that is not in the game yet
        CheckAllSizes(std::string(MenuName(row.menu)));
        Buttons()->SetNextMenu(MenuEnum::main);
        Run(1.0);
    }
    Tap(Find("StartButton"));
    ASSERT_TRUE(WaitForMenu(MenuEnum::game));
    Run(1.5);
    CheckAllSizes("game");
    ASSERT_TRUE(CompleteLevel());
    Run(2.0);
    CheckAllSizes("gameEnd");
    // The sizes show: a good share of what is drawn grows.
    EXPECT_GT(grownTexts, 40);
}

INSTANTIATE_TEST_SUITE_P(Languages, TextSizeLayoutTest,
                         ::testing::Values(Language{"English"}, Language{"Persian"}, Language{"Arabic"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Changing the size on the settings card reaches texts already built, at once.
class TextSizeChangeTest : public GameLaunchFixture {};

TEST_F(TextSizeChangeTest, TheSettingsButtonReLaysOutBuiltScreensAtOnce) {
    LaunchToMainMenu();
    Run(1.5);
    const auto* start = Find("StartButton")->GetComponentInChildren<engine::Text>();
    ASSERT_NE(start, nullptr);
    const float before = start->renderedFontSize();
    Tap(Find("SettingButton"));
    Run(0.8);
    engine::GameObject* toggle = Find("TextSizeRow")->FindChild("Toggle");
    const auto* label = toggle->FindChild("Text")->GetComponent<engine::Text>();
    const float labelBefore = label->renderedFontSize();
    Tap(toggle);  // large
    Tap(toggle);  // larger
    EXPECT_FLOAT_EQ(engine.scenes().GetActiveScene().textScale(), 1.4f);
    EXPECT_FLOAT_EQ(engine.scenes().persistentScene().textScale(), 1.4f);
    EXPECT_GT(label->renderedFontSize(), labelBefore);
    EXPECT_GT(start->renderedFontSize(), before);  // the main menu, hidden behind the card
    Tap(toggle);                                   // normal again
    EXPECT_FLOAT_EQ(start->renderedFontSize(), before);
    EXPECT_FLOAT_EQ(label->renderedFontSize(), labelBefore);
}

}  // namespace
}  // namespace tilefall::test
