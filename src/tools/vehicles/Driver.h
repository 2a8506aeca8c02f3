// The rider of a vehicle: how they sit, and their part in keeping it on its wheels.
#pragma once

#include "platform/animation/Animator.h"
#include "platform/animation/IkPass.h"
#include "tools/vehicles/VehicleControl.h"

namespace Halvoss {

class DriverPhysics;

/// Leans the rider against the vehicle's roll.
class Driver : public Component {
public:
    /// Swaps the rider for the ragdoll.
    void ActivatePhysics();

    // Set by the template.
    Ref<DriverPhysics> driverPhysics;
    float deltaAngleOfRoll = 5;
    float angleOfRollDirection = 1;

    Ref<VehicleUserController> vehicleController;
    Ref<Steering> steering;
    Ref<Vehicle> vehicle;
    Ref<Node> driverIK;
    Ref<Node> driver;
    Ref<Animator> animator;
    float angleOfRoll = 0;

protected:
    Driver() = default;
    void OnCreate() override;
    void OnStep() override;
    bool IsInControl() const { return vehicleController && vehicleController->IsEnabled(); }
    /// On its wheels, and not sliding sideways or backwards.
    bool CanBalance() const { return vehicle->Uprightness() >= TippedUp && !vehicle->IsSkidding(); }

private:
    void KeepRagdollClear();
};

/// Also pitches the vehicle: down on the front brake, up on the boost, and back from its nose or tail.
class QuadDriver : public Driver {
public:
    void VehicleController_OnInput(VehiclesInputType type) { inputType = type; }

    float forceAccelerateFactor = 10;
    float frontBrakeFactor = 8;
    /// The last that the controller reported.
    std::optional<VehiclesInputType> inputType;
    /// 0..1: how far a motorbike is sliding.
    float driftFactor = 0;

protected:
    void OnStart() override;
    void OnStep() override;

private:
    void PushNoseDown(float factor);
};

/// Also balances a motorbike, leans it into turns, steers against slides and puts a foot down at a halt.
class MotoDriver : public QuadDriver {
public:
    /// In ninetieths of the way from upright to flat.
    float maxTilt = 35;
    float minTilt = 5;
    float stabilizingForce = 10;
    /// The rate of yaw that counts as a full slide.
    float reverseAngularVelocity = 2;

    /// The up that the bike is pushed toward.
    Vec3 vehicleNeedDirection = Up;
    /// Whether the rider has stopped and put a foot down.
    bool sleepMode = false;
    float sleepModeCalculator = 0;

private:
    struct Leg {
        Ref<Node> footPivot;
        Ref<Node> rayChecker;
        Ref<Node> knee;
        Ref<Node> kneeTurnPosition;
        Pose footStart;    ///< In the vehicle's frame.
        Vec3 kneeStart{0}; ///< In the frame of `driverIK`.
    };

    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;
    void CounterSteer();
    void UpdateSleepMode();
    void Stand();
    void Ride();
    void Stabilize();
    void LeanToward(float leftward, float tilt, float rate);
    bool PlantFoot(const Leg& leg) const;
    void ReturnFoot(const Leg& leg) const;
    void ReturnKnee(const Leg& leg) const;
    void SwingKnees(float turn) const;
    bool HasKnees() const { return _right.knee && _right.kneeTurnPosition && _left.knee && _left.kneeTurnPosition; }

    Leg _right;
    Leg _left;
    Ref<Node> _rootPosition;
    Vec3 _rootStartPosition{0};
};

/// The names of the animator's states.
enum class PoseState { FrontBack, LeftTurn, RightTurn, LeftRight };

/// Keeps hands and feet on their targets, and picks the moment of a pose by the vehicle's pitch.
class DriverPoseControl : public Component {
public:
    void SetIK(const Ref<Node>& target, IkGoal goal);

    // Set by the template.
    PoseState state = PoseState::FrontBack;
    float min01 = 0;
    float max01 = 1;

    Ref<Animator> animator;
    Ref<Vehicle> vehicle;
    Ref<Node> driverIK;
    Ref<Node> rightHand, leftHand, rightFoot, leftFoot;
    Ref<Node> rightElbow, leftElbow, rightKnee, leftKnee;
    float animTime = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;
    void SetGoals();

    Ref<IkPass> _ik;
};

} // namespace Halvoss
