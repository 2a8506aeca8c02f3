// Rigid bodies, joints, colliders, triggers and rays, in metres, kilograms and seconds. Nodes own their bodies, joints
// and colliders, which join the world while they are active; the world owns only the solver's copies of them. Each
// fixed step reads the nodes, simulates, writes the nodes back and then raises the contact signals, so a callback may
// create, move or destroy anything. Colliders are visited in the order in which they became active and never by
// address: the same calls in the same order give the same run, bit for bit.
#pragma once

#include "platform/core/System.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ContactLayer.h"

#include <memory>
#include <optional>
#include <vector>

namespace Platform {

class Joint;
class RigidBody;

struct RayQuery {
    Vec3 origin{0};
    Vec3 direction = Forward;
    float length = 10'000;
    ContactMask layers = AllContactLayers;
    bool hitsTriggers = false;
};

class PhysicsWorld : public System {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    /// The nearest collider on the ray.
    std::optional<RayHit> Raycast(const RayQuery& ray);
    /// Every collider on the ray, nearest first.
    std::vector<RayHit> RaycastAll(const RayQuery& ray);

    Vec3 Gravity{0, -9.81f, 0};

    void OnSimulate() override;

private:
    friend class Collider;
    friend class Joint;
    friend class RigidBody;

    void Join(Collider& collider);
    void Leave(Collider& collider);
    void Join(RigidBody& body);
    void Leave(RigidBody& body);
    void Join(Joint& joint);
    void Leave(Joint& joint);

    struct State;
    std::unique_ptr<State> _state;
};

} // namespace Platform
