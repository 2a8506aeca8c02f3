#pragma once

#include <cstdint>

namespace LocalServer {

/// A point in time since 1970 UTC, or a duration.
using Millis = std::int64_t;

constexpr Millis Minute = 60'000;
constexpr Millis Day = 24 * 60 * Minute;

/// Rounded up, and 0 once `end` has come.
constexpr int MinutesUntil(Millis end, Millis now) {
    return end <= now ? 0 : static_cast<int>((end - now + Minute - 1) / Minute);
}

} // namespace LocalServer
