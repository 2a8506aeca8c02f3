#pragma once

#include "foundation/Prelude.h"
#include "race/bike/CrashInfo.h"
#include "race/bike/DriftEvaluation.h"

#include <map>
#include <set>

namespace Platform {
class Collider;
struct Collision;
} // namespace Platform

namespace Tessaro::Bike {

class BikeController;
class RiderGaze;

/// How a curve was ridden, from its start trigger to its end trigger.
struct CurveRide {
    float seconds;
    float driftSeconds;
    float boostSeconds;
    float length;   ///< Metres.
    float maxSpeed; ///< The bike's, in metres per second.
};

/// Rewards drifting all the way, boosting, and an average speed near the bike's top speed.
DriftEvaluation EvaluateDrift(const CurveRide& ride);

/// Tells by its tag what the bike has touched. Pickups, distance, overtakes, heals and curve grades are dealt with at
/// once; a crash and the finish are only noted, for the next step to settle.
class BikeContacts {
public:
    BikeContacts(BikeController& bike, RiderGaze& gaze) : _bike(bike), _gaze(gaze) {}

    /// Forgets the run so far.
    void Reset();
    void OnTrigger(Collider& trigger);
    void OnCollision(const Collision& collision);

    bool ReachedFinish() const { return _successed; }
    /// The crashes since the last call, oldest first.
    std::vector<CrashInfo> TakeCrashes();
    int PassedRivals() const { return static_cast<int>(_passingEnemyNameSet.size()); }
    int CountOf(DriftEvaluation grade) const;

private:
    struct CurveStart {
        float time = 0;
        float driftTime = 0;
        float boostTime = 0;
    };

    void OnFinish(Collider& trigger);
    void OnObstacle(Collider& trigger);
    void OnPass(Collider& trigger);
    void OnDistance(Collider& trigger);
    void OnGold(Collider& trigger);
    void OnCheckPoint(Collider& trigger);
    void OnStartCurve(Collider& trigger);
    void OnEndCurve(Collider& trigger);
    void OnBox(Collider& trigger);
    void OnTutorial(Collider& trigger);

    void Crash(const Collision& collision, BikeCollisionType type);
    Vec3 WayOut(const Collision& collision) const;
    DriftEvaluation GradeCurve(const Collider& endTrigger) const;
    void ShakeCamera(Vec3 velocity) const;

    BikeController& _bike;
    RiderGaze& _gaze;
    bool _successed = false;
    std::vector<CrashInfo> _crashes;
    std::set<std::string> _passingEnemyNameSet;
    CurveStart _curveStart;
    std::map<DriftEvaluation, int> _driftEvaluationCounts;
};

} // namespace Tessaro::Bike
