#pragma once

#include "platform/core/Component.h"
#include "platform/math/Math.h"

#include <optional>

struct dxJoint;

namespace Platform {

class RigidBody;
struct JointLink;

/// Ties the rigid body on its node to another, at the node's origin. The two are at rest as they stand when the joint
/// is created. It holds while both are active and its own is not kinematic; its fields are read before every step.
class Joint : public Component {
public:
    Ref<RigidBody> ConnectedBody;

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    friend class Solver;

    /// Where the node would be with the joint at rest, given where the connected body is.
    Pose RestPose() const;
    /// Makes the constraint, with the body at rest.
    virtual dxJoint* Make(const JointLink& link) const = 0;
    /// Adds springs and motors, with the body back where it is.
    virtual void Drive(const JointLink&, dxJoint*) const {}

    Pose _rest; ///< In the connected body's frame.
};

/// Forces are per metre on a sliding joint and per radian on a hinge; `target` is in metres or degrees from rest.
struct JointSpring {
    float stiffness = 0;
    float damper = 0;
    float target = 0;
};

/// In metres or degrees from rest.
struct JointLimits {
    float low = 0;
    float high = 0;
};

struct JointMotor {
    float targetVelocity = 0; ///< Degrees per second.
    float force = 0;          ///< The most it spends on that, in newton metres.
};

/// Lets the body turn about one axis.
class HingeJoint final : public Joint {
public:
    Vec3 Axis = Right; ///< Along the node's axes.
    bool UseMotor = false;
    JointMotor Motor;
    std::optional<JointSpring> Spring;
    std::optional<JointLimits> Limits;

private:
    dxJoint* Make(const JointLink& link) const override;
    void Drive(const JointLink& link, dxJoint* hinge) const override;
};

/// Lets the body slide along one axis.
class SlidingJoint final : public Joint {
public:
    Vec3 Axis = Forward; ///< Along the node's axes.
    std::optional<JointSpring> Spring;
    std::optional<JointLimits> Limits;

private:
    dxJoint* Make(const JointLink& link) const override;
    void Drive(const JointLink& link, dxJoint* slider) const override;
};

/// Holds the body fast.
class FixedJoint final : public Joint {
public:
    /// Makes it yield in every direction, like a rubber mount; the target is not read.
    std::optional<JointSpring> Spring;

private:
    dxJoint* Make(const JointLink& link) const override;
};

/// Lets the body turn every way.
class BallJoint final : public Joint {
private:
    dxJoint* Make(const JointLink& link) const override;
};

} // namespace Platform
