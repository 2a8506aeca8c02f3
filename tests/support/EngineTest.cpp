#include "EngineTest.h"

#include <cmath>
#include <utility>

namespace Testing {

std::vector<std::string> ErrorLog::Take() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_lines, {});
}

void ErrorLog::Hear(const Platform::LogEntry& entry) {
    const std::lock_guard lock(_mutex);
    if (entry.level >= Platform::LogLevel::Error) _lines.push_back(entry.text);
}

EngineTest::~EngineTest() {
    EXPECT_THAT(errors.Take(), testing::IsEmpty()) << "unexpected error lines";
}

void EngineTest::RunFrames(int count, Platform::Drawing drawing) {
    for (int frame = 0; frame < count; ++frame) {
        engine.Settle();
        engine.RunFrame(FrameSeconds, drawing);
    }
}

void EngineTest::RunFor(double seconds) {
    RunFrames(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    for (double waited = 0; !condition(); waited += FrameSeconds) {
        if (waited >= limitSeconds) return false;
        RunFrames();
    }
    return true;
}

} // namespace Testing
