#pragma once

namespace Tessaro {

/// The states of the player's bike in a race.
enum class BikeStatus {
    IDLE,
    ACCEL,
    MAX,
    DRIFT,
    BOOST,
    CRASH_FRONT,
    CRASH_SIDE,
    FAIL,
    ZOMBIE,
    SUCCESS,
    DRIFT_PEDAL,
    NONE
};

} // namespace Tessaro
