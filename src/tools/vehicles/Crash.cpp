#include "tools/vehicles/Crash.h"

#include "platform/core/SceneTree.h"
#include "tools/vehicles/Suspension.h"

#include <utility>

namespace Halvoss {

namespace {

constexpr double SecondsDown = 3;
constexpr double SecondsUnharmed = 3;
constexpr double SecondsBetweenChecks = 3;
constexpr double SecondsTipped = 2;
/// A vehicle is clearly upright when its up points up by more than this.
constexpr float StandingUp = 0.5f;
constexpr float DropHeight = 2;

template <class T>
std::vector<Ref<T>> Refs(const std::vector<T*>& objects) {
    return {objects.begin(), objects.end()};
}

template <class T>
void Enable(const std::vector<Ref<T>>& components, bool isOn) {
    for (const Ref<T>& component : components)
        component->SetEnabled(isOn);
}

} // namespace

// The ragdoll.

void DriverPhysics::OnAwake() {
    Node& rider = driver->GetNode();
    ragdollRender = Refs(GetNode().GetAllInTree<MeshRenderer>());
    driverRender = Refs(rider.GetAllInTree<MeshRenderer>());
    ragdollTransforms = Refs(NodesOf(GetNode()));
    driverTransforms = Refs(NodesOf(rider));
    crashChecker = rider.GetInTree<CrashChecker>();
    colliders = Refs(GetNode().GetAllInTree<Collider>());
    bodyes = Refs(GetNode().GetAllInTree<RigidBody>());
}

void DriverPhysics::SetActive(bool on) {
    Enable(ragdollRender, on);
    Enable(driverRender, !on);
    Enable(colliders, on);
    for (const Ref<RigidBody>& limb : bodyes)
        limb->IsKinematic = !on;

    // The rider is only posed for frames that are drawn, and the fall must not depend on which those were.
    if (on) Animations::PoseNow(driver->GetNode());
    for (std::size_t i = 0; i < ragdollTransforms.size(); ++i)
        ragdollTransforms[i]->SetLocalPose(driverTransforms.at(i)->LocalPose());
    if (on) Throw();
}

// The limbs leave with the trunk; left alone, they would keep the speeds at which the last fall ended.
void DriverPhysics::Throw() {
    const Vehicle& vehicle = *driver->vehicle;
    const Vec3 outward = Normalized(rootBody->GetNode().Position() - vehicle.centerOfMass->Position());
    for (const Ref<RigidBody>& limb : bodyes) {
        limb->Velocity = vehicle.body->Velocity + glm::cross(vehicle.body->AngularVelocity, outward);
        limb->AngularVelocity = Vec3(0);
    }
}

// The rider's crash.

Routine CrashChecker::Resset() {
    if (isActive) co_return;
    co_await Until([this] { return vehicle->Uprightness() >= TippedUp; });
    Restart(_waitAndActivate, WaitAndActivate());
    SetRiding(true);
}

Routine CrashChecker::WaitAndResset() {
    co_await Seconds(SecondsDown);
    co_await Resset();
}

Routine CrashChecker::WaitAndActivate() {
    co_await Seconds(SecondsUnharmed);
    isActive = true;
}

void CrashChecker::MakeTransparent(bool isOn) {
    for (const Ref<MeshRenderer>& renderer : renders) {
        Material& material = renderer->material;
        material.tint.a = isOn ? 1 : 0;
        // An opaque surface is drawn whatever its alpha.
        if (material.blending == (isOn ? Blending::Fading : Blending::Opaque))
            material.blending = isOn ? Blending::Opaque : Blending::Fading;
    }
}

void CrashChecker::OnCreate() {
    vehicle = GetNode().GetInParents<Vehicle>();
    const Node& root = vehicle->GetNode();
    checker = GetNode().Require<Collider>();
    for (Collider* collider : root.GetAllInTree<Collider>())
        checker->Ignore(*collider);
    renders = Refs(root.GetAllInTree<MeshRenderer>());
    driver = root.GetInTree<Driver>();
    driverPhysics = root.GetInTree<DriverPhysics>();
    GetNode().Require<RigidBody>().CollisionBegan.Subscribe(this, [this](const Collision&) { Crash(); });
}

// Hiding a vehicle ends its routines, so one that was hidden during a crash has to take its wait up again.
void CrashChecker::OnActivate() {
    if (isActive) return;
    checker->IsEnabled() ? Restart(_waitAndActivate, WaitAndActivate()) : Restart(_waitAndResset, WaitAndResset());
}

void CrashChecker::Crash() {
    if (!std::exchange(isActive, false)) return;
    if (!driver || !driver->vehicleController) return SetEnabled(false);
    Restart(_waitAndResset, WaitAndResset());
    SetRiding(false);
}

void CrashChecker::SetRiding(bool isRiding) {
    driver->vehicleController->StopControl();
    driver->vehicleController->SetEnabled(isRiding);
    checker->SetEnabled(isRiding);
    GetNode().Require<RigidBody>().IsKinematic = !isRiding;
    isRiding ? driverPhysics->SetActive(false) : driver->ActivatePhysics();
}

void CrashChecker::Restart(Subscription& running, Routine routine) {
    running.Dispose();
    running = Run(std::move(routine));
}

// The vehicle's reset.

Routine VehicleResset::StartCheck() {
    while (true) {
        co_await Seconds(SecondsBetweenChecks);
        const float up = GetNode().Up().y;
        if (up > StandingUp) RecordPose();
        if (up < TippedUp) co_await Check();
    }
}

Routine VehicleResset::Check() {
    co_await Seconds(SecondsTipped);
    if (GetNode().Up().y < TippedUp) Resset();
}

// The colliders come back first, so that what the riders then switch on and off stays so.
void VehicleResset::Resset() {
    TriggerColliders(false);
    GetNode().SetWorldPose({checkPosition + Up * DropHeight, checkRotation});
    TriggerColliders(true);
    for (const Ref<CrashChecker>& rider : crashCheckers)
        if (rider) rider->Run(rider->Resset());
}

void VehicleResset::TriggerColliders(bool isOn) {
    if (isOn) return Enable(std::exchange(_switchedOff, {}), true);
    for (Collider* collider : GetNode().GetAllInTree<Collider>())
        if (collider->IsEnabled()) _switchedOff.emplace_back(collider);
    Enable(_switchedOff, false);
}

void VehicleResset::OnCreate() {
    crashCheckers = Refs(Use<SceneTree>().FindComponents<CrashChecker>());
    RecordPose();
}

void VehicleResset::OnActivate() {
    _checking.Dispose();
    _checking = Run(StartCheck());
}

void VehicleResset::RecordPose() {
    checkPosition = GetNode().Position();
    checkRotation = GetNode().Rotation();
}

} // namespace Halvoss
