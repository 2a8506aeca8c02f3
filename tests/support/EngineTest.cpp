/*
 * Steps the engine frame by frame, by count, by time or until a condition holds.
 */
#include "support/EngineTest.h"

#include <cmath>

namespace Testing {

EngineTest::~EngineTest() {
    // Runs after the derived fixture's members are gone, so errors from their teardown count too.
    EXPECT_THAT(errors.Take(), testing::IsEmpty()) << "unexpected error lines";
}

void EngineTest::RunFrames(int count, Platform::Drawing drawing) {
    for (int frame = 0; frame < count; ++frame) {
        engine.Settle();
        engine.RunFrame(FrameSeconds, drawing);
    }
}

void EngineTest::RunFor(double seconds) {
    // Rounds to whole frames: 0.5 seconds gives 30.
    RunFrames(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    // Tests the condition before the first frame, so one that already holds runs none.
    for (double waited = 0; !condition(); waited += FrameSeconds) {
        if (waited >= limitSeconds) return false;
        RunFrames();
    }
    return true;
}

} // namespace Testing
