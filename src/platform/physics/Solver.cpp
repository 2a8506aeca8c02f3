#include "platform/physics/Solver.h"

#include "platform/core/Node.h"
#include "platform/physics/JointLink.h"
#include "platform/physics/Joints.h"
#include "platform/physics/Ode.h"
#include "platform/physics/RigidBody.h"

#include <deque>

namespace Platform {

namespace {

/// Resting bodies stay this far inside each other, so that the contact is found again in the next step.
constexpr float ContactSkin = 0.02f;
/// Overlapping bodies are eased apart no faster than this, in metres per second.
constexpr float PartingSpeed = 2;
/// A trace of give keeps the equations solvable when several contacts say the same.
constexpr double ContactSoftness = 1e-6;
/// The solver gives up when two contacts reach a limit at exactly the same moment, as a box's corners do.
constexpr double TieBreak = 1e-3;
/// The shares of an overlap, and of a joint's gap, that one step takes back.
constexpr double ContactRecovery = 0.2;
constexpr double JointRecovery = 0.6;
/// A wheel that lies flatter than this has no direction to roll in.
constexpr float SmallestTangent = 0.1f;
/// A body that must not turn gets the inertia of a box this large.
constexpr float UnturnableSize = 1e4f;

Vec3 Limited(Vec3 vector, float length) {
    return glm::length(vector) > length ? Normalized(vector) * length : vector;
}

float KeptAfterDrag(float drag, float seconds) {
    return Clamp01(1 - drag * seconds);
}

Vec3 InertiaOf(const BodyProxy& proxy) {
    const Vec3 squares = proxy.size * proxy.size;
    const RigidBody& body = *proxy.component;
    return body.Inertia.value_or(body.Mass / 12 * (Vec3(squares.x + squares.y + squares.z) - squares));
}

/// The solver's bodies stand at their centres of mass.
void PutAt(const BodyProxy& proxy, const Pose& nodePose) {
    const Vec3 center = nodePose.position + nodePose.rotation * proxy.component->CenterOfMass;
    dBodySetPosition(proxy.handle.get(), center.x, center.y, center.z);
    dBodySetQuaternion(proxy.handle.get(), Ode::FromQuat(nodePose.rotation).data());
}

/// Friction has one limit along a direction and another across it. For a wheel they follow the axle and not the world's
/// axes, which gives its tyre the same grip on every heading.
void AlignFrictionOfWheel(dContact& contact, dBodyID body) {
    if (!dBodyGetFiniteRotationMode(body)) {
        return;
    }
    dVector3 axle;
    dBodyGetFiniteRotationAxis(body, axle);
    const Vec3 rolling = glm::cross(Ode::ToVec3(contact.geom.normal), Ode::ToVec3(axle));
    if (glm::length(rolling) > SmallestTangent) {
        contact.surface.mode |= dContactFDir1;
        Ode::Store(Normalized(rolling), contact.fdir1);
    }
}

} // namespace

/// The solver keeps pointers into this list while it grows.
struct Solver::Feedback {
    std::deque<dJointFeedback> forces;
};

void BodyProxy::Deleter::operator()(dxBody* body) const {
    dBodyDestroy(body);
}

Solver::Solver() : _feedback(std::make_unique<Feedback>()) {
    Ode::EnsureStarted();
    _world = dWorldCreate();
    _constraints = dJointGroupCreate(0);
    dWorldSetContactMaxCorrectingVel(_world, PartingSpeed);
    dWorldSetCFM(_world, ContactSoftness);
    dWorldSetERP(_world, JointRecovery);
}

Solver::~Solver() {
    _bodies.clear();
    dJointGroupDestroy(_constraints);
    dWorldDestroy(_world);
}

void Solver::Add(RigidBody& body, std::uint64_t id) {
    auto& proxy = _bodies.emplace_back(std::make_unique<BodyProxy>(BodyProxy{.component = &body, .id = id}));
    proxy->handle.reset(dBodyCreate(_world));
    dBodySetGyroscopicMode(proxy->handle.get(), 0);
}

void Solver::Remove(const RigidBody& body) {
    std::erase_if(_bodies, [&](const auto& proxy) { return proxy->component == &body; });
}

BodyProxy* Solver::Find(const RigidBody* body) const {
    const auto found = std::ranges::find(_bodies, body, [](const auto& proxy) { return proxy->component; });
    return found == _bodies.end() ? nullptr : found->get();
}

void Solver::BeginStep(float seconds, Vec3 gravity) {
    _seconds = seconds;
    _feedback->forces.clear();
    for (const auto& proxy : _bodies) {
        Read(*proxy, gravity);
    }
    for (const Joint* joint : _joints) {
        Tie(*joint);
    }
}

void Solver::Read(BodyProxy& proxy, Vec3 gravity) const {
    RigidBody& body = *proxy.component;
    const dBodyID handle = proxy.handle.get();
    if (body.IsKinematic) {
        proxy.startVelocity = proxy.travel = Vec3(0);
        dBodyDisable(handle);
        return;
    }

    proxy.startVelocity = body.Velocity;
    Vec3 velocity = (body.Velocity + (body.UseGravity ? gravity * _seconds : Vec3(0)));
    velocity *= KeptAfterDrag(body.Drag, _seconds);
    velocity.y = body.LockHeight ? 0 : velocity.y;
    proxy.travel = velocity * _seconds;

    const Pose pose = body.GetNode().WorldPose();
    Vec3 spin{0};
    if (!body.LockRotation) {
        const Vec3 inertia = InertiaOf(proxy);
        const Vec3 kick = pose.rotation * (glm::inverse(pose.rotation) * body._pendingAngularImpulse / inertia);
        spin = Limited((body.AngularVelocity + kick) * KeptAfterDrag(body.AngularDrag, _seconds), body.MaxAngularSpeed);
    }
    body._pendingAngularImpulse = Vec3(0);
    body.Velocity = velocity;
    body.AngularVelocity = spin;

    proxy.startPosition = pose.position;
    PutAt(proxy, pose);
    dBodySetLinearVel(handle, velocity.x, velocity.y, velocity.z);
    dBodySetAngularVel(handle, spin.x, spin.y, spin.z);

    // A body at rest costs nothing; the solver wakes it when a moving one touches it.
    const bool moves = velocity != Vec3(0) || spin != Vec3(0);
    moves ? dBodyEnable(handle) : dBodyDisable(handle);
}

// Only a contact or a joint asks for the mass: a free body's flight does not depend on it.
void Solver::ReadMass(const BodyProxy& proxy) const {
    const RigidBody& body = *proxy.component;
    dMass mass;
    if (body.Inertia && !body.LockRotation) {
        dMassSetParameters(&mass, body.Mass, 0, 0, 0, body.Inertia->x, body.Inertia->y, body.Inertia->z, 0, 0, 0);
    } else {
        const Vec3 size = body.LockRotation ? Vec3(UnturnableSize) : proxy.size;
        dMassSetBoxTotal(&mass, body.Mass, size.x, size.y, size.z);
    }
    dBodySetMass(proxy.handle.get(), &mass);
}

// The solver takes the pose in which a joint is made for its rest, so the body is put there for a moment.
void Solver::Tie(const Joint& joint) const {
    const BodyProxy* own = Find(joint.GetNode().Get<RigidBody>());
    const BodyProxy* other = Find(joint.ConnectedBody.Get());
    if (!own || own->component->IsKinematic || !other) {
        return;
    }
    const bool otherGives = !other->component->IsKinematic;
    const JointLink link{.world = _world,
                         .group = _constraints,
                         .own = own->handle.get(),
                         .other = otherGives ? other->handle.get() : nullptr,
                         .rest = joint.RestPose(),
                         .seconds = _seconds};
    PutAt(*own, link.rest);
    const dJointID made = joint.Make(link);
    PutAt(*own, joint.GetNode().WorldPose());
    joint.Drive(link, made);

    ReadMass(*own);
    if (otherGives) {
        ReadMass(*other);
    }
    dBodyEnable(link.own);
}

size_t Solver::AddContact(const BodyProxy& body, const BodyProxy* other, const TouchPoint& touch, float gripImpulse) {
    const float excess = touch.depth - ContactSkin;
    dContact contact{};
    contact.surface.mode = dContactMotionN | dContactSoftCFM | dContactSoftERP;
    contact.surface.soft_erp = ContactRecovery;
    const double spread = 1 + TieBreak * static_cast<double>(_feedback->forces.size());
    contact.surface.soft_cfm = ContactSoftness * spread;
    contact.surface.mu = gripImpulse / _seconds * spread;
    contact.surface.motionN = std::min(excess, 0.0f) / _seconds;
    contact.geom.depth = std::max(excess, 0.0f);
    Ode::Store(touch.point, contact.geom.pos);
    Ode::Store(touch.normal, contact.geom.normal);
    AlignFrictionOfWheel(contact, body.handle.get());

    const bool otherGives = other && !other->component->IsKinematic;
    ReadMass(body);
    if (otherGives) {
        ReadMass(*other);
    }
    const dJointID joint = dJointCreateContact(_world, _constraints, &contact);
    dJointAttach(joint, body.handle.get(), otherGives ? other->handle.get() : nullptr);
    dJointSetFeedback(joint, &_feedback->forces.emplace_back());
    return _feedback->forces.size() - 1;
}

void Solver::FinishStep() {
    const auto isAwake = [](const auto& proxy) { return dBodyIsEnabled(proxy->handle.get()) != 0; };
    if (std::ranges::any_of(_bodies, isAwake)) {
        dWorldStep(_world, _seconds);
    }
    dJointGroupEmpty(_constraints);
    for (const auto& proxy : _bodies) {
        if (isAwake(proxy)) {
            Write(*proxy);
        }
    }
}

void Solver::Write(BodyProxy& proxy) const {
    RigidBody& body = *proxy.component;
    const dBodyID handle = proxy.handle.get();

    const Quat rotation = Ode::ToQuat(dBodyGetQuaternion(handle));
    Vec3 position = Ode::ToVec3(dBodyGetPosition(handle)) - rotation * body.CenterOfMass;
    body.Velocity = Ode::ToVec3(dBodyGetLinearVel(handle));
    if (body.LockHeight) {
        position.y = proxy.startPosition.y;
        body.Velocity.y = 0;
    }
    proxy.travel = position - proxy.startPosition;
    body.GetNode().SetPosition(position);

    if (!body.LockRotation) {
        body.AngularVelocity = Ode::ToVec3(dBodyGetAngularVel(handle));
        body.GetNode().SetRotation(rotation);
    }
}

Vec3 Solver::ImpulseOf(size_t contact) const {
    return Ode::ToVec3(_feedback->forces[contact].f1) * _seconds;
}

} // namespace Platform
