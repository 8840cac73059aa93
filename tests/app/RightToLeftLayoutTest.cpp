// A right-to-left language reads the layouts from the right: the settings rows put their icon at
// the right, the label beside it and the switch at the left; the level-end bars have their icons at
// the right and fill from there; the play screen's hints and top bar start at the right; the rating
// prompt's stars fill from the right. Left-to-right languages keep them the other way round.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/FontService.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Preferences.h"
#include "engine/Text.h"
#include "engine/TextAnchor.h"
#include "level/I2Helper.h"
#include "play/ProgressBar.h"
#include "services/RateUs.h"
#include "shell/ButtonManager.h"
#include "tests/support/GameLaunchFixture.h"

namespace tilefall::test {
namespace {

struct Language {
    const char* name;
    bool rightToLeft;
};

// A stretch of canvas x.
struct Span {
    float left, right;
    float middle() const { return (left + right) / 2; }
};

Span SpanOf(const engine::RectTransform& r) {
    const auto corners = r.GetWorldCorners();
    return {std::min(corners[0].x, corners[2].x), std::max(corners[0].x, corners[2].x)};
}

// Where the text's line lies across its rectangle.
Span LineOf(const engine::Text& text) {
    const Span box = SpanOf(text.rectTransform());
    const float width =
        engine::FontService::Current().Measure(text.lines().front(), text.font(), text.renderedFontSize()).x;
    const float left = box.left + (box.right - box.left - width) * engine::AnchorX(text.alignment());
    return {left, left + width};
}

class RightToLeftLayoutTest : public GameLaunchFixture, public ::testing::WithParamInterface<Language> {
  protected:
    engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
        for (std::size_t i = 0; parent && i < parent->childCount(); ++i)
            if (parent->GetChild(i)->name == name) return parent->GetChild(i);
        ADD_FAILURE() << "no " << name;
        return nullptr;
    }
};

TEST_P(RightToLeftLayoutTest, SettingsRowsReadFromTheLanguagesSide) {
    LaunchToMainMenu(GetParam().name);
    Tap(Find("SettingButton"));
    Run(0.8);
    for (const char* name : {"MusicRow", "SoundRow", "ColourSafeRow", "ReducedMotionRow"}) {
        engine::GameObject* row = Find(name);
        ASSERT_NE(row, nullptr);
        const Span glyph = SpanOf(Child(row, "Glyph")->rect());
        const engine::Text* label = Child(Child(row, "Label"), "Text")->GetComponent<engine::Text>();
        const Span line = LineOf(*label);
        const Span toggle = SpanOf(Child(row, "Toggle")->rect());
        if (GetParam().rightToLeft) {
            EXPECT_LT(line.right, glyph.left) << name << ": the label stands left of the icon";
            EXPECT_GT(glyph.left - line.right, 20.f) << name;
            EXPECT_LT(glyph.left - line.right, 120.f) << name << ": next to it";
            EXPECT_LT(toggle.right, line.left) << name << ": the switch is at the far left";
            EXPECT_LT(Child(row, "Toggle")->rect().localScale().x, 0.f)
                << name << ": \"on\" is its left side";
        } else {
            EXPECT_GT(line.left, glyph.right) << name << ": the label stands right of the icon";
            EXPECT_LT(line.left - glyph.right, 120.f) << name << ": next to it";
            EXPECT_GT(toggle.left, line.right) << name << ": the switch is at the far right";
            EXPECT_GT(Child(row, "Toggle")->rect().localScale().x, 0.f) << name;
        }
    }
}

TEST_P(RightToLeftLayoutTest, LevelEndBarsFillFromTheLanguagesSide) {
    Launch(GetParam().name);
    engine::Preferences::Current().SetInt(I2Helper::SavePrefTerm() + "levelNum_last", 13);
    Run(3.1);
    ASSERT_TRUE(WaitForMenu(MenuEnum::main));
    Tap(Find("StartButton"));
    ASSERT_TRUE(WaitForMenu(MenuEnum::game));
    ASSERT_TRUE(CompleteLevel());
    Run(3.0);
    auto* bars = FindComponent<ProgressBar>("RewardBars");
    ASSERT_NE(bars, nullptr);
    ASSERT_TRUE(bars->gameObject().activeInHierarchy()) << "the furthest level shows the bars";
    struct Bar {
        const char* name;
        const engine::Image* fill;
        const engine::GameObject* icon;
    };
    for (const Bar& bar :
         {Bar{"gift", bars->gift_progressImage.get(), bars->gift_transform.get()},
          Bar{"background", bars->background_progressImage.get(), bars->background_transform.get()}}) {
        ASSERT_TRUE(bar.fill && bar.icon) << bar.name;
        EXPECT_GT(bar.fill->fillAmount(), 0.f) << bar.name;
        EXPECT_LT(bar.fill->fillAmount(), 1.f) << bar.name;
        EXPECT_EQ(bar.fill->fillOrigin(), GetParam().rightToLeft ? 1 : 0)
            << bar.name << " fills from its start";
        const Span track = SpanOf(bar.fill->rectTransform()), icon = SpanOf(bar.icon->rect());
        if (GetParam().rightToLeft)
            EXPECT_GT(icon.left, track.right) << bar.name << ": the icon leads the bar at the right";
        else
            EXPECT_LT(icon.right, track.left) << bar.name << ": the icon leads the bar at the left";
    }
}

// On the play screen the hints follow the reading order (shuffle first, the badges on each
// button's far corner), the back button leads the top bar and the coin counter stands at its far end.
TEST_P(RightToLeftLayoutTest, PlayScreenBarsReadFromTheLanguagesSide) {
    Launch(GetParam().name);
    engine::Preferences::Current().SetInt(I2Helper::SavePrefTerm() + "levelNum_last", 12);
    Run(3.1);
    ASSERT_TRUE(WaitForMenu(MenuEnum::main));
    Tap(Find("StartButton"));
    ASSERT_TRUE(WaitForMenu(MenuEnum::game));
    Run(1.0);
    const bool rtl = GetParam().rightToLeft;
    // Distance along the reading direction from the screen's leading edge.
    auto along = [rtl](const Span& s) { return rtl ? -s.middle() : s.middle(); };
    std::vector<float> hints;
    for (const char* name : {"HintMix", "HintA+", "HintHint"}) {
        engine::GameObject* hint = Find(name);
        ASSERT_TRUE(hint && hint->activeInHierarchy()) << name;
        const Span button = SpanOf(hint->rect());
        hints.push_back(along(button));
        const Span badge = SpanOf(Child(Child(hint, "Button"), "CountBadge")->rect());
        EXPECT_GT(along(badge), along(button)) << name << ": the badge is on the far corner";
    }
    EXPECT_LT(hints[0], hints[1]) << "shuffle, then the top-board letter";
    EXPECT_LT(hints[1], hints[2]) << "then the stack letter";
    const Span back = SpanOf(Find("BackButton")->rect()), coins = SpanOf(Find("CoinCounter")->rect());
    EXPECT_LT(along(back), along(coins)) << "back leads, coins at the far end";
    EXPECT_LT(along(back), along({0, 1080})) << "the back button is on the leading half";
    const float arrow = Child(Find("BackButton"), "Icon")->rect().localScale().x;
    EXPECT_EQ(arrow < 0, rtl) << "the back arrow points to the leading side";
}

// The rating prompt's first star is at the reading side's start, and a choice fills from there.
TEST_P(RightToLeftLayoutTest, RatingStarsFillFromTheLanguagesSide) {
    LaunchToMainMenu(GetParam().name);
    FindComponent<ButtonManager>("Managers")->SetNextMenu(MenuEnum::rateUs);
    Run(0.8);
    auto* rate = FindComponent<RateUs>("RateUs");
    ASSERT_TRUE(rate && rate->gameObject().activeInHierarchy());
    ASSERT_EQ(rate->starImages.size(), 5u);
    const bool rtl = GetParam().rightToLeft;
    auto along = [rtl](const Span& s) { return rtl ? -s.middle() : s.middle(); };
    for (std::size_t i = 0; i + 1 < rate->starImages.size(); ++i)
        EXPECT_LT(along(SpanOf(rate->starImages[i]->rectTransform())),
                  along(SpanOf(rate->starImages[i + 1]->rectTransform())))
            << "star " << i + 1 << " comes before star " << i + 2 << " in reading order";
    // The third star from the reading side's start: that one and those before it light up.
    std::vector<engine::GameObject*> stars;
    for (const engine::Image* image : rate->starImages) stars.push_back(image->gameObject().parent());
    std::sort(stars.begin(), stars.end(), [&](engine::GameObject* a, engine::GameObject* b) {
        return along(SpanOf(a->rect())) < along(SpanOf(b->rect()));
    });
    Tap(stars[2]);
    Run(0.2);
    EXPECT_EQ(rate->starCount, 3);
    for (std::size_t i = 0; i < stars.size(); ++i) {
        const engine::Image* shape = stars[i]->FindChild("Shape")->GetComponent<engine::Image>();
        EXPECT_EQ(shape->color() == rate->color_selectd, i < 3) << "star " << i + 1 << " in reading order";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, RightToLeftLayoutTest,
                         ::testing::Values(Language{"English", false}, Language{"Persian", true},
                                           Language{"Arabic", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tilefall::test
