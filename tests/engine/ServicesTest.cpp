/*
 * Checks that random bytes and platform services can be swapped for predictable ones through
 * static setters. Both tests undo their swap, since the setting would otherwise outlive them.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/AppServices.h"
#include "engine/HeadlessAppServices.h"
#include "engine/SecureRandom.h"

namespace {

TEST(SecureRandom, FixedSequenceRepeatsThenSystemBytesVary) {
    engine::SecureRandom::UseSequence({1, 2, 3});
    std::array<std::uint8_t, 5> bytes{};
    engine::SecureRandom::Fill(bytes);
    // Five bytes from a sequence of three wrap round to its start.
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 5>{1, 2, 3, 1, 2}));
    engine::SecureRandom::UseSystem();
    std::array<std::uint8_t, 32> a{}, b{};
    engine::SecureRandom::Fill(a);
    engine::SecureRandom::Fill(b);
    // Two uniform 32-byte fills match by chance with odds of 1 in 2^256.
    EXPECT_NE(a, b);
}

TEST(AppServices, ReplaceableInTests) {
    // The test keeps its own pointer, so it can read what was recorded through Current().
    auto fake = std::make_shared<engine::HeadlessAppServices>();
    fake->reachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    engine::AppServices::Set(fake);
    engine::AppServices::Current().OpenURL("https://example.org/page");
    EXPECT_EQ(fake->openedUrls, (std::vector<std::string>{"https://example.org/page"}));
    EXPECT_EQ(engine::AppServices::Current().internetReachability(),
              engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    engine::AppServices::Set(nullptr);  // back to a fresh headless one
    EXPECT_EQ(engine::AppServices::Current().internetReachability(),
              engine::NetworkReachability::NotReachable);
}

}  // namespace
