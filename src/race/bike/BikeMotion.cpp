/*
 * Computes the bike's velocity, status by status, once a step. Step takes a snapshot of course,
 * heading and speed, hands it to the helper for the status and writes the resulting velocity to
 * the body, while the helpers also turn the node and advance the controller's timers. A drift has
 * two phases, skid and pedal, which IsSkidding tells apart by how far the heading has swung since
 * MarkDriftStart. The model is posed during a drift and eased back upright in the other statuses.
 */
#include "race/bike/BikeMotion.h"

#include "platform/physics/RigidBody.h"
#include "race/RaceAccess.h"
#include "race/bike/BikeBaseConfiguration.h"
#include "race/bike/BikeController.h"
#include "race/course/PathManager.h"

namespace Tessaro::Bike {

using enum BikeStatus;

namespace {

constexpr float Dt = Clock::StepSeconds;

// Rates of approach, per second.
constexpr float CatchUpRate = 30;
constexpr float AlignRate = 10;
constexpr float ModelRestoreRate = 10;
constexpr float HandleRestoreRate = 5;
constexpr float SlideRate = 8;

/// The share of top speed below which a drift does not slow the bike.
constexpr float DriftFloorShare = 0.65f;
constexpr float MaxHandleAngle = 80;
constexpr float FailDrag = 0.5f;
/// Metres from the middle of the road within which a fallen bike and its rider lie clear of the barriers.
constexpr float WidestFall = 3.6f;

const BikeBaseConfiguration& Tuning() {
    return BikeBaseConfiguration::Instance();
}

Vec3 Turned(Vec3 direction, float degrees) {
    return AngleAxis(degrees, Up) * direction;
}

// At a standstill the course is zero, so the result is simply the heading.
Vec3 Aligned(Vec3 course, Vec3 heading) {
    return Normalized(Lerp(course, heading, AlignRate * Dt));
}

float Relaxed(float angle, float rate) {
    // With a rate of 10 and a step of 0.02 seconds, 30 degrees become 24. DeltaAngle takes the
    // shorter way round, so 350 moves up toward 360, not down.
    return angle + DeltaAngle(angle, 0) * rate * Dt;
}

void SlideClearOfWalls(const BikeController& bike) {
    if (!bike.PathManager) return;
    const auto road = bike.PathManager->GetPathUnitAsDistance(Play().Distance.Value());
    if (!road) return;
    const Vec3 place = bike.GetNode().Position();
    const float side = glm::dot(place - road->CenterPosition, road->RightVector);
    // At 5 metres to the side the overhang is 1.4, and it closes at SlideRate per second; within
    // 3.6 it is 0 and the bike stays put.
    const float overhang = side - std::clamp(side, -WidestFall, WidestFall);
    bike.GetNode().SetPosition(place - road->RightVector * overhang * SlideRate * Dt);
}

} // namespace

void BikeMotion::Reset() {
    _stemBaseRotation = _bike.Stem->LocalEuler();
}

void BikeMotion::MarkDriftStart() {
    _driftStartForward = _bike.GetNode().Forward();
    _driftStartSpeed = _bike.CurSpeed();
}

BikeStatus BikeMotion::Step(BikeStatus status, float steer, const CrashInfo* crash) {
    RigidBody& body = _bike.MyRigidBody();
    const State now{Normalized(body.Velocity), Normalized(_bike.GetNode().Forward() * Vec3(1, 0, 1)), body.Speed()};

    switch (status) {
    case DRIFT:
    case DRIFT_PEDAL: {
        const bool skidding = IsSkidding(now);
        body.Velocity = Drift(now, steer, skidding);
        PoseDrift(now, steer, skidding);
        // Returns before Straighten, which would work against the pose just set.
        return skidding ? DRIFT : DRIFT_PEDAL;
    }
    case ACCEL: body.Velocity = Accelerate(now); break;
    case MAX: body.Velocity = Cruise(now); break;
    case BOOST: body.Velocity = Boost(now, steer); break;
    case CRASH_FRONT:
    case CRASH_SIDE: body.Velocity = Recover(now, status, crash); break;
    case ZOMBIE:
    // Sheds the share Dt of the speed each step, which leaves about 37% after one second.
    case SUCCESS: body.Velocity = Aligned(now.course, now.heading) * Lerp(now.speed, 0, Dt); break;
    case FAIL:
        body.Drag = FailDrag;
        SlideClearOfWalls(_bike);
        [[fallthrough]];
    case IDLE: body.Velocity = Vec3(0); break;
    case NONE: break;
    }
    Straighten();
    return status;
}

// The blend is not normalised: pulling out of a slide costs speed.
Vec3 BikeMotion::Accelerate(const State& now) {
    // Both timers restart after a drift or a crash, so the recovery starts over each time. With
    // course and heading 90 degrees apart, a recovery of 0.5 gives a blend 0.71 long, so that step
    // keeps 71% of the speed.
    const float recovery =
        Tuning().GetAccelRecoverForwardRatio(_bike.AccelContinuousTime + _bike.MaxSpeedContinuousTime);
    _bike.AccelContinuousTime += Dt;
    return Lerp(now.course, now.heading, recovery) * now.speed + now.heading * Tuning().GetAcceleration(now.speed) * Dt;
}

Vec3 BikeMotion::Cruise(const State& now) {
    // Speed left over from a boost fades gently: 24 against a maximum of 20 loses about 4 m/s per
    // second at first, while a bike below its maximum is pulled up at 30 times that rate.
    const float rate = now.speed > _bike.MaxSpeed() ? 1 : CatchUpRate;
    _bike.MaxSpeedContinuousTime += Dt;
    return Aligned(now.course, now.heading) * Lerp(now.speed, _bike.MaxSpeed(), rate * Dt);
}

// While skidding the tyres bite and the course follows the heading. In the pedal phase the course only drifts toward
// it, so the bike slides wide.
Vec3 BikeMotion::Drift(const State& now, float steer, bool skidding) {
    const BikeBaseConfiguration& tuning = Tuning();
    Vec3 target = now.heading;
    if (skidding) {
        Turn(-tuning.SkidSpeedRatio * steer);
        _bike.DriftSkidContinuousTime += Dt;
    } else {
        // Opposite in sign to the Turn below, so with a positive curve value the course is aimed
        // to the outside of the bend.
        const float outward = tuning.GetDriftCurve(now.speed) * steer * tuning.BaseDriftAngle;
        target = Normalized(Lerp(now.course, Turned(now.heading, outward), Dt));
        _bike.DriftPedalContinuousTime += Dt;
    }
    Turn(-steer);

    _bike.DriftContinuousTime += Dt;
    _bike.DriftAccumTime += Dt;
    Play().ContinuousDriftTime.Set(_bike.DriftContinuousTime);

    // The curve gives the share of speed kept per second: 0.8 at 20 m/s sheds 4 m/s each second.
    const float loss = 1 - tuning.GetDriftReduceSpeedCurve(now.speed / _bike.MaxSpeed());
    // Taking the smaller keeps a slow entry slow: entering at 10 with a top speed of 30 gives 10,
    // not 19.5.
    const float floor = std::min(_driftStartSpeed, DriftFloorShare * _bike.MaxSpeed());
    const Vec3 direction = Normalized(Lerp(now.course, target, tuning.GetGripCurve(now.speed)));
    return direction * std::max(floor, now.speed * (1 - loss * Dt));
}

Vec3 BikeMotion::Boost(const State& now, float steer) {
    const BikeBaseConfiguration& tuning = Tuning();
    const Vec3 steered = Turned(now.heading, -tuning.BaseDriftAngle * steer * tuning.BoosterCurveRotationRatio);
    const Vec3 direction = Normalized(Lerp(now.course, steered, tuning.BoosterFowardRecoverDamping));
    Node& node = _bike.GetNode();
    node.SetRotation(LookRotation(direction, Up, node.Rotation()));

    _bike.BoostContinuousTime += Dt;
    _bike.BoostAccumTime += Dt;
    // Published negative during a boost and positive while charging; the timer itself keeps its
    // sign, as the rule counts it down.
    Play().BoostTimer.Set(-_bike.BoostTimer);
    Play().ContinuousBoosterTime.Set(_bike.BoostContinuousTime);

    const float gain = tuning.GetAcceleration(now.speed) * tuning.BoosterAccelRatio * Dt;
    return direction * std::min(now.speed + gain, _bike.MaxSpeed() * _bike.BoosterFactor());
}

Vec3 BikeMotion::Recover(const State& now, BikeStatus status, const CrashInfo* crash) {
    Node& node = _bike.GetNode();
    const bool headOn = status == CRASH_FRONT;
    // A head-on crash with a rival or an obstacle leaves the bike facing as it was. A wall has to
    // be turned away from, or ACCEL would drive straight back into it.
    if (crash && (!headOn || crash->collisionType == BikeCollisionType::WALL)) {
        const float restoreTime = headOn ? Tuning().RestoreTimeAtFrontCrash : Tuning().RestoreTimeAtSideCrash;
        const Vec3 toward = Lerp(node.Forward(), crash->targetDirection, _bike.CrashContinuousTime / restoreTime);
        node.SetRotation(LookRotation(Normalized(toward * Vec3(1, 0, 1)), Up, node.Rotation()));
    }
    _bike.CrashContinuousTime += Dt;
    return headOn ? Vec3(0) : node.Forward() * now.speed * (1 - _bike._descSpeedWhenCrashSide * Dt);
}

// Once a drift has left the skid phase it stays out of it.
bool BikeMotion::IsSkidding(const State& now) {
    if (AngleBetween(_driftStartForward, now.heading) >= Tuning().BaseDriftAngle) {
        // The zero vector marks the skid as over, and it holds until MarkDriftStart notes a new
        // heading.
        _driftStartForward = Vec3(0);
    }
    return _driftStartForward != Vec3(0);
}

void BikeMotion::Turn(float degrees) {
    _bike.GetNode().Rotate({0, degrees, 0});
}

void BikeMotion::PoseDrift(const State& now, float steer, bool skidding) {
    const BikeBaseConfiguration& tuning = Tuning();
    const float skidAngle = -tuning.BaseDriftAngle * steer;
    // With a base angle of 30 and half steer, the bar aims for -15 while skidding and -30 in the
    // pedal phase.
    const float handleTarget = skidding ? skidAngle : std::clamp(2 * skidAngle, -MaxHandleAngle, MaxHandleAngle);
    _handleAngle = Lerp(_handleAngle, handleTarget, Dt);

    const float lean = std::clamp(tuning.GetDriftLeanCurve(now.speed) * steer, -1.0f, 1.0f) * tuning.MaxLeanAngle;
    _bike.ModelGroup->SetLocalEuler({0, _handleAngle, lean});
    PoseStem();
}

void BikeMotion::Straighten() {
    const Vec3 angles = _bike.ModelGroup->LocalEuler();
    _bike.ModelGroup->SetLocalEuler(
        {angles.x, Relaxed(angles.y, ModelRestoreRate), Relaxed(angles.z, ModelRestoreRate)});
    _handleAngle = Relaxed(_handleAngle, HandleRestoreRate);
    PoseStem();
}

void BikeMotion::PoseStem() {
    _bike.Stem->SetLocalEuler(_stemBaseRotation + Right * _handleAngle);
}

} // namespace Tessaro::Bike
