#include "platform/physics/RigidBody.h"

#include "platform/physics/PhysicsWorld.h"

namespace Platform {

void RigidBody::AddImpulse(Vec3 impulse) {
    Velocity += impulse / Mass;
}

void RigidBody::AddAngularImpulse(Vec3 impulse) {
    _pendingAngularImpulse += impulse;
}

void RigidBody::OnActivate() {
    Use<PhysicsWorld>().Join(*this);
}

void RigidBody::OnDeactivate() {
    Use<PhysicsWorld>().Leave(*this);
}

} // namespace Platform
