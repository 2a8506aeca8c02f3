#include "platform/core/Clock.h"

#include "platform/math/Math.h"

namespace Platform {

namespace {

/// After a hitch the game slows down for a moment instead of jumping ahead.
constexpr double LongestFrameSeconds = 0.1;
/// The hours that the machine slept count as real time, but nothing animates its way through them.
constexpr double LongestRealDelta = 1;

} // namespace

void Clock::SetTimeScale(float scale) {
    _timeScale = std::max(scale, 0.0f);
}

float Clock::StepFraction() const {
    return Clamp01(static_cast<float>(_time - StepTime()) / StepSeconds);
}

void Clock::BeginFrame(double realSeconds, bool drawn) {
    const double gameSeconds = std::min(realSeconds, LongestFrameSeconds) * _timeScale;
    _realTime += realSeconds;
    _time += gameSeconds;
    _realDelta = static_cast<float>(std::min(realSeconds, LongestRealDelta));
    _delta = static_cast<float>(gameSeconds);
    _frameDrawn = drawn;
    ++_frame;
}

bool Clock::BeginStep() {
    // A pause holds at once: steps that its frame still owes wait until time runs again.
    if (_timeScale == 0) return false;
    if (StepTime() + StepSeconds > _time + Tolerance) return false;
    ++_step;
    _inStep = true;
    return true;
}

} // namespace Platform
