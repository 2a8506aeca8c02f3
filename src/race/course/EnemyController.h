#pragma once

#include "data/models/BikeStatus.h"
#include "foundation/Prelude.h"
#include "platform/math/Curve.h"
#include "race/bike/BikeHandleType.h"

#include <deque>
#include <map>
#include <optional>

namespace Platform {
class Animator;
class BodyRig;
class Collider;
class RigidBody;
} // namespace Platform

namespace Tessaro {

class AbsMapBlockManager;
class BikeAnimationController;

/// A rival rider. It follows the centre line at a fixed sideways offset until it finishes or falls.
class EnemyController : public Component {
public:
    // Set by the template.
    BikeHandleType HandleType = BikeHandleType::DROP;
    /// m/s per second, by speed.
    Curve AccelerationCurve;
    /// A factor on the velocity in every step, by seconds of moving.
    Curve SpeedRatio = Curve::Constant(1);
    /// These two are given in km/h, and are m/s once the rider is created.
    float MaxSpeed = 45;
    float BoostAnimationBaseSpeed = 70;
    /// Its first child receives the hand targets.
    Ref<Node> StemTransform;
    float ChangeLaneLength = 0.5f;
    /// A longer contact with another rival ends in a fall.
    float KillSecondByOtherEnemy = 3;

    // Set by the manager.
    Ref<BikeAnimationController> AnimationController;
    Ref<Animator> CharacterAnimator;
    Ref<Animator> BikeAnimator;
    /// May be empty.
    Ref<Animator> HelmetAnimator;
    Ref<BodyRig> BodyIK;
    Ref<AbsMapBlockManager> MapBlockManager;
    Template IKHandlePositionPrefab;
    int InitBlockIndex = 0;
    Vec3 InitPosition{0};
    /// Metres to the right of the centre line.
    float SpawnPositionRatio = 0;
    float LimitLeftSide = 0;
    float LimitRightSide = 0;

    /// The next block whose centre line it will queue.
    int CurBlockIndex = 0;

    void Init();
    void Reset();
    void StartBike() { _isStarted = true; }
    /// Makes the rider fall.
    void StopBike(Vec3 direction, float power);
    void SetAnimation(BikeStatus status);
    bool IsStopped() const { return _isStopped; }

protected:
    void OnCreate() override;

private:
    void OnStep() override;
    void OnLateFrame() override;

    std::vector<Animator*> Animators() const;
    std::optional<Vec3> NextTarget();
    void QueueNextBlock();
    void RideToward(Vec3 target);
    void OnBump(const Node& other);
    void OnParted(const Node& other);

    Ref<RigidBody> _rigidbody;
    bool _isStarted = false;
    bool _isStopped = false;
    bool _isFinished = false;
    bool _isChangedAnimation = false;
    std::deque<Vec3> _path;
    float _lifetime = 0;
    /// When each present contact with another rival began, by that rival's name.
    std::map<std::string, double> _enterColliderTime;
};

} // namespace Tessaro
