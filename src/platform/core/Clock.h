#pragma once

#include "platform/core/System.h"

namespace Platform {

/// Game time follows the time scale and stands still at 0; real time does not.
enum class TimeBase { Game, Real };

/// All times are in seconds since the engine started, unless they say otherwise.
class Clock : public System {
public:
    static constexpr float StepSeconds = 0.02f;
    /// Sums of frame durations miss round moments by less than this.
    static constexpr double Tolerance = 1e-6;

    /// The game time that this frame covers; inside a fixed step, StepSeconds.
    float Delta() const { return _inStep ? StepSeconds : _delta; }
    float RealDelta() const { return _realDelta; }
    float Delta(TimeBase base) const { return base == TimeBase::Game ? Delta() : RealDelta(); }

    /// Game time; inside a fixed step, the time of that step.
    double Time() const { return _inStep ? StepTime() : _time; }
    double RealTime() const { return _realTime; }
    double Now(TimeBase base) const { return base == TimeBase::Game ? Time() : RealTime(); }
    bool HasReached(double moment, TimeBase base) const { return Now(base) + Tolerance >= moment; }

    /// Changes the number of steps, never their length. Takes effect with the next frame.
    void SetTimeScale(float scale);
    float TimeScale() const { return _timeScale; }

    std::uint64_t Frame() const { return _frame; }
    std::uint64_t Step() const { return _step; }
    bool InStep() const { return _inStep; }
    /// How far game time has moved past the last step, 0..1.
    float StepFraction() const;
    /// False in frames that nobody sees; work that only changes the picture may be skipped then.
    bool IsFrameDrawn() const { return _frameDrawn; }

private:
    friend class Engine;

    void BeginFrame(double realSeconds, bool drawn);
    bool BeginStep();
    void EndStep() { _inStep = false; }
    double StepTime() const { return static_cast<double>(_step) * 0.02; }

    double _time = 0;
    double _realTime = 0;
    float _delta = 0;
    float _realDelta = 0;
    float _timeScale = 1;
    std::uint64_t _frame = 0;
    std::uint64_t _step = 0;
    bool _inStep = false;
    bool _frameDrawn = false;
};

} // namespace Platform
