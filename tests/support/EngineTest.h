#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <gmock/gmock.h>

#include <mutex>

namespace Testing {

/// Collects error lines and exceptions from every thread while it exists.
class ErrorLog {
public:
    /// Hands over the lines so far and forgets them.
    std::vector<std::string> Take();

private:
    void Hear(const Platform::LogEntry& entry);

    std::mutex _mutex;
    std::vector<std::string> _lines;
    Platform::LogTap _tap{[this](const Platform::LogEntry& entry) { Hear(entry); }};
};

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
