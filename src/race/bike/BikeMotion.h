#pragma once

#include "data/models/BikeStatus.h"
#include "foundation/Prelude.h"
#include "race/bike/CrashInfo.h"

namespace Tessaro::Bike {

class BikeController;

/// How the bike moves in each status. It sets the body's velocity outright, turns the bike, poses the model in a
/// drift and advances the status's timers; only collisions are left to the simulation. Positive steer turns left.
class BikeMotion {
public:
    explicit BikeMotion(BikeController& bike) : _bike(bike) {}

    /// Takes the stem's present rotation as straight ahead.
    void Reset();
    /// Notes the heading and speed that the next drift starts from.
    void MarkDriftStart();
    /// One step of `status`. Returns that status, or the phase that a drift is in.
    BikeStatus Step(BikeStatus status, float steer, const CrashInfo* crash);

private:
    /// The bike as a step finds it.
    struct State {
        Vec3 course; ///< The direction of travel; zero at a standstill.
        Vec3 heading;
        float speed;
    };

    Vec3 Accelerate(const State& now);
    Vec3 Cruise(const State& now);
    Vec3 Drift(const State& now, float steer, bool skidding);
    Vec3 Boost(const State& now, float steer);
    Vec3 Recover(const State& now, BikeStatus status, const CrashInfo* crash);

    bool IsSkidding(const State& now);
    void Turn(float degrees);
    void PoseDrift(const State& now, float steer, bool skidding);
    void Straighten();
    void PoseStem();

    BikeController& _bike;
    /// Zero once a drift has left its skid phase.
    Vec3 _driftStartForward{0};
    float _driftStartSpeed = 0;
    Vec3 _stemBaseRotation{0};
    /// Turns both the stem and, in a drift, the whole model.
    float _handleAngle = 0;
};

} // namespace Tessaro::Bike
