#include "core/TimerMono.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace tilefall {
namespace {

TEST(TimerMonoTest, FiresAfterDelayThenEveryPeriodAndCatchesUpAfterALongFrame) {
    std::vector<double> firings;
    engine::Engine engine;
    auto* timer = engine.scenes().GetActiveScene().CreateObject("Timer")->AddComponent<TimerMono>();
    timer->delay = 1.f;
    timer->period = 0.5f;
    timer->action.push_back([&] { firings.push_back(engine::Time::time()); });
    timer->gameObject().SetActive(false);
    timer->gameObject().SetActive(true);  // enabled at time 0 with the delay set

    for (int i = 0; i < 8; i++) engine.Step(0.125);  // up to 1.0: nothing yet
    EXPECT_TRUE(firings.empty());
    for (int i = 0; i < 8; i++) engine.Step(0.125);  // 1.125 .. 2.0
    EXPECT_EQ(firings, (std::vector<double>{1.125, 1.625}));

    firings.clear();
    engine.Step(2.0);  // one long frame (capped by the engine or not, it fires once)
    EXPECT_EQ(firings.size(), 1u);
    engine.Step(0.125);
    engine.Step(0.125);
    EXPECT_EQ(firings.size(), 3u);  // the next frames catch up one firing each
}

}  // namespace
}  // namespace tilefall
