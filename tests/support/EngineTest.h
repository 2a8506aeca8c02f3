#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "support/ErrorLog.h"

#include <gmock/gmock.h>

namespace Testing {

/// An engine with the core systems on the virtual clock. A test fails when it leaves an error line that it did not
/// take.
class EngineTest : public testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;

    ~EngineTest() override;

    /// Each frame first lets pending jobs and requests finish.
    void RunFrames(int count = 1, Platform::Drawing drawing = Platform::Drawing::Off);
    /// Seconds of real time.
    void RunFor(double seconds);
    /// False when the condition still fails after `limitSeconds`.
    bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 10);

    ErrorLog errors;
    Platform::Engine engine;
};

} // namespace Testing
