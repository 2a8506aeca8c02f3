/*
 * Ties bodies together with solver constraints. A joint records its rest pose relative to the
 * connected body when created, and RestPose later carries that pose along with the body. Make
 * builds the main constraint while the body stands at rest, so the solver measures angles and
 * positions from there; Drive then adds springs and motors with the body back in its real place.
 * Springs become soft constraints whose two numbers come from stiffness, damper and step length.
 */
#include "platform/physics/Joints.h"

#include "platform/core/Node.h"
#include "platform/physics/JointLink.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace Platform {

namespace {

/// The solver's name for an axis that stays as it is given.
constexpr int InWorld = 0;

using ParameterSetter = void (*)(dJointID, int, dReal);

/// A spring as the solver takes it: a constraint that gives. Unlike a force, that is stable however stiff it is.
struct SoftConstraint {
    // With stiffness 5000, damper 100 and a step of 0.02, `give` is 1 / (100 + 100) = 0.005 and
    // `recovery` is 100 * 0.005 = 0.5. `give` must stay declared before `recovery`, which is
    // computed from it.
    SoftConstraint(const JointSpring& spring, float seconds)
        : give(1 / (seconds * spring.stiffness + spring.damper)), recovery(seconds * spring.stiffness * give) {}

    float give;     ///< Speed per unit of force.
    float recovery; ///< The share of the stretch that one step takes back.
};

// A spring with neither stiffness nor damper counts as absent; SoftConstraint would divide by zero
// on it.
bool Acts(const std::optional<JointSpring>& spring) {
    return spring && spring->stiffness + spring->damper > 0;
}

// Springs and motors get a constraint of their own: within the joint's, they would fight its limits.
dJointID AddTurner(const JointLink& link, Vec3 axis) {
    const dJointID motor = link.Attach(dJointCreateAMotor);
    dJointSetAMotorNumAxes(motor, 1);
    dJointSetAMotorAxis(motor, 0, InWorld, axis.x, axis.y, axis.z);
    return motor;
}

dJointID AddPusher(const JointLink& link, Vec3 axis) {
    const dJointID motor = link.Attach(dJointCreateLMotor);
    dJointSetLMotorNumAxes(motor, 1);
    dJointSetLMotorAxis(motor, 0, InWorld, axis.x, axis.y, axis.z);
    return motor;
}

// Asks for the speed that covers the recovered share in one step: 0.1 to go, a recovery of 0.5 and
// a step of 0.02 give 2.5. The force is unlimited because `give` alone decides how far the spring
// yields. `set` must be the setter for this kind of motor.
void MakeSpring(dJointID motor, ParameterSetter set, const JointSpring& spring, dReal wayToTarget, float seconds) {
    const SoftConstraint soft(spring, seconds);
    set(motor, dParamVel, wayToTarget * soft.recovery / seconds);
    set(motor, dParamFMax, dInfinity);
    set(motor, dParamCFM, soft.give);
}

} // namespace

// ConnectedBody must be set by now. With that body at (1, 0, 0), unrotated, and this node at (1,
// 2, 0), the rest position is (0, 2, 0); once the body is at (5, 0, 0), RestPose gives (5, 2, 0).
void Joint::OnCreate() {
    const Pose base = ConnectedBody->GetNode().WorldPose();
    const Quat back = glm::inverse(base.rotation);
    _rest = {back * (GetNode().Position() - base.position), back * GetNode().Rotation()};
}

void Joint::OnActivate() {
    Use<PhysicsWorld>().Join(*this);
}

void Joint::OnDeactivate() {
    Use<PhysicsWorld>().Leave(*this);
}

Pose Joint::RestPose() const {
    const Pose base = ConnectedBody->GetNode().WorldPose();
    return {base.position + base.rotation * _rest.position, base.rotation * _rest.rotation};
}

dxJoint* HingeJoint::Make(const JointLink& link) const {
    const dJointID hinge = link.Attach(dJointCreateHinge);
    const Vec3 axis = link.rest.rotation * Axis;
    // Setting the axis also fixes the zero angle at the bodies' present pose, which is why the
    // body has to be at rest here.
    dJointSetHingeAnchor(hinge, link.rest.position.x, link.rest.position.y, link.rest.position.z);
    dJointSetHingeAxis(hinge, axis.x, axis.y, axis.z);
    if (Limits) {
        dJointSetHingeParam(hinge, dParamLoStop, Radians(Limits->low));
        dJointSetHingeParam(hinge, dParamHiStop, Radians(Limits->high));
    }
    return hinge;
}

void HingeJoint::Drive(const JointLink& link, dxJoint* hinge) const {
    const Vec3 axis = link.rest.rotation * Axis;
    // Spring and motor may both act, each through its own constraint.
    if (Acts(Spring)) {
        MakeSpring(AddTurner(link, axis), dJointSetAMotorParam, *Spring,
                   Radians(Spring->target) - dJointGetHingeAngle(hinge), link.seconds);
    }
    if (UseMotor) {
        const dJointID motor = AddTurner(link, axis);
        dJointSetAMotorParam(motor, dParamVel, Radians(Motor.targetVelocity));
        // Bounded, unlike a spring, so a heavy load can keep the motor below its target speed.
        dJointSetAMotorParam(motor, dParamFMax, Motor.force);
    }
    // A wheel turns too far in one step for the solver's usual short cut, which would bend its axle.
    if (!Limits) {
        dBodySetFiniteRotationMode(link.own, 1);
        dBodySetFiniteRotationAxis(link.own, axis.x, axis.y, axis.z);
    }
}

dxJoint* SlidingJoint::Make(const JointLink& link) const {
    const dJointID slider = link.Attach(dJointCreateSlider);
    const Vec3 axis = link.rest.rotation * Axis;
    // The present position becomes zero for the limits and for the spring in Drive.
    dJointSetSliderAxis(slider, axis.x, axis.y, axis.z);
    if (Limits) {
        dJointSetSliderParam(slider, dParamLoStop, Limits->low);
        dJointSetSliderParam(slider, dParamHiStop, Limits->high);
    }
    return slider;
}

void SlidingJoint::Drive(const JointLink& link, dxJoint* slider) const {
    if (Acts(Spring)) {
        MakeSpring(AddPusher(link, link.rest.rotation * Axis), dJointSetLMotorParam, *Spring,
                   Spring->target - dJointGetSliderPosition(slider), link.seconds);
    }
}

dxJoint* FixedJoint::Make(const JointLink& link) const {
    const dJointID weld = link.Attach(dJointCreateFixed);
    // Freezes the bodies as they stand relative to each other at this moment.
    dJointSetFixed(weld);
    // Without a working spring the weld keeps the solver's own default stiffness.
    if (Acts(Spring)) {
        const SoftConstraint soft(*Spring, link.seconds);
        dJointSetFixedParam(weld, dParamERP, soft.recovery);
        dJointSetFixedParam(weld, dParamCFM, soft.give);
    }
    return weld;
}

dxJoint* BallJoint::Make(const JointLink& link) const {
    const dJointID ball = link.Attach(dJointCreateBall);
    dJointSetBallAnchor(ball, link.rest.position.x, link.rest.position.y, link.rest.position.z);
    return ball;
}

} // namespace Platform
