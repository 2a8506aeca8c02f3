#pragma once

#include "data/models/BikeStatus.h"
#include "foundation/Prelude.h"

#include <cstdint>
#include <utility>

namespace Tessaro {

/// The values of the running race. There is one for the whole run of the game; the race manager resets it for each
/// race.
struct PlayModel {
    static constexpr int FullHealth = 100;

    explicit PlayModel(int health = FullHealth) : CurrentHp(health) {}

    Observable<Tessaro::BikeStatus> BikeStatus{Tessaro::BikeStatus::NONE};
    Observable<int> CurrentHp;            ///< 0 to 100.
    Observable<float> Velocity;           ///< km/h.
    Observable<std::int64_t> ElapsedTime; ///< Milliseconds since the start.
    Observable<int> CollectedGold;
    Observable<int> CollectedBox;  ///< Rainbow boxes.
    Observable<float> Sensitivity; ///< The steering factor of the settings; never reset.
    Observable<int> CollideTimes;
    Observable<float> BoostTimer; ///< Seconds stored while charging; minus the seconds left while firing.
    Observable<float> Score;
    Observable<int> Star;                       ///< What the road mission earns as things stand, 0 to 3.
    Observable<std::pair<int, int>> IndexCount; ///< The road mission's count, and the target of its next star.
    Observable<float> ContinuousDriftTime;      ///< Seconds of the drift in progress.
    Observable<float> ContinuousBoosterTime;    ///< Seconds of the boost in progress.
    bool IsBoosterOn = false;
    Observable<float> Distance; ///< Metres.

    // The statistics of the finished run.
    float DriftTime = 0;   ///< Seconds.
    float BoosterTime = 0; ///< Seconds.
    int PerfectCount = 0;
    int AwesomeCount = 0;
    int NiceCount = 0;
    int DropCount = 0; ///< Front crashes.
    int KnockDownCount = 0;

    /// The road mission's first star is not met at this moment.
    bool MissionFailed = false;
};

} // namespace Tessaro
