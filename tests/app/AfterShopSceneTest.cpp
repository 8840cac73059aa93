// The after-shop screen in each reading direction: its offer reads in the order it was written,
// line after line, and its two buttons stand apart, inside the card.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "economy/AfterShop.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "level/I2Helper.h"
#include "level/InterfaceTerms.h"
#include "shell/ButtonManager.h"
#include "tests/support/CanvasBox.h"
#include "tests/support/GameLaunchFixture.h"

namespace tilefall::test {
namespace {

// Cuts the text at each mark and drops the marks. The rest after the last mark is added too, so
// "a(1)b" gives "a" and "b", and a text without the mark comes back whole. The mark must not be
// empty: the search would then find the same position forever.
std::vector<std::string> Split(const std::string& text, const std::string& mark) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + mark.size();
    }
    parts.push_back(text.substr(from));
    return parts;
}

class AfterShopSceneTest : public GameLaunchFixture, public ::testing::WithParamInterface<const char*> {
  protected:
    // From the main menu through the shop to the after-shop screen, a rewarded advert ready.
    AfterShop* Open() {
        LaunchToMainMenu(GetParam());
        auto* after = FindComponent<AfterShop>("AfterShop");
        if (!after) return nullptr;
        after->rewardedAdReady = [] { return true; };
        Tap(Find("CoinButton"));
        Run(0.8);
        Tap(Find("BackButton"));
        Run(0.8);
        const ButtonManager* buttons = FindComponent<ButtonManager>("Managers");
        // Null means the route ended in another menu; the tests assert on it before they touch the
        // screen.
        return buttons && buttons->currentMenu == MenuEnum::afterShop ? after : nullptr;
    }
};

TEST_P(AfterShopSceneTest, TheOfferReadsLineByLineInTheOrderWritten) {
    AfterShop* after = Open();
    ASSERT_NE(after, nullptr);
    // The term marks its line break with "(1)", while the shown text holds a real newline, hence
    // the two different marks.
    const std::vector<std::string> written = Split(
        I2Helper::FromTerm(std::string(InterfaceTerms::Name("MenuSheet/AfterShopContent")), true), "(1)");
    ASSERT_EQ(written.size(), 2u) << "the offer is written on two lines";
    const std::vector<std::string> shown = Split(after->content_text->text(), "\n");
    // Equal counts are required before the loop, which indexes both lists with the same i.
    ASSERT_EQ(shown.size(), written.size());
    // Each written line is localized on its own and compared at its own index, so lines swapped by
    // right-to-left shaping of the whole text would fail.
    for (std::size_t i = 0; i < written.size(); ++i)
        EXPECT_EQ(shown[i], I2Helper::Localize(written[i])) << "line " << i + 1;
}

TEST_P(AfterShopSceneTest, TheButtonsStandApartInsideTheCard) {
    AfterShop* after = Open();
    ASSERT_NE(after, nullptr);
    engine::GameObject* card = Find("AfterShop")->FindChild("Card");
    engine::GameObject* advert = card->FindChild("Advert");
    engine::GameObject* close = card->FindChild("Close");
    ASSERT_TRUE(advert && advert->activeInHierarchy() && close && close->activeInHierarchy());
    const Box c = BoxOf(*card), a = BoxOf(*advert), x = BoxOf(*close);
    const Box text = BoxOf(after->content_text->gameObject());
    constexpr float kClear = 30;
    // Y grows upwards, so a gap is the upper box's bottom minus the lower box's top: 200 over 160
    // leaves 40. The offer may touch the advert button, but the two buttons need kClear between
    // them.
    EXPECT_GE(text.bottom - a.top, 0.f) << "the advert button is below the offer";
    EXPECT_GE(a.bottom - x.top, kClear) << "clear space between the two buttons";
    EXPECT_GE(x.bottom - c.bottom, kClear) << "the close button is clear of the card's bottom edge";
    for (const Box& b : {a, x}) {
        EXPECT_GE(b.left - c.left, kClear);
        EXPECT_GE(c.right - b.right, kClear);
    }
}

// The language name becomes the test's suffix, so a failure shows its language.
INSTANTIATE_TEST_SUITE_P(Languages, AfterShopSceneTest, ::testing::Values("English", "Persian", "Arabic"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace tilefall::test
