#include "platform/DesktopReachability.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace platform {
namespace {

// The environment decides without any look-up, so these never touch the network.
class DesktopReachabilityTest : public ::testing::Test {
  protected:
    ~DesktopReachabilityTest() override {
        unsetenv("TILEFALL_OFFLINE");
        unsetenv("TILEFALL_ONLINE");
    }
};

TEST_F(DesktopReachabilityTest, TheEnvironmentForcesTheAnswer) {
    setenv("TILEFALL_OFFLINE", "1", 1);
    EXPECT_FALSE(DesktopReachability("host.invalid", std::chrono::seconds(30)).Online());
    unsetenv("TILEFALL_OFFLINE");
    setenv("TILEFALL_ONLINE", "1", 1);
    EXPECT_TRUE(DesktopReachability("host.invalid", std::chrono::seconds(30)).Online());
}

}  // namespace
}  // namespace platform
