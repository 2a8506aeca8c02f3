/*
 * Runs the fixed step and answers rays over the active colliders. Each collider has a proxy that
 * holds its geometry and a pointer to the solver's record of its body; Follow refreshes the
 * geometry when the node's pose version changes. A step gathers colliders, lets the tracker feed
 * contacts to the solver between BeginStep and FinishStep, looks for trigger visits at the new
 * places and reports last. Proxies stay in the order of joining, which settles ties.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Clock.h"
#include "platform/core/Node.h"
#include "platform/physics/CollisionTracker.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/TriggerTracker.h"

namespace Platform {

namespace {

/// Brings a collider's geometry to where its node is now.
void Follow(ColliderProxy& proxy) {
    const Node& node = proxy.component->GetNode();
    // Stores the new version while comparing the old one, so a node that stayed put costs no more
    // than this check.
    if (std::exchange(proxy.poseVersion, node.PoseVersion()) == node.PoseVersion()) {
        return;
    }
    // Sizes are fixed when a geometry is built, so a new scale needs a new one. It starts out
    // unplaced, and the Place below must follow.
    if (const Vec3 scale = node.WorldScale(); scale != proxy.geometry.Scale()) {
        proxy.geometry = Geometry(proxy.component->GetShape(), scale);
    }
    proxy.geometry.Place(node.WorldPose());
}

} // namespace

struct PhysicsWorld::State {
    // Declared before the tracker, which keeps a reference to it.
    Solver solver;
    CollisionTracker collisions{solver};
    TriggerTracker visits;
    std::vector<std::unique_ptr<ColliderProxy>> colliders;
    std::vector<ColliderProxy*> solids;
    std::vector<ColliderProxy*> triggers;
    std::uint64_t nextId = 0;

    void GatherColliders() {
        solids.clear();
        triggers.clear();
        for (const auto& proxy : colliders) {
            Follow(*proxy);
            if (!proxy->knowsBody) {
                FindBody(*proxy);
            }
            (proxy->component->IsTrigger() ? triggers : solids).push_back(proxy.get());
        }
    }

    // Put off until the first step, by when a template has been put together and placed.
    void FindBody(ColliderProxy& proxy) const {
        proxy.knowsBody = true;
        // Walls never get a body, even below a node that has one.
        proxy.body = proxy.geometry.IsWall() ? nullptr : solver.Find(proxy.component->Body());
        if (proxy.body) {
            // Grows to cover the largest collider on each axis: sizes (1, 0.2, 1) and (0.5, 2,
            // 0.5) give (1, 2, 1).
            proxy.body->size = glm::max(proxy.body->size, proxy.geometry.Size());
        }
    }

    // Trigger detection comes after the solver has moved the bodies, so their colliders have to
    // catch up first.
    void FollowMovedBodies() {
        for (const auto& proxy : colliders) {
            if (proxy->Travel() != Vec3(0)) {
                Follow(*proxy);
            }
        }
    }
};

PhysicsWorld::PhysicsWorld() : _state(std::make_unique<State>()) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::OnSimulate() {
    State& state = *_state;
    state.GatherColliders();
    state.solver.BeginStep(Clock::StepSeconds, Gravity);
    state.collisions.Detect(state.solids);
    state.solver.FinishStep();
    state.FollowMovedBodies();
    state.visits.Detect(state.solids, state.triggers);

    // Callbacks may add or remove colliders, which would leave dangling pointers in `solids` and
    // `triggers` if a Detect were still to come.
    state.collisions.Report();
    state.visits.Report();
}

// Casts against everything and takes the first hit; at equal distance the collider that joined
// earlier wins.
std::optional<RayHit> PhysicsWorld::Raycast(const RayQuery& ray) {
    const std::vector<RayHit> hits = RaycastAll(ray);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> PhysicsWorld::RaycastAll(const RayQuery& ray) {
    std::vector<RayHit> hits;
    // Makes `length` and the hit distances true distances: direction (0, 0, 5) with length 10
    // reaches 10, not 50. A zero direction hits nothing.
    const Vec3 direction = Normalized(ray.direction);
    if (direction == Vec3(0)) {
        return hits;
    }
    for (const auto& proxy : _state->colliders) {
        Collider& collider = *proxy->component;
        // One-sided, unlike contacts: the collider's `meets` mask plays no part.
        if ((collider.Layer.is & ray.layers) == 0 || (collider.IsTrigger() && !ray.hitsTriggers)) {
            continue;
        }
        // Nodes may have moved since the last step, and the ray should find them where they are
        // now.
        Follow(*proxy);
        if (const auto touch = proxy->geometry.Cast(ray.origin, direction, ray.length)) {
            hits.push_back({&collider, touch->point, touch->normal, touch->depth});
        }
    }
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

void PhysicsWorld::Join(Collider& collider) {
    Geometry geometry(collider.GetShape(), collider.GetNode().WorldScale());
    // Held by pointer so that a proxy keeps its address while the vector grows.
    _state->colliders.push_back(
        std::make_unique<ColliderProxy>(ColliderProxy{&collider, _state->nextId++, std::move(geometry)}));
}

void PhysicsWorld::Leave(Collider& collider) {
    std::erase_if(_state->colliders, [&](const auto& proxy) { return proxy->component == &collider; });
}

void PhysicsWorld::Join(RigidBody& body) {
    _state->solver.Add(body, _state->nextId++);
    for (const auto& proxy : _state->colliders) {
        // A collider that looked for its body before this one joined found none, so it is made to
        // look again in the next step.
        if (!proxy->body && proxy->knowsBody && proxy->component->Body() == &body) {
            proxy->knowsBody = false;
        }
    }
}

void PhysicsWorld::Leave(RigidBody& body) {
    // Clear these pointers before Remove, as they refer to the solver's record of the body.
    // `knowsBody` stays true, so the colliders count as bodiless until a body joins.
    for (const auto& proxy : _state->colliders) {
        if (proxy->body && proxy->body->component == &body) {
            proxy->body = nullptr;
        }
    }
    _state->solver.Remove(body);
}

void PhysicsWorld::Join(Joint& joint) {
    _state->solver.Add(joint);
}

void PhysicsWorld::Leave(Joint& joint) {
    _state->solver.Remove(joint);
}

} // namespace Platform
