/*
 * Turns pushes into motion: linear impulses change Velocity at once, angular ones add up in a
 * pending sum. Forces and torques become impulses over one fixed step.
 */
#include "platform/physics/RigidBody.h"

#include "platform/core/Clock.h"
#include "platform/core/Node.h"
#include "platform/physics/PhysicsWorld.h"

namespace Platform {

void RigidBody::AddImpulse(Vec3 impulse) {
    Velocity += impulse / Mass;
}

void RigidBody::AddAngularImpulse(Vec3 impulse) {
    _pendingAngularImpulse += impulse;
}

void RigidBody::AddForce(Vec3 force) {
    // Lasts one step: 10 N on 2 kg with a step of 0.02 adds 0.1 m/s.
    AddImpulse(force * Clock::StepSeconds);
}

void RigidBody::AddTorque(Vec3 torque) {
    AddAngularImpulse(torque * Clock::StepSeconds);
}

void RigidBody::AddRelativeForce(Vec3 force) {
    AddForce(GetNode().Rotation() * force);
}

void RigidBody::AddRelativeTorque(Vec3 torque) {
    AddTorque(GetNode().Rotation() * torque);
}

void RigidBody::OnActivate() {
    Use<PhysicsWorld>().Join(*this);
}

void RigidBody::OnDeactivate() {
    Use<PhysicsWorld>().Leave(*this);
}

} // namespace Platform
