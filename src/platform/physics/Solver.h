#pragma once

#include "platform/physics/Geometry.h"

#include <memory>
#include <vector>

struct dxBody;
struct dxJointGroup;
struct dxWorld;

namespace Platform {

class Joint;
class RigidBody;

/// The solver's copy of an active rigid body.
struct BodyProxy {
    struct Deleter {
        void operator()(dxBody* body) const;
    };

    RigidBody* component;
    std::uint64_t id;
    std::unique_ptr<dxBody, Deleter> handle;
    Vec3 size{0.2f};       ///< Of the box whose inertia the body has; grows to that of its colliders.
    Vec3 startPosition{0}; ///< Before the step.
    Vec3 startVelocity{0}; ///< Before the step.
    Vec3 travel{0};        ///< In this step: expected before solving, real after it.
};

/// Moves the bodies through one step under gravity, drag, their joints and the contacts that it is given.
class Solver {
public:
    Solver();
    ~Solver();
    Solver(const Solver&) = delete;
    Solver& operator=(const Solver&) = delete;

    void Add(RigidBody& body, std::uint64_t id);
    void Remove(const RigidBody& body);
    void Add(const Joint& joint) { _joints.push_back(&joint); }
    void Remove(const Joint& joint) { std::erase(_joints, &joint); }
    BodyProxy* Find(const RigidBody* body) const;

    /// Reads the components and their nodes and forgets the last step's contacts.
    void BeginStep(float seconds, Vec3 gravity);
    /// Keeps `body` from moving into `other` (null: scenery). A negative depth is the gap that it may still close.
    /// Friction can take up to `gripImpulse` in the step.
    /// Returns the number by which to ask for the contact's impulse.
    size_t AddContact(const BodyProxy& body, const BodyProxy* other, const TouchPoint& touch, float gripImpulse);
    /// Solves the step and writes the components and their nodes.
    void FinishStep();
    /// What the first body of a contact received from it.
    Vec3 ImpulseOf(size_t contact) const;

private:
    struct Feedback;

    void Read(BodyProxy& proxy, Vec3 gravity) const;
    void ReadMass(const BodyProxy& proxy) const;
    void Tie(const Joint& joint) const;
    void Write(BodyProxy& proxy) const;

    dxWorld* _world;
    dxJointGroup* _constraints; ///< Contacts and joints, which are both made anew for every step.
    std::vector<std::unique_ptr<BodyProxy>> _bodies;
    std::vector<const Joint*> _joints;
    std::unique_ptr<Feedback> _feedback;
    float _seconds = 0;
};

} // namespace Platform
