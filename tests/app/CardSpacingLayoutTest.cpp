// Cards that hold buttons and texts, in each reading direction: the daily gift's two buttons and
// the tournament info's OK button stand clear of each other, of the texts above them and of the
// card's edges; the first level's tutorial card grows with its text at the larger text size,
// keeping clear of the top board.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/DailyGiftDriver.h"
#include "app/GameSession.h"
#include "app/GameWorld.h"
#include "app/HeadlessGame.h"
#include "app/ScreenCapture.h"
#include "app/TournamentShots.h"
#include "core/AccessibilityOptions.h"
#include "economy/DailyReward.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Preferences.h"
#include "engine/Text.h"
#include "level/I2Helper.h"
#include "play/WordTutorial.h"
#include "shell/LanguageMenu.h"
#include "tests/support/CanvasBox.h"
#include "tests/support/GameLaunchFixture.h"
#include "tests/support/ServiceSlots.h"
#include "tests/support/TempDir.h"
#include "tournament/TournamentInfoDialogManager.h"

namespace tilefall::test {
namespace {

// Least gap, in the units of the boxes, between buttons and to the card's edges.
constexpr float kClear = 30;

// `inner` inside `outer` with kClear to spare at its sides and its bottom.
void ExpectClearInside(const Box& inner, const Box& outer, const std::string& what) {
    // Y grows upwards: with the card's bottom at 100, the inner box must end at 130 or higher. The
    // top edge is not checked here.
    EXPECT_GE(inner.left - outer.left, kClear) << what;
    EXPECT_GE(outer.right - inner.right, kClear) << what;
    EXPECT_GE(inner.bottom - outer.bottom, kClear) << what << " is clear of the card's bottom edge";
}

class CardSpacingLayoutTest : public GameLaunchFixture, public ::testing::WithParamInterface<const char*> {
  protected:
    // The checks rest on line counts and text heights, so the fonts go in before a test launches
    // the game.
    void SetUp() override { ScreenCapture::InstallFonts(); }

    void LaunchAt(int level) {
        std::string error;
        ASSERT_TRUE(PrepareSession(session, GetParam(), error)) << error;
        // The key's prefix depends on the language, so this comes after PrepareSession has set it,
        // and before Launch so that the game starts with the level stored.
        engine::Preferences::Current().SetInt(I2Helper::SavePrefTerm() + "levelNum_last", level);
        session.Launch(engine);
    }
    void SetSize(TextSize size) {
        world().accessibility.SetTextSize(size);
        // A few frames let the layout follow the new size before a test reads boxes.
        Run(0.05);
    }
};

TEST_P(CardSpacingLayoutTest, TheDailyGiftButtonsStandApartInsideTheCard) {
    LaunchAt(12);
    DailyGiftDriver::MakeDue();
    ASSERT_TRUE(WaitForMenu(MenuEnum::dailyReward, 10));
    Run(0.8);
    auto* reward = FindComponent<DailyReward>("DailyReward");
    ASSERT_NE(reward, nullptr);
    // Set before the gift is picked, because the test needs the watch button active beside the
    // collect button.
    reward->rewardedAdReady = [] { return true; };
    Tap(reward->giftObjects[1].get());
    Run(1.2);
    engine::GameObject* card = Find("DailyReward")->FindChild("Card");
    engine::GameObject* collect = reward->btnReward_object.get();
    // The watch button is reached through its caption, whose parent it is.
    engine::GameObject* advert = reward->btnRewardRatio_text->gameObject().parent();
    ASSERT_TRUE(collect->activeInHierarchy() && advert->activeInHierarchy());
    const Box c = BoxOf(*card), take = BoxOf(*collect), watch = BoxOf(*advert);
    // The collect button is the upper one, so the watch button below it is the one measured
    // against the card's bottom.
    EXPECT_GE(take.bottom - watch.top, kClear) << "clear space between the two buttons";
    ExpectClearInside(watch, c, "the watch button");
    EXPECT_GE(BoxOf(reward->rewardText->gameObject()).bottom, take.top)
        << "the amount stays above the buttons";
}

TEST_P(CardSpacingLayoutTest, TheTournamentInfoLeavesRoomAboveItsOkButton) {
    // This test builds its own game instead of using the fixture's, since it launches with remote
    // settings. The slots are declared before the game and so outlive it.
    ServiceSlots slots;
    HeadlessGame game;
    TempDir folder;
    GameSession::Options options;
    options.language = GetParam();
    options.useDataFolder = false;
    std::string error;
    ASSERT_TRUE(game.session().Prepare(options, error)) << error;
    engine::Preferences::Current().SetInt(LanguageMenu::kFirstLanguageKey, 1);
    engine::Preferences::Current().SetInt(I2Helper::SavePrefTerm() + "levelNum_last", 12);
    platform::RemoteConfigSettings settings;
    // The configuration is written before Launch, which is handed its location as the source.
    settings.source = TournamentShots::WriteRemoteConfig("tournament", folder.path().string());
    game.Launch(settings);
    ASSERT_TRUE(game.RunUntil([&] { return game.InMenu(MenuEnum::main); }, 10));
    game.RunFor(1.0);
    ASSERT_TRUE(TournamentShots::Show(game, "tournament", "info"));

    engine::GameObject* info = game.Find("TournamentInfo");
    ASSERT_TRUE(info && info->activeInHierarchy());
    auto* manager = info->GetComponent<TournamentInfoDialogManager>();
    engine::GameObject* card = info->FindChild("Card");
    engine::GameObject* ok = card->FindChild("Close");
    const engine::Text& time = *manager->TimeItemDescriptionText;
    // An empty description would pass the height check below without proving anything.
    ASSERT_FALSE(time.text().empty());
    const Box c = BoxOf(*card), button = BoxOf(*ok), text = BoxOf(time.gameObject());
    // The lines as drawn, from the top of their box.
    const float drawn = static_cast<float>(time.lines().size()) * time.lineHeight();
    // Compares the height of the lines with the box, as text can overflow without changing its
    // rectangle. Four lines of 50 need 200; the half unit absorbs rounding, so a box of 199.6
    // still passes.
    EXPECT_LE(drawn, text.top - text.bottom + 0.5f) << "the description fits its box";
    EXPECT_GE(text.bottom - button.top, kClear) << "the time description keeps clear of the OK button";
    ExpectClearInside(button, c, "the OK button");
}

TEST_P(CardSpacingLayoutTest, TheTutorialCardGrowsWithItsTextAtTheLargerSize) {
    LaunchAt(1);
    ASSERT_TRUE(WaitForMenu(MenuEnum::main));
    Run(1.0);
    Tap(Find("StartButton"));
    ASSERT_TRUE(WaitForMenu(MenuEnum::game));
    Run(2.0);
    engine::GameObject* root = Find("GuidedWord1");
    ASSERT_TRUE(root && root->activeInHierarchy());
    const WordTutorial& tutorial = *root->GetComponent<WordTutorial>();
    const engine::Text& text = *tutorial.dialogText;
    engine::GameObject* dialog = root->FindChild("Dialog");
    engine::GameObject* face = dialog->FindChild("Face");
    // The lowest of the top board's drawn tiles.
    std::vector<engine::Image*> tiles;
    Find("TopBoard")->GetComponentsInChildren<engine::Image>(tiles);
    // Starts above any real position, so the first active tile replaces it and lower ones bring it
    // down. Inactive tiles are skipped, as they are not drawn.
    float topBoardBottom = 1e9f;
    for (const engine::Image* tile : tiles)
        if (tile->gameObject().activeInHierarchy())
            topBoardBottom = std::min(topBoardBottom, BoxOf(tile->gameObject()).bottom);
    // Still at the start value means that no active tile was found, and the final clearance check
    // would then hold for nothing.
    ASSERT_LT(topBoardBottom, 1e9f);

    // Size and box are copied now, because `text` is a reference and reports the new size after
    // SetSize.
    const float normalSize = text.renderedFontSize();
    const Box normal = BoxOf(*dialog);
    SetSize(TextSize::larger);
    const Box larger = BoxOf(*dialog);
    const Box words = BoxOf(text.gameObject()), faceBox = BoxOf(*face);
    // Right-to-left text must reach the full scale, give or take one unit, and so the card has to
    // grow. For the other languages it is enough that the text does not shrink.
    if (I2Helper::IsRTL()) {
        // Its lines are broken beforehand: the whole text takes the larger size.
        EXPECT_GE(text.renderedFontSize(), normalSize * AccessibilityOptions::Scale(TextSize::larger) - 1.f);
        EXPECT_GT(larger.top - larger.bottom, normal.top - normal.bottom) << "the card grew";
    }
    EXPECT_GE(text.renderedFontSize(), normalSize);
    const float drawn = static_cast<float>(text.lines().size()) * text.lineHeight();
    EXPECT_LE(drawn, words.top - words.bottom + 0.5f) << "the text fits its box";
    // Together with the fit above, this keeps the lines on the face: they fit the text's box, and
    // the box lies within the face, top and bottom.
    EXPECT_LE(words.top, faceBox.top + 0.5f);
    EXPECT_GE(words.bottom, faceBox.bottom - 0.5f) << "the text stays on the card's face";
    // With the bottom edge fixed, growth goes upwards, which is why the top is then measured
    // against the lowest tile of the board.
    EXPECT_FLOAT_EQ(larger.bottom, normal.bottom) << "the card stands where it stood, above the word";
    EXPECT_LE(larger.top, topBoardBottom) << "clear of the top board's letters";
    // Going back must undo the growth completely, so that repeated switching does not add up.
    SetSize(TextSize::normal);
    EXPECT_FLOAT_EQ(BoxOf(*dialog).top, normal.top) << "back to its size";
}

// The same names serve as the language passed to the session and as the test's suffix, so they
// must stay plain letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Languages, CardSpacingLayoutTest, ::testing::Values("English", "Persian", "Arabic"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace tilefall::test
