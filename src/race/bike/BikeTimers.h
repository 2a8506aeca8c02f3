#pragma once

namespace Tessaro::Bike {

/// The clocks of one run, in seconds of physics steps.
struct BikeTimers {
    float Time = 0;
    float BoostTimer = 0;  ///< Stored in the booster; a boost counts it down.
    float CrashTimer = 0;  ///< Left of the present crash.
    float ZombieTimer = 0; ///< Left before a bike without health fails.

    // The present stretch of each status.
    float AccelContinuousTime = 0;
    float MaxSpeedContinuousTime = 0;
    float BoostContinuousTime = 0;
    float DriftContinuousTime = 0;
    float DriftSkidContinuousTime = 0;
    float DriftPedalContinuousTime = 0;
    float CrashContinuousTime = 0;

    // The whole run.
    float BoostAccumTime = 0;
    float DriftAccumTime = 0;
};

} // namespace Tessaro::Bike
