// The ride that came before the race's bike. It works frame by frame: the finger turns the body, the travel direction
// lags behind, and a wall costs health and turns the bicycle toward the next block. It meets the game only through the
// event bus and the hub's play model.
#pragma once

#include "foundation/BaseController.h"
#include "race/flow/Stopwatch.h"

namespace Platform {
class Animator;
class Collider;
class RigidBody;
struct Collision;
} // namespace Platform

namespace Tessaro {
class ControlHub;
class WheelController;
} // namespace Tessaro

namespace Tessaro::Constants {

enum class CollideType { Front, Side };

} // namespace Tessaro::Constants

namespace Tessaro::Bike {

struct BicycleConfigure;

/// Its node has a rigid body, and below it the colliders "FrontCollider" and "RearCollider".
class DriftBicycle : public BaseController {
public:
    static constexpr const char* RearCollider = "RearCollider";
    static constexpr float FullHealth = 100;
    /// How long a front hit halts the ride, and how long the turn away from a wall takes.
    static constexpr float HaltSeconds = 2.5f;
    static constexpr float RecoilSeconds = 1;

    // Set by the scene.
    /// Turned about its z; at rest it has no rotation.
    Ref<Node> Steering;
    Ref<Tessaro::ControlHub> ControlHub;
    /// Draws the travel direction and, at a hit, the way on.
    bool DrawsDebugLines = false;

    void Init();
    /// Starts the ride, or starts it again with full health.
    void StartBicycle();
    /// Ends a running booster.
    void StartDrift();
    /// `percent` of the full length.
    void StartBooster(float percent);
    Routine StopBooster(float percent);

    /// Positive turns left.
    void Turn(float ratio);
    /// Lets the steering return to the middle.
    void Normalize();
    void TurnWheel();
    void Lean(float ratio);
    void ResetDrift();
    void Animate(const std::string& trigger);
    void ChangeHealth(Constants::CollideType type);
    void Die();

    /// The yaw that points the bicycle at the middle of the block after the wall's own; 0 when there is none.
    float GetRotation(const Node& wall) const;
    /// The lowest point of each wheel.
    std::vector<Vec3> GetGroundHits() const;

private:
    void RegisterEvent() override;
    void UnRegisterEvent() override { GameEventManager::StopListening(this); }
    void OnActivate() override;
    void OnStart() override { Init(); }
    void OnFrame() override;

    void TrackDrift(float turnRatio);
    void Move(float seconds);
    void SlowByDrift();
    void OnCollision(const Collision& collision);
    void RespondToHit();
    void Recoil(bool thenHeadForward);
    void ForgetHit();
    void OnTrigger(Node& trigger);
    void PassMarker(Node& marker);
    void DrawLine(Vec3 direction, float seconds) const;

    Ref<BicycleConfigure> _bicycleConfigure;
    Ref<RigidBody> _rigidBody;
    Ref<Animator> _animatorController;
    std::vector<Ref<WheelController>> _wheelControllers;
    float _bodyRotationX = 0;
    float _bodyRotationZ = 0;
    Vec3 _steeringLocalRotationAngle{0};

    bool _started = false;
    /// The travel direction, of length 1.
    Vec3 velocity{0};
    float speed = 0;
    /// The weight of the direction's damping; it eases from 0 to 1.
    float _easedSpeed = 0;
    float _driftRatio = 0;
    /// Degrees of yaw in this frame.
    float _bodyRotation = 0;

    bool _isDrift = false;
    float _driftStartSpeed = 0;
    Stopwatch _stopWatch;

    float _healthAmount = FullHealth;
    /// A hit waits for the next frame.
    bool _collision = false;
    Constants::CollideType _collideType = Constants::CollideType::Front;
    float _collideRotate = 0;
    float _speedReduceRatio = 0;
    /// The halt after a front hit runs.
    bool _duringAnimation = false;
    Subscription _haltTimer;
    /// The recoil turn runs.
    bool _doRotate = false;

    bool _booster = false;
    float _boosterTime = 3;
    Subscription _boosterCoroutine;

    bool _enterDistance = false;
};

} // namespace Tessaro::Bike
