/*
 * Checks how long a frame lasts when 60 frames per second are wanted on screens of differing
 * refresh rates.
 */
#include "platform/core/WindowLoop.h"

#include <gmock/gmock.h>

namespace {

TEST(WindowLoopTest, FramesLastAWholeNumberOfRefreshes) {
    // At 144 Hz a frame spans two refreshes, giving 72; at 165 Hz it spans three, giving 55.
    constexpr std::pair<int, double> RateByScreen[] = {{0, 60},   {30, 60},  {59, 59},  {60, 60}, {75, 75},
                                                       {120, 60}, {144, 72}, {165, 55}, {240, 60}};
    for (const auto& [refreshRate, frameRate] : RateByScreen)
        EXPECT_DOUBLE_EQ(1 / Platform::FramePeriod(60, refreshRate), frameRate) << refreshRate << " Hz";
}

} // namespace
