/*
 * Runs a stack tile through selection, deselection and being found on a stepped engine, and checks
 * its background's scale and colour along the way. The fixture builds one cell from a template,
 * attaches a driver with one behaviour per state name, and keeps pointers to the background image
 * and animator. The tests call the cell's own handlers and then step the engine, since the visible
 * change comes with the updates rather than with the call.
 */
#include <gtest/gtest.h>

#include "board/StackCell.h"
#include "board/ThemeColor.h"
#include "core/PoolTemplate.h"
#include "core/UIColor.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "play/StackLetterColorAnimBehaviour.h"
#include "play/StackLetterColorAnimBehaviour2.h"
#include "play/StackLetterDestroyAnimBehaviour.h"

namespace tilefall {
namespace {

// A real stack tile whose animator states carry the pulses: selecting pulses from the normal to the
// selected colour, deselecting settles (the animator goes off), a found tile leaves.
class StackLetterPulse : public testing::Test {
  protected:
    void SetUp() override {
        // Normal, selected and guide are three different colours, so an exact colour comparison
        // tells which one the pulse started from or reached.
        colors.stackLetter_normal = {1.f, 1.f, 1.f, 1.f};
        colors.stackLetter_selected = {1.f, 0.5f, 0.f, 1.f};
        colors.guideColor = {0.f, 1.f, 0.f, 1.f};
        cellTemplate = StackCell::MakeTemplate(&colors);
        engine::GameObject* board = engine.scenes().GetActiveScene().CreateObject("Board");
        cell = StackCell::Create(cellTemplate.get(), board, u'a', nullptr, 0);
        background = cell->background;
        animator = cell->animator;
        driver = cell->gameObject().AddComponent<StackLetterAnimDriver>();
        driver->cell = cell;
        driver->AddBehaviour("Select", std::make_unique<StackLetterColorAnimBehaviour>(
                                           StackLetterColor::Normal, StackLetterColor::Selected));
        driver->AddBehaviour("Deselect", std::make_unique<StackLetterColorAnimBehaviour2>());
        driver->AddBehaviour("Founded", std::make_unique<StackLetterDestroyAnimBehaviour>());
    }
    float Scale() const { return background->rectTransform().localScale().x; }

    // The template is built with a pointer to these colours. Members are destroyed in reverse
    // order, so being declared first keeps the colours alive longer than the template and the
    // engine.
    UIColor colors;
    std::unique_ptr<PoolTemplate> cellTemplate;  // outlives the engine and the pool it feeds
    engine::Engine engine;
    StackCell* cell = nullptr;
    engine::Image* background = nullptr;
    engine::Animator* animator = nullptr;
    StackLetterAnimDriver* driver = nullptr;
};

TEST_F(StackLetterPulse, SelectionGrowsTheTileAndSettlesBack) {
    cell->OnSelect();
    engine.Step(1.0 / 60);  // enters the state (clock restarted from 10) and runs its first update
    EXPECT_FLOAT_EQ(cell->scale_dt, 4 * 0.02f);
    EXPECT_EQ(background->color(), ThemeColor(colors.stackLetter_normal));
    float peak = 0.f;
    // 40 frames of 1/60 s cover about 0.67 s. The largest scale is kept because the tile is
    // already back at 1 when the loop ends.
    for (int i = 0; i < 40; ++i) {
        engine.Step(1.0 / 60);
        peak = std::max(peak, Scale());
    }
    // The scale is sampled once a frame and can miss the exact top, hence the tolerance of 0.03;
    // the settled scale below has to be 1.
    EXPECT_NEAR(peak, 1.25f, 0.03f);
    EXPECT_FLOAT_EQ(Scale(), 1.f);
    // Colour follows the state's time toward the selected colour.
    engine.RunFor(0.6);
    EXPECT_EQ(background->color(), ThemeColor(colors.stackLetter_selected));
}

TEST_F(StackLetterPulse, AHintedCellStartsFromTheHintColour) {
    cell->SetStackGuide(true);
    cell->OnSelect();
    engine.Step(1.0 / 60);
    EXPECT_EQ(background->color(), ThemeColor(colors.guideColor));
}

TEST_F(StackLetterPulse, SettlingSwitchesTheAnimatorOffAfterHalfTheClip) {
    cell->OnSelect();
    engine.Step(1.0 / 60);
    cell->OnDeselect();
    // The two runs bracket the switch-off: the animator is still on 0.45 s after the deselect and
    // off by 0.55 s.
    engine.RunFor(0.45);
    EXPECT_TRUE(animator->IsEnabled());
    engine.RunFor(0.1);
    EXPECT_FALSE(animator->IsEnabled());
}

TEST_F(StackLetterPulse, ALeavingCellVanishesAndFades) {
    cell->OnSelect();
    engine.Step(1.0 / 60);
    cell->OnWordFounded();
    engine.Step(1.0 / 60);
    engine.Step(1.0 / 60);
    EXPECT_EQ(Scale(), 0.f);
    // Two frames in, the scale is already 0 while the alpha has just begun to drop. The fade
    // therefore takes time, and is complete after 0.3 s more.
    const float alpha = background->color().a;
    EXPECT_LT(alpha, 1.f);
    engine.RunFor(0.3);
    EXPECT_FLOAT_EQ(background->color().a, 0.f);
    EXPECT_EQ(Scale(), 0.f);
}

}  // namespace
}  // namespace tilefall
