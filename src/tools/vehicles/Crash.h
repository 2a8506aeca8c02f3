// A crash: the rider hits something and becomes a ragdoll, and is back in the saddle once the vehicle stands again. A
// vehicle that stays tipped over is put back where it last stood.
#pragma once

#include "platform/core/Routine.h"
#include "platform/render/MeshRenderer.h"
#include "tools/vehicles/Driver.h"

namespace Halvoss {

class CrashChecker;

/// On the ragdoll, whose nodes are listed in the same order as the rider's.
class DriverPhysics : public Component {
public:
    /// Collects the parts of both figures.
    void OnAwake();
    /// Shows the ragdoll in the rider's pose and lets it go, or shows the rider again.
    void SetActive(bool on);

    // Set by the template.
    Ref<Driver> driver;
    Ref<RigidBody> rootBody;

    std::vector<Ref<MeshRenderer>> ragdollRender;
    std::vector<Ref<MeshRenderer>> driverRender;
    std::vector<Ref<Node>> driverTransforms;
    std::vector<Ref<Node>> ragdollTransforms;
    Ref<CrashChecker> crashChecker;
    std::vector<Ref<Collider>> colliders;
    std::vector<Ref<RigidBody>> bodyes;

private:
    void Throw();
};

/// On a small body that rides with the rider and must not touch anything.
class CrashChecker : public Component {
public:
    /// Puts the rider back as soon as the vehicle is upright.
    Routine Resset();
    Routine WaitAndResset();
    Routine WaitAndActivate();
    /// Sets the alpha of everything on the vehicle: 1 for true, 0 for false.
    void MakeTransparent(bool isOn);

    Ref<Driver> driver;
    Ref<Vehicle> vehicle;
    Ref<DriverPhysics> driverPhysics;
    /// Whether the next touch is a crash.
    bool isActive = true;
    std::vector<Ref<MeshRenderer>> renders;
    Ref<Collider> checker;

private:
    void OnCreate() override;
    void OnActivate() override;
    void Crash();
    void SetRiding(bool isRiding);
    void Restart(Subscription& running, Routine routine);

    Subscription _waitAndResset;
    Subscription _waitAndActivate;
};

/// On a vehicle's root.
class VehicleResset : public Component {
public:
    Routine StartCheck();
    Routine Check();
    void Resset();
    /// Switches the vehicle's colliders off, or those that it switched off on again.
    void TriggerColliders(bool isOn);

    std::vector<Ref<CrashChecker>> crashCheckers;
    /// Where the vehicle last stood upright; at first, where it starts.
    Vec3 checkPosition{0};
    Quat checkRotation = NoRotation;

private:
    void OnCreate() override;
    void OnActivate() override;
    void RecordPose();

    Subscription _checking;
    std::vector<Ref<Collider>> _switchedOff;
};

} // namespace Halvoss
