/*
 * Sorts what the bike touches by the tag of the other node and turns it into score, health,
 * effects, sounds and crash records. OnTrigger finds the handler for a tag; OnCollision deals with
 * walls and rivals. Crash records gather in a list until TakeCrashes empties it, and the finish
 * sets a flag that stays until Reset. A curve is measured between two triggers: the first stores
 * the bike's running totals, the second subtracts them and grades the difference. Overtaken rivals
 * are remembered by name, so that a name counts once in a run.
 */
#include "race/bike/BikeContacts.h"

#include "foundation/audio/BikeAudioPlayer.h"
#include "platform/animation/BodyRig.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "race/RaceAccess.h"
#include "race/Tag.h"
#include "race/bike/BikeConstants.h"
#include "race/bike/BikeController.h"
#include "race/bike/InGameEffectController.h"
#include "race/course/BlockController.h"
#include "race/course/CheckPointController.h"
#include "race/course/EndCurveInfo.h"
#include "race/course/PathManager.h"
#include "race/flow/ITutorialInterface.h"

#include <utility>

namespace Tessaro::Bike {

namespace Tag = Constants::Tag;

namespace {

struct GradeRule {
    DriftEvaluation grade;
    float above;
    int points;
};

// Must stay in falling order of `above`, because EvaluateDrift takes the first rule that the sum
// exceeds. The comparison is strict, so a sum of exactly 4.5 is AWESOME. OOPS has no rule and so
// earns nothing.
constexpr std::array<GradeRule, 4> GradeRules{{
    {DriftEvaluation::PERFECT, 4.5f, 10},
    {DriftEvaluation::AWESOME, 4.1f, 5},
    {DriftEvaluation::NICE, 3.6f, 2},
    {DriftEvaluation::SO_CLOSE, 3.0f, 0},
}};

constexpr float ShakeStrength = 2;

int PointsOf(DriftEvaluation grade) {
    const auto rule = std::ranges::find(GradeRules, grade, &GradeRule::grade);
    return rule == GradeRules.end() ? 0 : rule->points;
}

/// The overtaking trigger sits two levels below its rival.
const std::string& RivalNameOf(const Node& passTrigger) {
    const Node* rival = &passTrigger;
    for (int level = 0; level < 2 && rival->Parent(); ++level) {
        rival = rival->Parent();
    }
    return rival->Name();
}

} // namespace

DriftEvaluation EvaluateDrift(const CurveRide& ride) {
    // Guards the divisions below against a curve that took no time.
    if (ride.seconds <= 0) return DriftEvaluation::OOPS;
    // Any drift at all earns 1, and the share of the curve spent drifting up to 2 more. In a
    // 10-second curve of 200 metres with 5 seconds of drift, 2 of boost and a top speed of 25, the
    // terms are 2, 0.2 and 1.6; their sum of 3.8 is NICE.
    const float drifting = (ride.driftSeconds > 0 ? 1.0f : 0.0f) + 2 * ride.driftSeconds / ride.seconds;
    const float boosting = ride.boostSeconds / ride.seconds;
    const float pace = 2 * (ride.length / ride.seconds) / ride.maxSpeed;
    for (const GradeRule& rule : GradeRules) {
        if (drifting + boosting + pace > rule.above) return rule.grade;
    }
    return DriftEvaluation::OOPS;
}

void BikeContacts::Reset() {
    _successed = false;
    _crashes.clear();
    _passingEnemyNameSet.clear();
    _curveStart = {};
    _driftEvaluationCounts.clear();
}

void BikeContacts::OnTrigger(Collider& trigger) {
    static constexpr std::pair<std::string_view, void (BikeContacts::*)(Collider&)> Handlers[] = {
        {Tag::Finish, &BikeContacts::OnFinish},
        {Tag::Obstacle, &BikeContacts::OnObstacle},
        {Tag::Pass, &BikeContacts::OnPass},
        {Tag::Distance, &BikeContacts::OnDistance},
        {Tag::Gold, &BikeContacts::OnGold},
        {Tag::CheckPoint, &BikeContacts::OnCheckPoint},
        {Tag::StartCurve, &BikeContacts::OnStartCurve},
        {Tag::EndCurve, &BikeContacts::OnEndCurve},
        {Tag::Box, &BikeContacts::OnBox},
        {Tag::Tutorial, &BikeContacts::OnTutorial},
    };
    for (const auto& [tag, handler] : Handlers) {
        if (trigger.GetNode().Tag() == tag) return (this->*handler)(trigger);
    }
}

void BikeContacts::OnCollision(const Collision& collision) {
    // Listeners hear of the contact before the tag and collider kind change below, so they still
    // see a rival as Enemy.
    _bike.Tell(&IBikeEventListener::CollisionEntered, collision);

    Node& other = collision.other.GetNode();
    if (other.Tag() == Tag::Wall) {
        Crash(collision, BikeCollisionType::WALL);
        _bike.AudioPlayer->PlayOneShot(AudioItem::CRASH_3);
    } else if (other.Tag() == Tag::Enemy && collision.own.GetNode().Tag() == Tag::Player) {
        // The new tag keeps a rival from being hit twice: a later contact no longer matches Enemy.
        // As a trigger, its collider stops blocking the bike.
        other.SetTag(Tag::EnemyDied);
        collision.other.Kind = ColliderKind::Trigger;
        Crash(collision, BikeCollisionType::ENEMY);
        _bike.AudioPlayer->PlayOneShot(AudioItem::CRASH_2_1);
    }
}

std::vector<CrashInfo> BikeContacts::TakeCrashes() {
    return std::exchange(_crashes, {});
}

int BikeContacts::CountOf(DriftEvaluation grade) const {
    const auto count = _driftEvaluationCounts.find(grade);
    return count == _driftEvaluationCounts.end() ? 0 : count->second;
}

void BikeContacts::OnFinish(Collider&) {
    // A tutorial ride reports its step instead, so ReachedFinish stays false there.
    if (!Hub().IsTutorial()) {
        _successed = true;
    } else if (_bike.TutorialInterface) {
        _bike.TutorialInterface->OnDone(TutorialGuideStep::RidingFinish, {});
    }
}

void BikeContacts::OnObstacle(Collider& trigger) {
    Node& obstacle = trigger.GetNode();
    const Vec3 velocity = _bike.MyRigidBody().Velocity;
    const RigidBody* body = trigger.Body();
    const Vec3 toBike = _bike.GetNode().Position() - obstacle.Position();
    // The contact is worked out from positions: the point lies halfway between the two nodes, the
    // normal points to the bike, and the impulse points the other way with the relative speed as
    // its length. An obstacle without a body counts as standing still. At 20 m/s behind an
    // obstacle that moves the same way at 5, the length is 15.
    _crashes.push_back({.collisionType = BikeCollisionType::OBSTACLE,
                        .other = obstacle,
                        .contactPoint = obstacle.Position() + toBike / 2.0f,
                        .contactNormal = Normalized(toBike),
                        .impulse = -Normalized(toBike) * glm::distance(velocity, body ? body->Velocity : Vec3(0)),
                        .mySpeed = glm::length(velocity)});
    ShakeCamera(velocity);
    _bike.AudioPlayer->PlayOneShot(AudioItem::CRASH_1);
}

void BikeContacts::OnPass(Collider& trigger) {
    Node& zone = trigger.GetNode();
    // insert reports whether the name is new, so a second pass of the same rival brings only the
    // sound.
    if (_passingEnemyNameSet.insert(RivalNameOf(zone)).second) {
        _bike.EffectController->SpawnOvertake(_bike.GetNode(), zone.Position() - _bike.GetNode().Position());
        _bike.Tell(&IBikeEventListener::PassEnemy);
        _gaze.Announce(zone);
    }
    _bike.AudioPlayer->PlayOneShot(AudioItem::BREATH);
}

void BikeContacts::OnDistance(Collider& trigger) {
    _bike.Tell(&IBikeEventListener::OnTouchDistance, trigger);
}

void BikeContacts::OnGold(Collider& trigger) {
    _bike.Tell(&IBikeEventListener::OnTouchGold, trigger);
    _bike.EffectController->SpawnGoldEffect(trigger.GetNode());
    _bike.AudioPlayer->PlayOneShot(AudioItem::COIN);
}

void BikeContacts::OnCheckPoint(Collider& trigger) {
    auto* checkPoint = trigger.GetNode().GetInParents<CheckPointController>();
    if (!checkPoint) return;
    // A ratio of 0 or less counts as no buff: an AddHealth of 20 then gives 20, and with a ratio
    // of 1.5 it gives 30.
    _bike.ChangeHealth(checkPoint->AddHealth * (_bike.BuffHealthRatio > 0 ? _bike.BuffHealthRatio : 1));
    _bike.EffectController->SpawnHeal(*_bike.BodyIK->Head);
    trigger.SetEnabled(false);
    _bike.AudioPlayer->PlayOneShot(AudioItem::RECOVER_HEALTH);
}

void BikeContacts::OnStartCurve(Collider&) {
    _bike.CheckGoodCurve = true;
    // The end trigger needs these starting values to single out this curve: 12 seconds of drift
    // here and 15 at the end mean 3 in the curve.
    _curveStart = {_bike.Time, _bike.DriftAccumTime, _bike.BoostAccumTime};
}

void BikeContacts::OnEndCurve(Collider& trigger) {
    const DriftEvaluation grade = GradeCurve(trigger);
    _bike.EffectController->SpawnDriftEvalutaionEffect(grade);
    ++_driftEvaluationCounts[grade];
    _bike.AudioPlayer->PlayOneShot(AudioItem::CHECKPOINT);
    if (const int points = PointsOf(grade); points > 0) {
        Play().Score.Set(Play().Score.Value() + static_cast<float>(points));
        _bike.EffectController->SpawnScore(_bike.GetNode(), points);
    }
    // Cleared only after GradeCurve has read it; an end trigger without a new start then grades
    // OOPS.
    _bike.CheckGoodCurve = false;
}

void BikeContacts::OnBox(Collider& trigger) {
    _bike.Tell(&IBikeEventListener::OnTouchRainbowBox, trigger);
    _bike.EffectController->SpawnGoldEffect(trigger.GetNode());
    _bike.AudioPlayer->PlayOneShot(AudioItem::COIN);
}

void BikeContacts::OnTutorial(Collider& trigger) {
    if (!Hub().IsTutorial()) return;
    trigger.GetNode().SetActive(false);
    if (_bike.TutorialInterface) {
        _bike.TutorialInterface->OnDone(TutorialGuideStep::Riding, {});
    }
}

void BikeContacts::Crash(const Collision& collision, BikeCollisionType type) {
    // WayOut reads the path manager, so without one no record is made; the shake and the event
    // still follow.
    if (_bike.PathManager) {
        _crashes.push_back({.collisionType = type,
                            .other = collision.other.GetNode(),
                            .contactPoint = collision.point,
                            .contactNormal = collision.normal,
                            .targetDirection = WayOut(collision),
                            .impulse = collision.impulse,
                            .mySpeed = glm::length(collision.velocity)});
    }
    ShakeCamera(collision.velocity);
    _bike.Tell(&IBikeEventListener::Collided);
}

// The rebound, the road ahead and the end of the struck block each have an equal say.
Vec3 BikeContacts::WayOut(const Collision& collision) const {
    // Sums up to three unit vectors, leaving out the road or the block when there is none, and
    // does not normalize the result. At distance 100 the road's direction runs from the path unit
    // at 100 to the one at 102.5.
    const Node& self = _bike.GetNode();
    Vec3 direction = Normalized(glm::reflect(self.Forward(), collision.normal));

    const float distance = Play().Distance.Value();
    if (const auto ahead = _bike.PathManager->GetPathUnitAsDistance(distance + BikeConstants::DIST_BASE_UNIT)) {
        const auto here = _bike.PathManager->GetPathUnitAsDistance(distance);
        direction += Normalized(ahead->CenterPosition - here->CenterPosition);
    }
    const auto* block = collision.other.GetNode().GetInParents<BlockController>();
    if (block && block->LastPathUnit) {
        direction += Normalized(block->LastPathUnit->CenterPosition - self.Position());
    }
    return direction;
}

DriftEvaluation BikeContacts::GradeCurve(const Collider& endTrigger) const {
    const auto* curve = endTrigger.GetNode().Get<EndCurveInfo>();
    if (!_bike.CheckGoodCurve || !curve) return DriftEvaluation::OOPS;
    return EvaluateDrift({.seconds = _bike.Time - _curveStart.time,
                          .driftSeconds = _bike.DriftAccumTime - _curveStart.driftTime,
                          .boostSeconds = _bike.BoostAccumTime - _curveStart.boostTime,
                          .length = curve->CurveLength,
                          .maxSpeed = _bike.MaxSpeed()});
}

void BikeContacts::ShakeCamera(Vec3 velocity) const {
    // The velocity lends only its direction, so a fast crash shakes no harder than a slow one.
    _bike.EffectController->ShakeCamera(_bike.GetNode().Position(), Normalized(velocity) * ShakeStrength);
}

} // namespace Tessaro::Bike
