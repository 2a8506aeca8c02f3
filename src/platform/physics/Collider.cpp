/*
 * Keeps a collider registered with the physics world while it is active, and remembers which
 * others it passes through.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Node.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace Platform {

Collider::Collider(Shape shape, ContactLayer layer, ColliderKind kind)
    : Layer(layer), Kind(kind), _shape(std::move(shape)) {}

// Looked up on each call, so the answer follows changes in the node tree.
RigidBody* Collider::Body() const {
    return GetNode().GetInParents<RigidBody>();
}

// Both sides record the other's id, so Ignores answers alike whichever is asked, and repeated
// calls add nothing.
void Collider::Ignore(Collider& other) {
    if (&other == this || Ignores(other)) return;
    _ignored.push_back(other.Id());
    other._ignored.push_back(Id());
}

bool Collider::Ignores(const Collider& other) const {
    return std::ranges::find(_ignored, other.Id()) != _ignored.end();
}

void Collider::OnActivate() {
    Use<PhysicsWorld>().Join(*this);
}

void Collider::OnDeactivate() {
    Use<PhysicsWorld>().Leave(*this);
}

} // namespace Platform
