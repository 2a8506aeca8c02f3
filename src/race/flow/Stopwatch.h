/*
 * Measures real time over several runs: finished stretches are banked in one sum, and a running
 * one is added whenever the total is read.
 */
#pragma once

#include "platform/core/Clock.h"

#include <cmath>
#include <optional>

namespace Tessaro {

/// Adds up stretches of real time.
class Stopwatch {
public:
    void Start() {
        if (!_startedAt) _startedAt = Now();
    }

    void Stop() {
        // Banked before the reset, because Seconds() needs the start time.
        _seconds = Seconds();
        _startedAt.reset();
    }

    std::int64_t ElapsedMilliseconds() const { return std::llround(Seconds() * 1000); }

private:
    static double Now() { return Platform::Use<Platform::Clock>().RealTime(); }
    double Seconds() const { return _seconds + (_startedAt ? Now() - *_startedAt : 0); }

    double _seconds = 0;
    std::optional<double> _startedAt;
};

} // namespace Tessaro
