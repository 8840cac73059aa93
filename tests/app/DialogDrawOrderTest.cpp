// A dialog opened from the main menu covers the main menu's buttons from its first frame on: the
// buttons that fade out as it opens are drawn under it, while the bar buttons the dialog shows
// itself (its back button, the coin counter) are drawn on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "tests/support/GameLaunchFixture.h"

namespace tilefall::test {
namespace {

struct Dialog {
    const char* opener;  // the main-menu button that opens it
    const char* object;  // the dialog's object
    MenuEnum menu;
    std::vector<const char*> above;  // bar buttons the dialog shows
};

// Where an object's graphics lie in the draw list; empty when none is visible.
struct Span {
    int first = -1, last = -1;
    bool empty() const { return first < 0; }
};

Span SpanOf(const engine::DrawList& list, const engine::GameObject& object) {
    Span span;
    const auto& items = list.items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const engine::GameObject& o = items[i].graphic->gameObject();
        if (items[i].color.a < 0.01f || (&o != &object && !o.IsChildOf(&object))) continue;
        if (span.empty()) span.first = static_cast<int>(i);
        span.last = static_cast<int>(i);
    }
    return span;
}

class DialogDrawOrderTest : public GameLaunchFixture, public ::testing::WithParamInterface<Dialog> {};

TEST_P(DialogDrawOrderTest, FadingMainMenuButtonsStayUnderTheDialog) {
    const Dialog& dialog = GetParam();
    LaunchToMainMenu();
    const std::vector<const char*> fading = {"StartButton", "SettingButton", "BackgroundButton"};
    Tap(Find(dialog.opener));
    ASSERT_TRUE(WaitForMenu(dialog.menu, 1.0));
    engine::GameObject* object = Find(dialog.object);
    ASSERT_NE(object, nullptr);
    engine::DrawList list;
    int fadingFrames = 0;
    // The main menu's buttons take 0.2 s to fade out; the dialog's own take 0.5 s to fade in.
    for (int frame = 0; frame < 40; ++frame) {
        list.Collect(engine.scenes());
        const Span under = SpanOf(list, *object);
        ASSERT_FALSE(under.empty()) << dialog.object << " is drawn";
        bool anyFading = false;
        for (const char* name : fading) {
            const Span button = SpanOf(list, *Find(name));
            if (button.empty()) continue;
            anyFading = true;
            EXPECT_LT(button.last, under.first)
                << name << " is drawn over " << dialog.object << " in frame " << frame;
        }
        fadingFrames += anyFading;
        for (const char* name : dialog.above) {
            const Span button = SpanOf(list, *Find(name));
            if (button.empty()) continue;
            EXPECT_GT(button.first, under.last)
                << name << " is hidden under " << dialog.object << " in frame " << frame;
        }
        engine.Step(1.0 / 60);
    }
    EXPECT_GT(fadingFrames, 3) << "the main menu's buttons fade while the dialog is open";
    for (const char* name : dialog.above) EXPECT_FALSE(SpanOf(list, *Find(name)).empty()) << name << " shows";
}

INSTANTIATE_TEST_SUITE_P(
    MainMenuDialogs, DialogDrawOrderTest,
    ::testing::Values(
        Dialog{"SettingButton", "Setting", MenuEnum::setting, {"CoinButton"}},
        Dialog{"BackgroundButton", "BackgroundMenu", MenuEnum::background, {"BackButton", "CoinButton"}}),
    [](const auto& info) { return std::string(info.param.object); });

}  // namespace
}  // namespace tilefall::test
