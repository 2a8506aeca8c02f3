#pragma once

#include "platform/core/Component.h"
#include "platform/physics/Collision.h"
#include "platform/reactive/Signal.h"

#include <optional>

namespace Platform {

/// Lets the simulation move its node. The node's pose and the fields below are read before every step and written
/// after it, so game code may set any of them at any time.
class RigidBody final : public Component {
public:
    float Speed() const { return glm::length(Velocity); }

    /// Changes the velocity at once, by `impulse / Mass`.
    void AddImpulse(Vec3 impulse);
    /// Changes the spin in the next step; in newton metre seconds, about the world's axes.
    void AddAngularImpulse(Vec3 impulse);
    /// These push for the length of one step, in newtons and newton metres: the first two along and about the world's
    /// axes, the relative ones along and about the node's.
    void AddForce(Vec3 force);
    void AddTorque(Vec3 torque);
    void AddRelativeForce(Vec3 force);
    void AddRelativeTorque(Vec3 torque);

    float Mass = 1;
    /// Metres from the node's origin along its axes, whatever its scale. `Velocity` is that of this point.
    Vec3 CenterOfMass{0};
    /// About the node's axes, in kilogram square metres. Without it, that of a box as large as the colliders.
    std::optional<Vec3> Inertia;
    float Drag = 0; ///< Share of the velocity lost per second.
    float AngularDrag = 0.05f;
    float MaxAngularSpeed = 12; ///< Radians per second.
    bool UseGravity = false;
    bool IsKinematic = false;  ///< Moved by its node only. It still pushes other bodies and enters triggers.
    bool LockRotation = false; ///< The simulation never turns the node.
    bool LockHeight = false;   ///< The simulation never lifts or lowers the node.

    Vec3 Velocity{0};
    Vec3 AngularVelocity{0}; ///< Radians per second about the world's axes.

    /// Raised with the trigger when the body comes into one, in the order in which they lay on its way.
    Signal<Collider&> TriggerEntered;
    /// Raised at the first real push between this body and another body or a piece of scenery, and not again until
    /// the two have parted.
    Signal<Collision> CollisionBegan;
    /// Raised with the other collider when they have parted, unless it was switched off or destroyed.
    Signal<Collider&> CollisionEnded;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    friend class Solver;

    Vec3 _pendingAngularImpulse{0};
};

} // namespace Platform
