// First drafts of kit parts for the game's own bicycles. They act only in a scene that holds them.
#pragma once

#include "tools/vehicles/Vehicle.h"

/// The inputs of a two-wheeler.
class controlHub : public Platform::Component {
public:
    float Vertical = 0;
    float Horizontal = 0;
    float VerticalMassShift = 0;
    float HorizontalMassShift = 0;
    bool ESPMode = false;
    bool rearBrakeOn = false;
    bool restartBike = false;
    bool fullRestartBike = false;
    bool reverse = false;
};

namespace Tessaro::Vehicles {

/// A steering head that sets its own parameters.
class Steering : public Component {
public:
    using Parameters = Halvoss::Steering::Parameters;

    void Rotate(float unitSpeed) { rotation = parameters.Turned(rotation, unitSpeed, DirftFactor); }
    void Normalize() { rotation = parameters.Centred(rotation); }

    Parameters parameters;
    float rotationX = 0;
    float rotation = 0;
    float DirftFactor = 0;

private:
    void OnActivate() override;
    void OnStart() override { DirftFactor = 1; }
    void OnFrame() override { GetNode().SetLocalEuler({rotationX, 0, rotation}); }
};

/// A fork leg that turns with its body but does not slide.
class LinealAbsorber : public Component {
public:
    // Set by the template.
    Ref<RigidBody> _body;
    Ref<RigidBody> _connectedBody;
    Ref<Steering> _steering;

private:
    void OnLateFrame() override;
};

} // namespace Tessaro::Vehicles

namespace Tessaro {

/// Logs the collisions of the rigid body on its node.
class Wheel : public Component {
private:
    void OnCreate() override;
    void OnStep() override;

    std::vector<Ref<Collider>> _touched;
};

} // namespace Tessaro
