/*
 * Gives a steering head fixed settings, turns a fork leg with its body and logs a wheel's
 * contacts. The contact handlers add to and remove from _touched, which OnStep reads to report
 * contacts that last.
 */
#include "tools/vehicles/EarlyParts.h"

#include "platform/core/Log.h"

namespace Tessaro {

void Vehicles::Steering::OnActivate() {
    parameters = {.name = GetNode().Name(), .torque = 10000, .velocity = 50, .damper = 5, .limit = 30, .mass = 5};
    rotationX = GetNode().LocalEuler().x;
}

void Vehicles::LinealAbsorber::OnLateFrame() {
    if (_connectedBody) GetNode().SetRotation(LookRotation(_body->GetNode().Forward(), _steering->GetNode().Up()));
}

void Wheel::OnCreate() {
    const RigidBody& body = GetNode().Require<RigidBody>();
    body.CollisionBegan.Subscribe(this, [this](const Collision& collision) {
        _touched.emplace_back(collision.other);
        Log::Info("OnCollisionEnter");
    });
    body.CollisionEnded.Subscribe(this, [this](Collider& other) {
        std::erase(_touched, Ref<Collider>(other));
        Log::Info("OnCollisionExit");
    });
}

void Wheel::OnStep() {
    // A collider destroyed or switched off while touching is dropped first, so that it does not
    // keep the message below going.
    std::erase_if(_touched, [](const Ref<Collider>& other) { return !other || !other->IsActive(); });
    if (!_touched.empty()) Log::Info("OnCollisionStay");
}

} // namespace Tessaro
