/*
 * Checks that a toast picks the text for its kind, fills in the replacement, shows its panel and
 * hides it again five seconds after the latest message. The fixture wires the toast by hand: a
 * small localization table, an animator controller with one flag and one state, and a hidden panel
 * that holds the text. SetData drives everything, and the engine's simulated time does the hiding.
 */
#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "platform/LocalizationManager.h"
#include "play/Toast.h"
#include "play/ToastAnimation.h"

namespace tilefall {
namespace {

class MessageToast : public testing::Test {
  protected:
    void SetUp() override {
        // The manager is made current before any toast object exists and is cleared again in
        // TearDown, so no later test finds this table as the current one.
        platform::LocalizationManager::SetCurrent(loc);
        ASSERT_TRUE(
            loc->Source().LoadText("Term,English\n"
                                   "ShopDone,Thank you!\n"
                                   "DailyLock,Unlocks at level 010 (010)\n",
                                   "Toast", "Toast"));
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddBool("isMsg");
        controller->AddState("Toast_idle");
        engine::Scene& scene = engine.scenes().GetActiveScene();
        engine::GameObject* root = scene.CreateObject("Toast");
        toast = root->AddComponent<Toast>();
        engine::GameObject* panel = scene.CreateObject("Panel", root);
        toast->toastObject = panel;
        toast->toastAnimation_script = panel->AddComponent<ToastAnimation>();
        toast->contentText = scene.CreateObject("Text", panel)->AddComponent<engine::Text>();
        toast->toastAnimator = panel->AddComponent<engine::Animator>();
        toast->toastAnimator->SetController(controller);
        // The prefix in these terms matches the name the table was loaded under, so
        // "Toast/ShopDone" leads to the ShopDone row.
        toast->toastTerms = {{ToastEnum::shopDone, "Toast/ShopDone"},
                             {ToastEnum::dailyGameLock, "Toast/DailyLock"}};
        // The panel starts hidden, so finding it active after SetData shows that the call switched
        // it on.
        panel->SetActive(false);
    }
    void TearDown() override { platform::LocalizationManager::SetCurrent(nullptr); }

    std::shared_ptr<platform::LocalizationManager> loc = std::make_shared<platform::LocalizationManager>();
    engine::Engine engine;
    Toast* toast = nullptr;
};

TEST_F(MessageToast, ChoosesTheKindsTextWithItsReplacement) {
    struct Case {
        ToastEnum kind;
        std::string replace, want;
    };
    // The placeholder 010 stands twice in the daily text and both places must change: with "12" it
    // reads "level 12 (12)". The shop text has no placeholder and stays as it is, and replacing
    // 010 by itself must leave the text whole.
    for (const Case& c : {Case{ToastEnum::dailyGameLock, "12", "Unlocks at level 12 (12)"},
                          Case{ToastEnum::shopDone, "12", "Thank you!"},
                          Case{ToastEnum::dailyGameLock, "010", "Unlocks at level 010 (010)"}}) {
        // A new capture for each case, so the expected log line has to come from this call.
        engine::LogCapture log;
        toast->SetData(c.kind, c.replace);
        EXPECT_EQ(toast->contentText->text(), c.want);
        EXPECT_TRUE(toast->toastObject->activeSelf());
        EXPECT_TRUE(toast->toastAnimator->GetBool("isMsg"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                                 ">>> toastInfo: " + std::string(ToString(c.kind)) + "  True"));
    }
}

TEST_F(MessageToast, HidesFiveSecondsAfterTheLastMessage) {
    toast->SetData(ToastEnum::shopDone, "");
    engine.RunFor(4.0);
    toast->SetData(ToastEnum::shopDone, "");  // restarts the timer
    // This is 8.5 s after the first message but 4.5 s after the second, so a timer that had not
    // been restarted would have hidden the panel by now. The next 0.6 s brings it to 5.1 s.
    engine.RunFor(4.5);
    EXPECT_TRUE(toast->toastObject->activeSelf());
    engine.RunFor(0.6);
    EXPECT_FALSE(toast->toastObject->activeSelf());
}

}  // namespace
}  // namespace tilefall
