/*
 * Flies letters from start to end on an engine clock stepped by hand and checks when they leave,
 * where they arrive and when they are switched off again. The fixture launches them from one
 * prefab under a shared parent, and the tests then read position, alpha and the active flag
 * between steps or inside the arrival callback. Callbacks have to be set after the launch and
 * before the first step.
 */
#include <gtest/gtest.h>

#include "board/AnimatedLetter.h"
#include "board/TopBoardPrefabs.h"
#include "core/Events.h"
#include "core/UIColor.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"

namespace tilefall {
namespace {

class FlyingLetters : public testing::Test {
  protected:
    AnimatedLetter* Launch(bool pot, int posIndex) {
        return AnimatedLetter::Create(prefabs.flyingLetter, *parent, start, end, start, {100.f, 113.f},
                                      {60.f, 60.f}, u'a', pot, posIndex, posIndex);
    }

    Events events;
    UIColor colors;
    TopBoardPrefabs prefabs{{&events.wordFounded, &events.colorThemeChanged, &events.addPoints, &colors}};
    // Must come before parent, whose initializer asks this engine for its scene.
    engine::Engine engine;
    engine::GameObject* parent = engine.scenes().GetActiveScene().CreateObject("Letters");
    engine::Vec2 start{100.f, 200.f};
    engine::Vec2 end{500.f, 1500.f};
};

TEST_F(FlyingLetters, LettersOfAWordLeaveOneAfterAnother) {
    std::vector<AnimatedLetter*> letters;
    std::vector<int> arrived;
    for (int i = 0; i < 5; ++i) {
        letters.push_back(Launch(false, i));
        letters.back()->OnArrivedEvent = [&arrived](int index) { arrived.push_back(index); };
    }
    const double dt = 0.01;
    // -1 marks a letter that has not moved yet; one that never moves keeps it and fails the check
    // below.
    std::vector<double> left(5, -1);
    for (int frame = 1; frame <= 100 && arrived.size() < 5; ++frame) {
        engine.Step(dt);
        for (int i = 0; i < 5; ++i)
            if (left[i] < 0 && letters[i]->rectTransform().position() != start) left[i] = frame * dt;
    }
    // Letter 3, for example, is due at 0.01 + 0.15 = 0.16 s. Times are whole frames of 0.01 s, so
    // the tolerance allows one frame either way.
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(left[i], 0.01 + 0.05 * i, 0.011) << "letter " << i;
    EXPECT_EQ(arrived, (std::vector<int>{0, 1, 2, 3, 4}));
    for (auto* letter : letters) EXPECT_FALSE(letter->gameObject().activeSelf());  // back in the pool
}

TEST_F(FlyingLetters, ABoardLetterEndsOnItsSlotAtItsSize) {
    AnimatedLetter* letter = Launch(false, 0);
    engine::Vec2 last;
    // Read inside the callback, because a letter that has arrived is switched off and may be used
    // again.
    letter->OnArrivedEvent = [&](int) { last = letter->rectTransform().position(); };
    engine.RunFor(1.0, 0.01);
    EXPECT_NEAR(last.x, end.x, 1.f);
    EXPECT_NEAR(last.y, end.y, 1.f);
}

TEST_F(FlyingLetters, APotLetterFadesAndGoesBack) {
    colors.textColor = {0.1f, 0.1f, 0.1f, 1.f};
    AnimatedLetter* letter = Launch(true, 0);
    EXPECT_FALSE(letter->lightImage->gameObject().activeSelf());
    engine.RunFor(0.4, 0.01);  // dt = 1: at the end, still opaque until 0.7 has passed
    EXPECT_NEAR(letter->rectTransform().position().x, end.x, 0.01f);
    // The dt figures here are elapsed time over 0.4 s: 0.7 / 0.4 = 1.75.
    engine.RunFor(0.3, 0.01);  // dt = 1.75
    EXPECT_LT(letter->letterText->color().a, 0.5f);
    EXPECT_TRUE(letter->gameObject().activeSelf());
    // Brings the total to 0.81 s, one frame past the 0.8 s where dt reaches 2, so that rounding in
    // the summed steps does not matter.
    engine.RunFor(0.11, 0.01);  // dt >= 2
    EXPECT_FALSE(letter->gameObject().activeSelf());
}

}  // namespace
}  // namespace tilefall
