/*
 * Checks that a signal tolerates listeners being added and removed by a listener it is just
 * calling.
 */
#include <gtest/gtest.h>

#include "engine/Signal.h"

namespace {

TEST(Signal, ListenersChangedDuringInvokeTakeEffectSafely) {
    engine::Signal<int> signal;
    std::vector<std::string> calls;
    int second = 0;
    signal.AddListener([&](int v) {
        calls.push_back("first " + std::to_string(v));
        // Many additions force the storage to grow while this listener runs.
        for (int i = 0; i < 64; ++i) signal.AddListener([](int) {});
        // Captured by reference, since the id is assigned only after this listener is registered.
        signal.RemoveListener(second);
    });
    second = signal.AddListener([&](int v) { calls.push_back("second " + std::to_string(v)); });
    signal.Invoke(1);
    signal.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "first 2"}));
    // The first listener plus 64 additions from each of two Invoke calls.
    EXPECT_EQ(signal.listenerCount(), 1u + 128u);
}

}  // namespace
