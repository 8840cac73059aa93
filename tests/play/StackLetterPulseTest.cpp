#include <gtest/gtest.h>

#include "board/StackCell.h"
#include "board/ThemeColor.h"
#include "shell/UIColor.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "play/StackLetterColorAnimBehaviour.h"
#include "play/StackLetterColorAnimBehaviour2.h"
#include "play/StackLetterDestroyAnimBehaviour.h"

namespace tilefall {
namespace {

// A stack cell whose animator has a selection state (normal to selected pulse), a settle state that
// switches the animator off, and a leaving state; "Selected" picks the state.
class StackLetterPulse : public testing::Test {
  protected:
    void SetUp() override {
        colors.stackLetter_normal = {1.f, 1.f, 1.f, 1.f};
        colors.stackLetter_selected = {1.f, 0.5f, 0.f, 1.f};
        colors.guideColor = {0.f, 1.f, 0.f, 1.f};
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddInt("Selected");
        controller->AddState("Idle");
        auto clip = std::make_shared<engine::AnimationClip>("Pulse");
        clip->SetLength(1.f);
        select = controller->AddState("Select", clip);
        settle = controller->AddState("Settle", clip);
        leave = controller->AddState("Leave", clip);
        using Mode = engine::AnimatorCondition::Mode;
        controller->AddAnyStateTransition(select, {{"Selected", Mode::Equals, 1.f}});
        controller->AddAnyStateTransition(settle, {{"Selected", Mode::Equals, 2.f}});
        controller->AddAnyStateTransition(leave, {{"Selected", Mode::Equals, 6.f}});
        for (int s : {select, settle, leave}) StackLetterAnimDriver::ReportEntries(*controller, s);

        engine::Scene& scene = engine.scenes().GetActiveScene();
        cellTemplate = StackCell::MakeTemplate(&colors);
        cell = StackCell::Create(cellTemplate.get(), scene.CreateObject("Board"), u'a', nullptr, 0);
        engine::GameObject& object = cell->gameObject();
        background = cell->background;
        animator = cell->animator;
        animator->SetController(controller);
        driver = object.AddComponent<StackLetterAnimDriver>();
        driver->cell = cell;
        driver->background = background;
        driver->animator = animator;
        driver->AddBehaviour(select, std::make_unique<StackLetterColorAnimBehaviour>(
                                         StackLetterColor::Normal, StackLetterColor::Selected));
        driver->AddBehaviour(settle, std::make_unique<StackLetterColorAnimBehaviour2>());
        driver->AddBehaviour(leave, std::make_unique<StackLetterDestroyAnimBehaviour>());
    }
    float Scale() const { return background->rectTransform().localScale().x; }

    UIColor colors;
    std::unique_ptr<PoolTemplate> cellTemplate;
    engine::Engine engine;
    StackCell* cell = nullptr;
    engine::Image* background = nullptr;
    engine::Animator* animator = nullptr;
    StackLetterAnimDriver* driver = nullptr;
    int select = 0, settle = 0, leave = 0;
};

TEST_F(StackLetterPulse, SelectionGrowsTheTileAndSettlesBack) {
    animator->SetInteger("Selected", 1);
    engine.Step(1.0 / 60);  // enters the state (clock restarted from 10) and runs its first update
    EXPECT_FLOAT_EQ(cell->scale_dt, 4 * 0.02f);
    EXPECT_EQ(background->color(), ThemeColor(colors.stackLetter_normal));
    float peak = 0.f;
    for (int i = 0; i < 40; ++i) {
        engine.Step(1.0 / 60);
        peak = std::max(peak, Scale());
    }
    EXPECT_NEAR(peak, 1.25f, 0.03f);
    EXPECT_FLOAT_EQ(Scale(), 1.f);
    // Colour follows the state's time toward the selected colour.
    engine.RunFor(0.5);
    EXPECT_EQ(background->color(), ThemeColor(colors.stackLetter_selected));
}

TEST_F(StackLetterPulse, AHintedCellStartsFromTheHintColour) {
    cell->SetStackGuide(true);
    animator->SetInteger("Selected", 1);
    engine.Step(1.0 / 60);
    EXPECT_EQ(background->color(), ThemeColor(colors.guideColor));
}

TEST_F(StackLetterPulse, SettlingSwitchesTheAnimatorOffAfterHalfTheClip) {
    animator->SetInteger("Selected", 2);
    engine.RunFor(0.45);
    EXPECT_TRUE(animator->IsEnabled());
    engine.RunFor(0.1);
    EXPECT_FALSE(animator->IsEnabled());
}

TEST_F(StackLetterPulse, ALeavingCellVanishesAndFades) {
    animator->SetInteger("Selected", 6);
    engine.Step(1.0 / 60);
    engine.Step(1.0 / 60);
    EXPECT_EQ(Scale(), 0.f);
    const float alpha = background->color().a;
    EXPECT_LT(alpha, 1.f);
    engine.RunFor(0.3);
    EXPECT_FLOAT_EQ(background->color().a, 0.f);
}

}  // namespace
}  // namespace tilefall
