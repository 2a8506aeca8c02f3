/*
 * Turns a steering ratio into a ride: direction, speed, lean, health and the answer to walls.
 * While the ride is started, OnFrame sets the steering ratio, then answers a waiting hit or moves,
 * lets a drift cut the speed, and writes the body's velocity last. Wall contacts only record their
 * kind, angle and cost in health; the next frame acts on them. A front hit halts and then turns
 * the bicycle, a side hit turns it at once. Init has to run before the first start, as it stores
 * the resting angles and clears speed and direction.
 */
#include "tools/prototype/DriftBicycle.h"

#include "foundation/CDebug.h"
#include "foundation/MapConstants.h"
#include "platform/animation/Animator.h"
#include "platform/core/Format.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneTree.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/reactive/Timers.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tween.h"
#include "race/RaceAccess.h"
#include "race/Tag.h"
#include "race/bike/BikeConstants.h"
#include "race/bike/ControlHub.h"
#include "race/bike/WheelController.h"
#include "tools/prototype/BicycleConfigure.h"

namespace Tessaro::Bike {

using Constants::CollideType;
using GameStatus = ModelManager::GameStatus;

namespace {

/// Turn ratios up to these neither steer nor drift.
constexpr float SteerThreshold = 0.01f;
// Normalize also drops a steering ratio this small straight to 0.
constexpr float DriftThreshold = 0.1f;
/// The steering ratio that is given back for each unit of distance.
constexpr float StraighteningRate = 0.03f;
/// A longer drift loses no more speed.
constexpr std::int64_t LongestDriftMs = 2000;
// Raises the top speed while the booster runs: 20 becomes 24, and the first move after it clamps
// the speed back to 20.
constexpr float BoosterSpeedRatio = 1.2f;
constexpr float FullBoosterPercent = 100;
/// The health that a side hit costs for each unit of speed; a front hit costs 1.
constexpr float SideDamage = 0.5f;
constexpr const char* RecoilTween = "HitRotate";

Node* GrandparentOf(const Node& node) {
    return node.Parent() ? node.Parent()->Parent() : nullptr;
}

bool IsLastChild(const Node& node) {
    return node.SiblingIndex() == node.Parent()->ChildCount() - 1;
}

} // namespace

// Life.

void DriftBicycle::RegisterEvent() {
    GameEventManager::StartListening(GameEvent::Start, this, &DriftBicycle::StartBicycle);
    GameEventManager::StartListening(GameEvent::StartDrift, this, &DriftBicycle::StartDrift);
    GameEventManager::StartListening(GameEvent::StartBooster, this, &DriftBicycle::StartBooster);
}

void DriftBicycle::OnActivate() {
    RegisterEvent();
    if (const Node* tuning = Use<SceneTree>().Find(Constants::ObjectName::BicycleConfigure))
        _bicycleConfigure = tuning->Get<BicycleConfigure>();
    _rigidBody = GetNode().Require<RigidBody>();
    _rigidBody->CollisionBegan.Subscribe(WhileActive(), [this](const Collision& hit) { OnCollision(hit); });
    _rigidBody->TriggerEntered.Subscribe(WhileActive(), [this](Collider& trigger) { OnTrigger(trigger.GetNode()); });
}

void DriftBicycle::Init() {
    CDebug::Log("Init");
    _bodyRotationX = GetNode().LocalEuler().x;
    _bodyRotationZ = GetNode().LocalEuler().z;
    _steeringLocalRotationAngle = Steering->LocalEuler();
    const auto wheels = GetNode().GetAllInTree<WheelController>();
    _wheelControllers.assign(wheels.begin(), wheels.end());
    _animatorController = GetNode().GetInTree<Animator>();
    speed = _easedSpeed = 0;
    velocity = Vec3(0);
    _enterDistance = _collision = false;
}

void DriftBicycle::StartBicycle() {
    // Comes first: the timer of an earlier halt would otherwise fire into the new ride and turn
    // the bicycle.
    ForgetHit();
    if (velocity == Vec3(0)) velocity = Forward;
    _started = true;
    _healthAmount = FullHealth;
    Animate("Start");
}

void DriftBicycle::Die() {
    CDebug::Log("Die()");
    _started = false;
    Hub().BikeCollision.Set(ModelManager::BikeStatus::Die);
    Hub().PlayStatus.Set(GameStatus::Failed);
    // OnFrame writes no velocity once the ride has ended, so the body would roll on with its last
    // one.
    _rigidBody->Velocity = Vec3(0);
    Animate("Fail");
    ResetDrift();
}

void DriftBicycle::Animate(const std::string& trigger) {
    if (!_animatorController) return;
    CDebug::Log("SetTrigger : " + trigger);
    _animatorController->SetTrigger(trigger);
}

// Riding.

void DriftBicycle::OnFrame() {
    if (!_started) return;
    const float seconds = Use<Clock>().Delta();
    const float turnRatio = ControlHub->TurnRatio;
    std::abs(turnRatio) > SteerThreshold ? Turn(turnRatio) : Normalize();
    _easedSpeed += (1 - _easedSpeed) * seconds;
    TrackDrift(turnRatio);

    // During the recoil Move is left out, so the bicycle slides on in its old direction while its
    // node turns.
    if (_collision) {
        RespondToHit();
    } else if (!_doRotate) {
        Move(seconds);
    }
    // Comes after Move, as it replaces the speed together with what this frame gained.
    if (_isDrift) {
        SlowByDrift();
    } else if (speed >= _bicycleConfigure->BicycleInfo.MaxSpeed) {
        Animate("MaxSpeed");
    }

    velocity.y = 0;
    // A front hit has brought the speed to 0 by now, so this also stops the body for the halt,
    // when OnFrame returns early.
    _rigidBody->Velocity = velocity * seconds * speed * _bicycleConfigure->SpeedFactor;
    Play().Velocity.Set(speed);
    Log::Warning(Format("Velocity=({0:0.0}, {1:0.0}, {2:0.0}), Speed={3}, _isDrift={4}, _doRotate{5}", velocity.x,
                        velocity.y, velocity.z, speed, _isDrift, _doRotate));
    DrawLine(velocity, 0);
}

// Acts only as the ratio crosses the threshold, so start speed and time are taken once for each
// drift. The cap drops what a booster gave above the normal top speed.
void DriftBicycle::TrackDrift(float turnRatio) {
    const bool isSteered = std::abs(turnRatio) > DriftThreshold;
    if (isSteered == _isDrift) return;
    _isDrift = isSteered;
    if (!_isDrift) return _stopWatch.Stop();
    _driftStartSpeed = std::clamp(speed, 0.0f, _bicycleConfigure->BicycleInfo.MaxSpeed);
    _stopWatch = {};
    _stopWatch.Start();
}

void DriftBicycle::Move(float seconds) {
    const BicycleConfigure& tuning = *_bicycleConfigure;
    const Vec3 facing = GetNode().Forward();
    const Vec3 travel = Normalized(velocity);
    // A wide gap weakens the pull, so the bicycle slides. With the default tuning, 10 degrees give
    // (1 - 0.985) * 16 = 0.24 and leave 76% of the pull, while 60 degrees give 8, cut to 0.6, and
    // leave 40%.
    const float gap = std::clamp((1 - glm::dot(travel, facing)) * tuning.DriftAngleFactor, tuning.DriftAngleMin,
                                 tuning.DriftAngleMax);
    const Vec3 pulled = Normalized(travel + facing * (1 - tuning.DriftRatio) * (1 - gap));
    velocity = Normalized(velocity + pulled * speed - velocity * seconds * _easedSpeed);

    const float gain = tuning.AscSpeedFactor * seconds * (_booster ? 2 : 1);
    speed = std::clamp(speed + gain, 0.0f, tuning.BicycleInfo.MaxSpeed * (_booster ? BoosterSpeedRatio : 1));

    // Writes the resting roll too, so Lean has to follow.
    GetNode().SetLocalEuler({_bodyRotationX, GetNode().LocalEuler().y + _bodyRotation, _bodyRotationZ});
    TurnWheel();
    Lean(_driftRatio);
}

// Reckons from the speed at the drift's start, so the loss does not build on itself. By default
// the rate is 0.001 * 0.002 = 0.000002 a millisecond: a full drift from 20 is at 19.96 after one
// second and stays at 19.92 after two.
void DriftBicycle::SlowByDrift() {
    const auto milliseconds = static_cast<float>(std::min(_stopWatch.ElapsedMilliseconds(), LongestDriftMs));
    const float rate = _bicycleConfigure->DriftDescSpeedFactor * _bicycleConfigure->DriftDescSpeedFactor2;
    speed = _driftStartSpeed * (1 - std::abs(_driftRatio) * rate * milliseconds);
}

// The sum is stored negated, so a steady finger turns the body in every other frame.
void DriftBicycle::Turn(float ratio) {
    if (_doRotate) return;
    const auto limit = static_cast<float>(_bicycleConfigure->BicycleInfo.HorizontalLimit);
    _driftRatio = std::clamp(ratio, -1.0f, 1.0f);
    const float step = _driftRatio * limit * _bicycleConfigure->HoizontalUnit * Use<Clock>().Delta();
    _bodyRotation = -std::clamp(_bodyRotation + step, -limit, limit);
}

// Gives the ratio back by distance, so the return is slower at low speed. At speed 20 it falls by
// 0.03 * 20 = 0.6 a second, and from 1 it needs 1.5 seconds to reach 0.1 and drop to 0.
void DriftBicycle::Normalize() {
    const auto limit = static_cast<float>(_bicycleConfigure->BicycleInfo.HorizontalLimit);
    const float step = std::copysign(StraighteningRate * speed * Use<Clock>().Delta(), _driftRatio);
    _driftRatio = std::abs(_driftRatio) > DriftThreshold ? std::clamp(_driftRatio - step, -limit, limit) : 0;
    _bodyRotation = 0;
}

void DriftBicycle::TurnWheel() {
    const auto limit = static_cast<float>(_bicycleConfigure->BicycleInfo.HorizontalFrontLimit);
    Steering->SetLocalEuler(_steeringLocalRotationAngle + Forward * std::clamp(_driftRatio * limit, -limit, limit));
}

void DriftBicycle::Lean(float ratio) {
    const Vec3 angles = GetNode().LocalEuler();
    GetNode().SetLocalEuler({angles.x, angles.y, _bicycleConfigure->BicycleInfo.VerticalLimit * ratio});
}

void DriftBicycle::ResetDrift() {
    Steering->SetLocalRotation(NoRotation);
    Lean(0);
    GameEventManager::TriggerEvent(GameEvent::EndDrift, false);
}

std::vector<Vec3> DriftBicycle::GetGroundHits() const {
    std::vector<Vec3> hits;
    for (const Ref<WheelController>& wheel : _wheelControllers)
        hits.push_back(wheel->GetNode().Position() - Up * wheel->Radius());
    return hits;
}

void DriftBicycle::DrawLine(Vec3 direction, float seconds) const {
    if (!DrawsDebugLines) return;
    const Vec3 from = GetNode().Position();
    Use<Renderer>().debugLines.Add(from, from + direction, Color{1, 0, 0}, seconds);
}

// The booster.

void DriftBicycle::StartBooster(float percent) {
    _booster = true;
    _boosterCoroutine = Run(StopBooster(percent));
}

Routine DriftBicycle::StopBooster(float percent) {
    co_await Seconds(_boosterTime * percent / FullBoosterPercent);
    _booster = false;
}

// The disposed wait no longer reaches the line that clears the flag, so it is cleared here.
void DriftBicycle::StartDrift() {
    _boosterCoroutine.Dispose();
    _booster = false;
}

// Walls.

void DriftBicycle::OnCollision(const Collision& collision) {
    Log::Info("OnCollisionEnter : " + collision.other.GetNode().Tag());
    // The same wall would cost health again while the bicycle halts or turns away from it.
    if (_doRotate || _duringAnimation || _healthAmount <= 0) return;
    Log::Info("Hit Wall!!");
    const std::string& part = collision.own.GetNode().Name();
    Log::Info(part);
    if (part != BikeConstants::FRONT_COLLIDER && part != RearCollider) return;

    _collideRotate = GetRotation(collision.other.GetNode());
    _collision = true;
    _collideType = part == RearCollider ? CollideType::Side : CollideType::Front;
    Hub().BikeCollision.Set(ModelManager::BikeStatus::Collision);
    Play().CollideTimes.Set(Play().CollideTimes.Value() + 1);
    _driftRatio = 0;
    // Comes last, as it may call Die, whose status must replace the one set above.
    ChangeHealth(_collideType);
}

// Needs the wall two levels below its block and the blocks as siblings in road order: a wall in
// child 2 aims at the centre of child 3.
float DriftBicycle::GetRotation(const Node& wall) const {
    const Node* block = GrandparentOf(wall);
    if (!block) return 0;
    CDebug::Log(Format("CurrentIndex = {0}", block->SiblingIndex()));
    if (!block->Parent()) return 0;
    if (IsLastChild(*block)) {
        Log::Error("Not yet implemented");
        return 0;
    }
    const Node* center = block->Parent()->Child(block->SiblingIndex() + 1).Find(MapConstants::CENTER);
    if (!center) return 0;

    const Vec3 wayOn = center->Position() - GetNode().Position();
    DrawLine(GetNode().Forward(), RecoilSeconds);
    DrawLine(wayOn, RecoilSeconds);
    return SignedAngle(GetNode().Forward(), wayOn, GetNode().Up());
}

// A side hit slows by the share of health it takes: at speed 20 and health 100 it leaves 90, the
// ratio is 1 - 90 / 100 = 0.1, and RespondToHit brings the speed to 18. A front hit there leaves
// 80 and a speed of 0.
void DriftBicycle::ChangeHealth(CollideType type) {
    if (_healthAmount <= 0) return;
    const float health = _healthAmount - (type == CollideType::Front ? speed : SideDamage * speed);
    _speedReduceRatio = type == CollideType::Front ? 1 : 1 - health / _healthAmount;
    _healthAmount = health;
    Log::Info(Format("Health : {0}", health));
    Play().CurrentHp.Set(static_cast<int>(health));
    if (health <= 0) Die();
}

void DriftBicycle::RespondToHit() {
    ResetDrift();
    Log::Info("Collision :: Change Speed in Update");
    _collision = false;
    speed = std::max(speed - speed * _speedReduceRatio, 0.0f);
    // A drift sets the speed from this in every frame, and would undo the hit.
    _driftStartSpeed = std::min(_driftStartSpeed, speed);

    if (_collideType == CollideType::Side) {
        Animate("Damage");
        return Recoil(false);
    }
    _duringAnimation = true;
    Animate("Collision");
    _started = false;
    // The speed is 0 and the turn gains none, so the bicycle stands for 3.5 seconds in all.
    _haltTimer = After(this, HaltSeconds, [this] {
        _duringAnimation = false;
        _started = true;
        Recoil(true);
    });
}

void DriftBicycle::Recoil(bool thenHeadForward) {
    Use<Tweens>().Stop(RecoilTween);
    CDebug::Log("Rotation Start!!");
    _doRotate = true;
    const Quat away = FromEuler(GetNode().Euler() + Up * _collideRotate);
    RotateLocalTo(GetNode(), away, RecoilSeconds).Named(RecoilTween).Then([this, thenHeadForward] {
        GetNode().SetLocalPosition(GetNode().LocalPosition() * Vec3(1, 0, 1));
        Hub().BikeCollision.Set(ModelManager::BikeStatus::Restore);
        _doRotate = false;
        if (thenHeadForward) velocity = Forward;
        CDebug::Log("Rotation End!!");
    });
}

// The flags are cleared by hand, as the timer and the turn that would clear them are gone.
void DriftBicycle::ForgetHit() {
    _haltTimer.Dispose();
    Use<Tweens>().Stop(RecoilTween);
    _collision = _duringAnimation = _doRotate = false;
}

// Pickups.

void DriftBicycle::OnTrigger(Node& trigger) {
    if (trigger.Tag() == Constants::Tag::Finish) {
        // A finish crossed after a crash must not turn Failed into Success.
        if (Hub().PlayStatus.Value() == GameStatus::Running) Hub().PlayStatus.Set(GameStatus::Success);
    } else if (trigger.Tag() == Constants::Tag::Distance) {
        // The first marker only sets the flag: it stays active and adds no distance.
        if (std::exchange(_enterDistance, true)) PassMarker(trigger);
    } else if (trigger.Tag() == Constants::Tag::Gold) {
        Play().CollectedGold.Set(Play().CollectedGold.Value() + 1);
        trigger.SetActive(false);
    }
}

// The last marker of its group raises ActiveBlock, the second DeactiveBlock unless its block is
// the first child. Marker 1 of 5 thus raises nothing in block 0; in a group of two it is the last
// and raises ActiveBlock.
void DriftBicycle::PassMarker(Node& marker) {
    marker.SetActive(false);
    Play().Distance.Set(Play().Distance.Value() + BikeConstants::DIST_BASE_UNIT);
    if (!marker.Parent()) return;
    const Node* block = GrandparentOf(marker);
    if (IsLastChild(marker)) {
        GameEventManager::TriggerEvent(GameEvent::ActiveBlock);
    } else if (marker.SiblingIndex() == 1 && block && block->SiblingIndex() >= 1) {
        CDebug::Log(Format("DeactiveBlock : {0}", block->SiblingIndex()));
        GameEventManager::TriggerEvent(GameEvent::DeactiveBlock);
    }
}

} // namespace Tessaro::Bike
