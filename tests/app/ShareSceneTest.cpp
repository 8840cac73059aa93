// The share button on the play screen: the captured frame holds the board without the bar
// buttons, which come back right after; the story goes to the sharing facility.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "app/GameContent.h"
#include "app/GameWorld.h"
#include "engine/FrameCapture.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/HeadlessFrameCapture.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "level/I2Helper.h"
#include "platform/RecordingStorySharing.h"
#include "tests/support/GameLaunchFixture.h"

namespace tilefall::test {
namespace {

// The bar buttons of the play screen, by object name.
const std::set<std::string> kPlayBarButtons = {"BackButton", "CoinButton", "HintMix",  "HintA+",
                                               "HintHint",   "HintPot",    "HintShare"};

// How many graphics of the frame belong to a bar button and show (opacity above 1 %).
int VisibleBarGraphics(const std::vector<engine::DrawItem>& frame) {
    int visible = 0;
    for (const engine::DrawItem& item : frame) {
        for (const engine::GameObject* o = &item.graphic->gameObject(); o; o = o->parent()) {
            if (!kPlayBarButtons.contains(o->name)) continue;
            if (item.color.a > 0.01f) ++visible;
            break;
        }
    }
    return visible;
}

class ShareSceneTest : public GameLaunchFixture {
  protected:
    void ToGameWithShareButton() {
        Launch();
        engine::Preferences::Current().SetInt(I2Helper::SavePrefTerm() + "levelNum_last", 5);
        Run(3.1);
        ASSERT_TRUE(WaitForMenu(MenuEnum::main));
        Tap(Find("StartButton"));
        ASSERT_TRUE(WaitForMenu(MenuEnum::game));
        Run(1.0);
        // The board's sharing prompt switches the button on for this level.
        world().events.enableInstagramBtn.Raise();
        Run(0.6);
        ASSERT_TRUE(Find("HintShare")->activeInHierarchy());
    }

    std::shared_ptr<engine::HeadlessFrameCapture> capture = std::make_shared<engine::HeadlessFrameCapture>();
};

TEST_F(ShareSceneTest, TheCapturedFrameHoldsNoBarButtonAndTheButtonsComeBack) {
    ToGameWithShareButton();
    engine::FrameCapture::Set(capture);
    capture->files[GameContent::Folder() / "sharing" / "story.svg"] = engine::Picture(4, 4);
    auto* sharing = dynamic_cast<platform::RecordingStorySharing*>(world().sharing.get());
    ASSERT_NE(sharing, nullptr);

    // An ordinary frame shows them, so the check below can see them.
    ASSERT_TRUE(capture->Capture(0, 0, 1080, 1920));
    ASSERT_GT(VisibleBarGraphics(capture->lastFrame), 3);

    engine::LogCapture log;
    Tap(Find("ShareButton"));
    Run(0.2);
    EXPECT_EQ(capture->captures, 1);  // not yet: the buttons are fading
    Run(0.3);
    ASSERT_EQ(capture->captures, 2);
    EXPECT_EQ(VisibleBarGraphics(capture->lastFrame), 0);
    EXPECT_FALSE(capture->lastFrame.empty());  // the board is there

    EXPECT_TRUE(capture->saved.contains("screenshot.png"));
    EXPECT_TRUE(capture->saved.contains("photo.png"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, ">>> save image: photo.png"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, ">>> FilePath_image : screenshot.png"));
    ASSERT_EQ(sharing->requests.size(), 1u);
    EXPECT_EQ(sharing->requests[0].screenshot, "screenshot.png");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, ">>> Instagram Successfully Shared"));

    ASSERT_TRUE(capture->Capture(0, 0, 1080, 1920));
    EXPECT_GT(VisibleBarGraphics(capture->lastFrame), 3);
}

}  // namespace
}  // namespace tilefall::test
