/*
 * Drives a rival along the course, one block at a time. OnStep asks NextTarget for a point, which
 * refills the path from the path manager when it runs dry, and RideToward turns the node to it and
 * sets the body's velocity. Collisions act from outside that loop: a bump shifts the offset used
 * for blocks queued later, and a long contact makes the rider fall. Init needs the references that
 * the manager sets, and StartBike must follow it, because Reset clears the started flag.
 */
#include "race/course/EnemyController.h"

#include "platform/animation/Animator.h"
#include "platform/animation/BodyRig.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "race/Tag.h"
#include "race/bike/BikeAnimationController.h"
#include "race/bike/BikeConstants.h"
#include "race/course/AbsMapBlockManager.h"

namespace Tessaro {

namespace {

constexpr float TargetReach = 0.5f;
/// A lane change never takes a rider this far from the centre line.
constexpr float LaneChangeLimit = 3;
constexpr float FallenDrag = 2;

void Grip(BodyRig::Hand& hand, Node* target) {
    hand.target = target;
    hand.positionWeight = hand.rotationWeight = 1;
}

} // namespace

void EnemyController::OnCreate() {
    MaxSpeed /= BikeConstants::KMH_PER_MPS;
    BoostAnimationBaseSpeed /= BikeConstants::KMH_PER_MPS;

    _rigidbody = GetNode().Require<RigidBody>();
    _rigidbody->TriggerEntered.Subscribe(*this, [this](Collider& trigger) {
        if (trigger.GetNode().Tag() == Constants::Tag::Finish) _isFinished = true;
    });
    _rigidbody->CollisionBegan.Subscribe(*this,
                                         [this](const Collision& collision) { OnBump(collision.other.GetNode()); });
    _rigidbody->CollisionEnded.Subscribe(*this, [this](Collider& other) { OnParted(other.GetNode()); });
}

void EnemyController::Init() {
    // The controllers come first, since a trigger needs its state.
    for (Animator* animator : Animators()) {
        animator->SetController(AnimationController->GetEnemyAnimatorController(HandleType));
    }
    const Node& handTargets = Instantiate(IKHandlePositionPrefab, &StemTransform->Child(0));
    Grip(BodyIK->LeftHand, handTargets.Find(BikeConstants::LEFT_HAND));
    Grip(BodyIK->RightHand, handTargets.Find(BikeConstants::RIGHT_HAND));
    GetNode().SetTag(Constants::Tag::Enemy);
    Reset();
}

void EnemyController::Reset() {
    _path.clear();
    GetNode().SetWorldPose({InitPosition});
    _isChangedAnimation = _isStarted = _isStopped = false;
    _lifetime = 0;
    CurBlockIndex = InitBlockIndex;
    SetAnimation(BikeStatus::ACCEL);
}

// OnStep leaves a stopped rider's velocity alone, so from here on the impulse and the drag decide
// how far the body slides.
void EnemyController::StopBike(Vec3 direction, float power) {
    _isStopped = true;
    SetAnimation(BikeStatus::FAIL);
    _rigidbody->Drag = FallenDrag;
    _rigidbody->AddImpulse(direction * power);
}

void EnemyController::SetAnimation(BikeStatus status) {
    const BikeAnimationInfo& info = AnimationController->GetAnimInfo(status);
    for (Animator* animator : Animators()) {
        animator->SetTrigger(info.TriggerName());
    }
    BodyIK->SetEnabled(info.IsEnabledIK(HandleType));
}

void EnemyController::OnStep() {
    if (_isStopped || _isFinished) return;
    if (const auto target = _isStarted ? NextTarget() : std::nullopt) {
        RideToward(*target);
    } else {
        _rigidbody->Velocity = Vec3(0);
    }
}

void EnemyController::OnLateFrame() {
    // A knock can throw a fallen rider past this speed, and must not put them back in the saddle.
    if (_isChangedAnimation || _isStopped || _rigidbody->Speed() <= BoostAnimationBaseSpeed) return;
    _isChangedAnimation = true;
    SetAnimation(BikeStatus::BOOST);
}

std::vector<Animator*> EnemyController::Animators() const {
    std::vector<Animator*> animators{&*CharacterAnimator, &*BikeAnimator};
    if (HelmetAnimator) animators.push_back(HelmetAnimator.Get());
    return animators;
}

std::optional<Vec3> EnemyController::NextTarget() {
    if (_path.empty()) QueueNextBlock();
    if (_path.empty()) return std::nullopt;
    const Vec3 target = _path.front();
    // A reached point is still returned for this step; the next step aims at the one after it.
    if (glm::distance(GetNode().Position(), target) < TargetReach) _path.pop_front();
    return target;
}

void EnemyController::QueueNextBlock() {
    const auto units = MapBlockManager->PathManager->GetPathUnitsAsBlockIndex(CurBlockIndex);
    // With no block there yet the index stays put, so the rider waits at zero velocity and asks
    // again in the next step.
    if (units.empty()) return;
    ++CurBlockIndex;
    // The rider is level with the first unit already, and would turn round or sideways to reach it.
    for (const PathUnit& unit : units.subspan(1)) {
        _path.push_back(unit.GetPosition(SpawnPositionRatio));
    }
}

void EnemyController::RideToward(Vec3 target) {
    const float seconds = Use<Clock>().Delta();
    // Read back from the body, so the last step's ratio and any knock carry into this step.
    float speed = _rigidbody->Speed();
    if (speed < MaxSpeed) speed += AccelerationCurve.Evaluate(speed) * seconds;
    // Sees the result of the line above: at a limit of 10 and a change of 0.1 per step, 9.95 rises
    // to 10.05 and drops back to 9.95.
    if (speed > MaxSpeed) speed -= AccelerationCurve.Evaluate(speed) * seconds;

    GetNode().LookAt(target);
    _rigidbody->Velocity = GetNode().Forward() * speed * SpeedRatio.Evaluate(_lifetime);
    _lifetime += seconds;
}

void EnemyController::OnBump(const Node& other) {
    if (other.Tag() != Constants::Tag::Enemy) return;
    const float step = Use<Random>().Chance(0.5f) ? ChangeLaneLength : -ChangeLaneLength;
    // Turns the step round when it would reach the limit: 2.75 with a step of 0.5 would make 3.25,
    // so the offset becomes 2.25.
    SpawnPositionRatio += std::abs(SpawnPositionRatio + step) < LaneChangeLimit ? step : -step;
    // Keeps the first time if the contact is already recorded.
    _enterColliderTime.try_emplace(other.Name(), Use<Clock>().Time());
}

// Judges a contact only when it ends. Extracting the entry makes the next contact count from zero,
// and yields nothing for nodes that OnBump did not record.
void EnemyController::OnParted(const Node& other) {
    const auto began = _enterColliderTime.extract(other.Name());
    if (began && Use<Clock>().Time() - began.mapped() > KillSecondByOtherEnemy) StopBike(Vec3(0), 0);
}

} // namespace Tessaro
