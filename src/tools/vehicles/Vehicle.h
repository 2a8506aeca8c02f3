// The vehicle kit: physically driven motorbikes and quads. A Vehicle is one rigid body; its wheels, knuckles and
// suspension parts are further bodies on joints, which the template sets up and the kit only drives. What is seen of
// them is separate from those bodies and follows them late in each frame. Metres, seconds, kilograms; angles are
// degrees and spins radians per second. The vehicle's root node owns everything.
#pragma once

#include "foundation/Prelude.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joints.h"
#include "platform/physics/RigidBody.h"

namespace Halvoss {

using namespace Platform;

class LineralAbsorber;
class Vehicle;
class VehicleUserController;

/// Below this speed a vehicle counts as standing.
inline constexpr float WalkingSpeed = 2.5f;
/// A vehicle whose up points up by less than this lies on its side.
inline constexpr float TippedUp = 0.2f;

/// Pins one node to another's moving frame without parenting it. Scale plays no part.
namespace VectorOperator {
Vec3 getLocalPosition(const Node& frame, Vec3 point);
Vec3 getWordPosition(const Node& frame, Vec3 offset);
} // namespace VectorOperator

/// What is left of `vector` without its part along the unit vector `normal`.
inline Vec3 OnPlane(Vec3 vector, Vec3 normal) {
    return vector - normal * glm::dot(vector, normal);
}

/// The steering head. Its node's z runs down the steering axis, so a positive rotation steers left.
class Steering : public Component {
public:
    struct Parameters {
        std::string name;
        float torque = 0;
        float velocity = 0; ///< Degrees of travel per second.
        float damper = 0;
        float limit = 0;
        float mass = 0;

        /// The name does not count.
        bool operator==(const Parameters& other) const;
        /// Where a head at `angle` is after this step: steered, and left to itself.
        float Turned(float angle, float unitSpeed, float drift) const;
        float Centred(float angle) const;
    };

    void Rotate(float unitSpeed) { rotation = parameters.Turned(rotation, unitSpeed, driftFactor); }
    void Normalize() { rotation = parameters.Centred(rotation); }
    float rotationUnit() const { return parameters.limit > 0 ? rotation / parameters.limit : 0; }

    Parameters parameters;
    float rotationX = 0;
    float rotation = 0;
    /// 1 normally; toward -1 while a motorbike slides, which steers against the slide.
    float driftFactor = 1;

private:
    void OnCreate() override { rotationX = GetNode().LocalEuler().x; }
    void OnActivate() override { driftFactor = 1; }
    void OnFrame() override { GetNode().SetLocalEuler({rotationX, 0, rotation}); }
};

/// Drives one wheel's motor and knuckle, and is the wheel that is seen. Its parent is the pivot that it spins in.
class Wheel : public Component {
public:
    struct Parameters {
        std::string name;
        bool useMotor = false;
        bool useBrake = false;
        float mass = 0;
        float deltaThickness = 0;
        float deltaRadius = 0;
        float physicMaterial = 1; ///< The tyre's coefficient of friction.
    };

    bool IsFront() const { return static_cast<bool>(steering); }
    /// The brake of a wheel that is not driven is its motor, holding it at the speed given to Brake.
    void StartBrake();
    void EndBrake();
    void StopControl();
    void SetVelocityInMPS(float velocity);
    void Brake(float velocity);
    void RotateFromSteering();
    /// For authoring: sets the knuckle up from the steering head's parameters.
    void UpdateSteeringParameters();
    /// Moves what is seen to where the bodies are.
    void OnUpdade();

    // Set by the template.
    Ref<RigidBody> body; ///< Its node is scaled to the wheel's diameter.
    Ref<RigidBody> turnBody;
    Ref<Collider> bodyCollider;
    Ref<HingeJoint> joint;
    Ref<HingeJoint> turnJoint;
    Ref<RigidBody> connectedBody;
    Ref<Steering> steering;
    Ref<LineralAbsorber> lineralDamper;
    Ref<Node> absorber;
    Parameters parameters;
    float maxVelocityMPS = 0;
    float horsepower = 0;

    float steeringOldRotation = 0;
    Ref<Node> wheelPivot;
    float radius = 0;
    float velocityMPS = 0;
    float oldVelocityMPS = 0;
    float newtonMeterPerSecond = 0;
    float tractionForce = 0;
    Vec3 localPosition{0};
    Ref<Node> root;
    Ref<Vehicle> vehicle;

private:
    void OnActivate() override;
    void OnStep() override;
    void Mount();
    void SetMotor(float velocity);
    void AimPivot();

    bool _isMounted = false;
};

class Vehicle : public Component {
public:
    struct Parameters {
        float maxVelocityMPS = 0;
        float acceleration = 0;
        float horsepower = 0;
        float mass = 0;

        bool operator==(const Parameters&) const = default;
    };

    // Speed commands, one to a step.
    void Accelerate(float unitSpeed);
    void ForceAccelerate(float force);
    void SlowDown();
    void FrontBrake(float value01);
    void BackBrake(float value01);

    void StartBrake(bool isFront);
    void EndBrake(bool isFront);
    void RotateSteering(float unitSpeed) { steering->Rotate(unitSpeed); }
    void NormalizeSteering() { steering->Normalize(); }
    void ForceStopControl();
    /// As ForceStopControl, and the controller is disabled.
    void StopControl();
    /// Switches the steering head, the suspension followers and the wheels on or off.
    void OnTrigger(bool isOn);

    /// 1 on its wheels, 0 on its side, -1 on its back.
    float Uprightness() const { return GetNode().Up().y; }
    /// The sine of the angle by which its nose is raised.
    float Pitch() const { return GetNode().Forward().y; }
    /// Faster than walking, and sideways or backwards.
    bool IsSkidding() const;

    // Authoring: these hand the copies of the parameters on to the parts.
    virtual void SetAbsorbers() = 0;
    virtual void UpdateAbsorbers() = 0;
    void SetSteering();
    void SetWheels();

    /// Raised late in each frame.
    Signal<> OnUpdade;

    // Set by the template.
    Ref<RigidBody> body;
    Ref<Collider> bodyCollider;
    Ref<Node> centerOfMass;
    Parameters parameters;
    Steering::Parameters steeringParameter;
    std::vector<Wheel::Parameters> wheelsParameters;
    Ref<Steering> steering;
    std::vector<Ref<Wheel>> wheels;

    Parameters oldParameters;
    Ref<VehicleUserController> vehicleController;
    /// What the wheels are told to do; negative is reverse.
    float velocityMPS = 0;
    float brakeVelocityMPS = 0;

private:
    void OnActivate() override;
    void OnDeactivate() override { OnTrigger(false); }
    void OnStep() override;
    void OnLateFrame() override { OnUpdade.Emit(); }
    void GripSideways();
    void DampSpin();
    void Drive(float velocity);
    void BrakeAxle(bool isFront, float value01);
};

} // namespace Halvoss
