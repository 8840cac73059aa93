/*
 * Drives the controller that displays the selected word, on a small scene built by hand: a root
 * holding the controller, and under it a display object with a text, two images and an animator.
 * Each test calls the controller directly or raises the theme event, then reads the result from
 * those parts. A verdict is visible as the animator's integer "state", and the end of a verdict as
 * the display object going inactive. The colours and events are owned by the fixture and reached
 * through pointers, so a test can change a colour after setup and see when it is picked up.
 */
#include <gtest/gtest.h>

#include "board/SelectedWordController.h"
#include "board/ThemeColor.h"
#include "core/Events.h"
#include "core/UIColor.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "platform/LocalizationManager.h"

namespace tilefall {
namespace {

class SelectedWordDisplay : public testing::Test {
  protected:
    void SetUp() override {
        platform::LocalizationManager::SetCurrent(loc);
        // The RTL row marks Persian as right to left and English as not; the Persian test depends
        // on it.
        ASSERT_TRUE(loc->Source().LoadText("Term,English,Persian\nRTL,no,yes\n", "UISheet", "UISheet"));
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddInt("state");
        controller->AddState("Idle");
        engine::Scene& scene = engine.scenes().GetActiveScene();
        engine::GameObject* root = scene.CreateObject("SelectedWord");
        display = scene.CreateObject("Display", root);
        sw = root->AddComponent<SelectedWordController>();
        sw->selectedWordObject = display;
        sw->selectedWordText = scene.CreateObject("Text", display)->AddComponent<engine::Text>();
        sw->wordHolderBackLayer = scene.CreateObject("Back", display)->AddComponent<engine::Image>();
        sw->wordHolderFrontLayer = scene.CreateObject("Front", display)->AddComponent<engine::Image>();
        sw->selectedWordAnimator = display->AddComponent<engine::Animator>();
        sw->selectedWordAnimator->SetController(controller);
        sw->uiColor = &colors;
        sw->UIColorEvent = &events.colorThemeChanged;
        // Switched off and on only after every reference is set, so that the controller goes
        // through an activation with all its parts in place.
        root->SetActive(false);
        root->SetActive(true);
    }
    void TearDown() override { platform::LocalizationManager::SetCurrent(nullptr); }
    int State() const { return sw->selectedWordAnimator->GetInteger("state"); }

    std::shared_ptr<platform::LocalizationManager> loc = std::make_shared<platform::LocalizationManager>();
    // Declared before the engine and so destroyed after it: the controller, which lives in the
    // engine's scene, keeps pointers to both the events and the colours.
    Events events;
    UIColor colors;
    engine::Engine engine;
    engine::GameObject* display = nullptr;
    SelectedWordController* sw = nullptr;
};

TEST_F(SelectedWordDisplay, HiddenUntilAWordIsShown) {
    EXPECT_FALSE(display->activeSelf());
}

TEST_F(SelectedWordDisplay, ShowsTheTextAndEachVerdict) {
    // Changed after setup and with no theme event raised, so the match below shows that the
    // current colours are in use when a word is shown.
    colors.letterColor = {0.1f, 0.2f, 0.3f, 1.f};  // the text sits on the selection colour
    colors.wordHolder_LayerBack = {0.f, 1.f, 0.f, 1.f};
    sw->showWord("cat");
    EXPECT_TRUE(display->activeSelf());
    EXPECT_EQ(sw->selectedWordText->text(), "cat");
    EXPECT_EQ(sw->selectedWordText->color(), ThemeColor(colors.letterColor));
    EXPECT_EQ(sw->wordHolderBackLayer->color(), ThemeColor(colors.wordHolder_LayerBack));
    struct Verdict {
        void (SelectedWordController::*call)();
        int state;
    };
    for (const Verdict v :
         {Verdict{&SelectedWordController::wrongWord, 1}, Verdict{&SelectedWordController::correctWord, 2},
          Verdict{&SelectedWordController::oneLetter, 3}}) {
        // Showing a word again puts the state back to 0, so a verdict from the previous pass
        // cannot linger into this one.
        sw->showWord("cat");
        EXPECT_EQ(State(), 0);
        (sw->*v.call)();
        EXPECT_EQ(State(), v.state);
    }
    // Called directly, since the bare controller made in setup has no verdict animation that could
    // end by itself.
    sw->AnimationEnd();
    EXPECT_FALSE(display->activeSelf());
}

TEST_F(SelectedWordDisplay, RightToLeftTextIsFixedForDisplay) {
    ASSERT_TRUE(loc->SetCurrentLanguage("Persian"));
    const std::string word = "\u0633\u06cc\u0628";
    sw->showWord(word);
    // The expected text comes from the same fixing function, so this checks that it is applied,
    // not what it produces.
    EXPECT_EQ(sw->selectedWordText->text(), loc->FixForDisplay(word));
}

// No word is shown first: the recolouring has to work while the display is still hidden.
TEST_F(SelectedWordDisplay, RecoloursOnThemeChange) {
    colors.wordHolder_LayerTop = {1.f, 0.f, 0.f, 1.f};
    events.colorThemeChanged.Raise();
    EXPECT_EQ(sw->wordHolderFrontLayer->color(), ThemeColor(colors.wordHolder_LayerTop));
}

}  // namespace
}  // namespace tilefall
