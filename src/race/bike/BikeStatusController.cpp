/*
 * Chooses the bike's next status once a step and carries out what a crash does. GetNextBikeStatus
 * asks in a fixed order: a settled failure, the finish, regained health, a crash, the player's
 * steering, a failed mission, and last the timers. The two rules at the end differ in how a boost
 * begins: one spends charge on request, the other boosts straight after a drift. Both work
 * directly on the controller's health and timers, so one call stands for one step.
 */
#include "race/bike/BikeStatusController.h"

#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "race/RaceAccess.h"
#include "race/bike/BikeBaseConfiguration.h"
#include "race/bike/BikeConstants.h"
#include "race/bike/BikeController.h"
#include "race/bike/ControlHub.h"
#include "race/bike/InGameEffectController.h"
#include "race/course/EnemyController.h"

namespace Tessaro::Bike {

using enum BikeStatus;

namespace {

// Health lost at top speed with a durability of 1.
constexpr float RivalDamage = 0.4f;
constexpr float FrontDamage = 0.7f;
constexpr float SideDamage = 0.3f;

/// An obstacle of this many kilograms stays where it is.
constexpr float ImmovableMass = 10;
constexpr float KickPerSpeed = 2.5f;
constexpr float KickSpinShare = 0.5f;
constexpr float KnockDownPower = 5;
// Only for the effect; the points come from the listener, which has its own constant of 10, so the
// two have to be changed together.
constexpr int KnockDownScore = 10;

/// Takes a step off the timer and tells whether it has run out.
bool CountDown(float& timer) {
    timer -= Clock::StepSeconds;
    return timer < 0;
}

} // namespace

BikeStatus AbsBikeStatusController::GetNextBikeStatus(BikeStatus curStatus, bool isSuccessed, bool missionFailed,
                                                      const CrashInfo* pendingCrash) {
    // The race is settled on entering FAIL; leaving it would settle it twice.
    if (curStatus == FAIL) return FAIL;
    if (isSuccessed) return SUCCESS;
    // Regained health ends ZOMBIE before a crash or the timer can fail the race.
    if (curStatus == ZOMBIE && MyBikeController().Health() > 0) return ACCEL;
    if (pendingCrash) return CheckHealthAndGetCrashStatus(curStatus, *pendingCrash);
    if (const auto steered = GetSteeredStatus(curStatus)) return *steered;
    if (missionFailed) return FAIL;
    return GetNextStatusWithoutSteering(curStatus);
}

BikeStatus AbsBikeStatusController::CheckHealthAndGetCrashStatus(BikeStatus status, const CrashInfo& crashInfo) {
    BikeController& bike = MyBikeController();
    const BikeCollisionType type = crashInfo.collisionType;
    // A boost sweeps rivals and obstacles aside without damage, but walls still hurt.
    if ((status == BOOST || IsBoostModeCheat) && type != BikeCollisionType::WALL) {
        Eliminate(crashInfo);
        return status;
    }

    if (type == BikeCollisionType::OBSTACLE) {
        bike.Tell(&IBikeEventListener::CrashObstacle);
    }
    bike.CheckGoodCurve = false;

    const bool headOn = IsHeadOn(crashInfo);
    if (headOn) {
        KnockAway(crashInfo, false);
    }
    const float damage = type == BikeCollisionType::ENEMY ? RivalDamage : headOn ? FrontDamage : SideDamage;
    // Hitting a wall head-on at half of top speed with durability 2 costs 0.7 * 0.5 / 2 = 0.175 of
    // full health.
    bike.ChangeHealth(-damage * (crashInfo.mySpeed / bike.MaxSpeed()) / bike.Durability());

    if (bike.Health() <= 0) return FAIL;
    if (!headOn) return CRASH_SIDE;
    bike.Tell(&IBikeEventListener::OnCrashFront);
    return CRASH_FRONT;
}

BikeStatus AbsBikeStatusController::GetNextStatusWithoutSteering(BikeStatus curStatus) {
    BikeController& bike = MyBikeController();
    switch (curStatus) {
    case ACCEL: return bike.CurSpeed() > bike.MaxSpeed() ? MAX : ACCEL;
    case DRIFT:
    case DRIFT_PEDAL: return GetStatusAfterDrift();
    case BOOST: return CountDown(bike.BoostTimer) ? MAX : BOOST;
    case CRASH_FRONT:
    case CRASH_SIDE: return CountDown(bike.CrashTimer) ? ACCEL : curStatus;
    case ZOMBIE: return CountDown(bike.ZombieTimer) ? FAIL : ZOMBIE;
    default: return curStatus;
    }
}

void AbsBikeStatusController::KickOutObstacle(Node& obstacle, Vec3 normalVector) {
    // Goes first, even for an obstacle without a body, so that the same obstacle cannot be hit
    // twice.
    obstacle.Require<Collider>().SetEnabled(false);
    auto* body = obstacle.GetInParents<RigidBody>();
    if (!body) return;
    body->UseGravity = true;
    // Heavy obstacles get gravity but no kick. The others get the same impulse whatever their
    // mass, 25 at 10 m/s, so light ones fly faster.
    if (body->Mass >= ImmovableMass) return;

    const Vec3 velocity = MyBikeController().MyRigidBody().Velocity;
    const Vec3 direction = Normalized(Normalized(velocity) + Normalized(normalVector) + Up);
    const Vec3 kick = direction * glm::length(velocity) * KickPerSpeed;
    body->AddImpulse(kick);
    body->AddAngularImpulse(kick * KickSpinShare);
}

void AbsBikeStatusController::KnockDownEnemy(Node& enemy, bool isBooster) {
    BikeController& bike = MyBikeController();
    Node& self = bike.GetNode();
    if (auto* rival = enemy.GetInParents<EnemyController>()) {
        rival->StopBike(Normalized(enemy.Position() - self.Position()) + self.Forward(), KnockDownPower);
    }
    // The rival has been stopped either way; only a boosted hit counts as a knock-down and scores.
    if (!isBooster) {
        bike.Tell(&IBikeEventListener::CrashEnemy);
        return;
    }
    bike.Tell(&IBikeEventListener::EliminateEnemy);
    ++bike.KnockDownCount;
    bike.EffectController->SpawnScore(self, KnockDownScore);
}

BikeController& AbsBikeStatusController::MyBikeController() {
    if (!_myBikeController) {
        _myBikeController = GetNode().Require<BikeController>();
    }
    return *_myBikeController;
}

bool AbsBikeStatusController::CanDrift(BikeStatus curStatus) {
    const BikeController& bike = MyBikeController();
    // A drift can cut a side crash short, but not a front one.
    return bike.ControlHub->IsTouched && bike.Health() > 0 && curStatus != CRASH_FRONT;
}

BikeStatus AbsBikeStatusController::KeepDrifting(BikeStatus curStatus) {
    // Keeps the phase that the motion chose: answering DRIFT in the pedal phase would look like a
    // change of status to OnStep and restart the sound each step.
    return curStatus == DRIFT_PEDAL ? DRIFT_PEDAL : DRIFT;
}

void AbsBikeStatusController::Eliminate(const CrashInfo& crashInfo) {
    KnockAway(crashInfo, true);
    if (crashInfo.collisionType == BikeCollisionType::OBSTACLE) {
        MyBikeController().Tell(&IBikeEventListener::EliminateObstacle);
    }
    OnEliminated();
}

bool AbsBikeStatusController::IsHeadOn(const CrashInfo& crashInfo) {
    // The normal points away from the thing hit, so meeting a wall squarely gives about 180
    // degrees and grazing it about 90.
    const float angle = AngleBetween(GetNode().Forward(), crashInfo.contactNormal);
    return crashInfo.collisionType == BikeCollisionType::ENEMY ||
           angle > BikeBaseConfiguration::Instance().AngleOfFrontCrash;
}

void AbsBikeStatusController::KnockAway(const CrashInfo& crashInfo, bool isBooster) {
    if (!crashInfo.other) return;
    if (crashInfo.collisionType == BikeCollisionType::ENEMY) {
        KnockDownEnemy(*crashInfo.other, isBooster);
    } else if (crashInfo.collisionType == BikeCollisionType::OBSTACLE) {
        KickOutObstacle(*crashInfo.other, GetNode().Position() - crashInfo.contactPoint);
    }
}

std::optional<BikeStatus> BikeStatusControllerOfUserBooster::GetSteeredStatus(BikeStatus curStatus) {
    BikeController& bike = MyBikeController();
    if (bike.EnabledBooster && bike.ControlHub->IsTurnOnBooster() && bike.BoostTimer > 0) return BOOST;
    // A touch during a boost is ignored, so the boost runs its charge down; the empty answer
    // leaves the choice to the timers.
    if (curStatus == BOOST || !CanDrift(curStatus)) return std::nullopt;
    bike.AddBoosterTimer();
    return KeepDrifting(curStatus);
}

void BikeStatusControllerOfUserBooster::OnEliminated() {
    if (IsDuringTutorial(TutorialStep::Advanced)) {
        GameEventManager::TriggerEvent(GameEvent::TutorialEliminate);
    }
}

std::optional<BikeStatus> BikeStatusControllerOfBoosterAfterDrift::GetSteeredStatus(BikeStatus curStatus) {
    // Unlike in the rule above, a touch during a boost starts a drift, and ResetValues then
    // discards the rest of the charge.
    return CanDrift(curStatus) ? std::optional(KeepDrifting(curStatus)) : std::nullopt;
}

BikeStatus BikeStatusControllerOfBoosterAfterDrift::GetStatusAfterDrift() {
    BikeController& bike = MyBikeController();
    if (!bike.EnabledBooster) return ACCEL;
    // The drift's time is still intact, as ResetValues clears it only after this answer: 1.5
    // seconds of drifting add 1.5 seconds of boost, within the capacity.
    bike.BoostTimer = std::min(bike.BoostTimer + bike.DriftContinuousTime, bike.BoosterCapacity());
    return BOOST;
}

} // namespace Tessaro::Bike
