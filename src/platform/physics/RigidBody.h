#pragma once

#include "platform/core/Component.h"
#include "platform/physics/Collision.h"
#include "platform/reactive/Signal.h"

namespace Platform {

/// Lets the simulation move its node. The centre of mass is the node's origin. The node's pose and the fields below
/// are read before every step and written after it, so game code may set any of them at any time.
class RigidBody : public Component {
public:
    float Speed() const { return glm::length(Velocity); }

    /// Changes the velocity at once, by `impulse / Mass`.
    void AddImpulse(Vec3 impulse);
    /// Changes the spin in the next step; in newton metre seconds, about the world's axes.
    void AddAngularImpulse(Vec3 impulse);

    float Mass = 1;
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
