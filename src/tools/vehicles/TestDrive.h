// What makes a test drive of the vehicle kit: the choice of controls and vehicle, the camera, and doors to click on.
#pragma once

#include "platform/core/Routine.h"
#include "platform/render/Camera.h"
#include "platform/ui/DropDown.h"
#include "tools/vehicles/Vehicle.h"

namespace Halvoss {

/// Watches the mouse or the first finger.
class PointerTracker : public Component {
public:
    /// Pixels per second.
    Vec2 ScreenSpeed() const { return _speed; }
    bool IsInsideViewport() const;

    /// Whether the scene is to behave as on a phone. Set by the template.
    bool isMobile = false;

private:
    void OnFrame() override;

    Vec2 _last{0};
    Vec2 _speed{0};
};

/// Orbits its target with the pointer, or follows behind it.
class CameraControl : public Component {
public:
    Ref<Node> target;
    Ref<PointerTracker> pointer;
    bool isFollow = false;

    // The orbit.
    float distance = 10;
    float minDistance = 1.5f;
    float maxDistance = 15;
    float maxSpeed = 0.3f; ///< Degrees per pixel.
    float yMin = 0;
    float yMax = 80;
    float x = 0; ///< Yaw.
    float y = 0; ///< Pitch.
    /// False while the space key holds the orbit.
    bool control = true;

    // The chase.
    float zDistance = 5;
    float yDistance = 2;
    float rotationDamping = 2;
    float yDamping = 1;
    Vec3 zDisplacement{0};
    Vec3 yDisplacement{0};
    Vec3 targetPosition{0};
    Quat lookRotation = NoRotation;

private:
    void OnStart() override { isFollow = pointer->isMobile; }
    void OnLateFrame() override;
    void Orbit(float seconds);
    void Follow(float seconds);
};

class VehicleSwitch : public Component {
public:
    void SwitchVehicle(const Vehicle& vehicle) { cameraControl->target = vehicle.GetNode().Find("CameraTarget"); }

    Ref<CameraControl> cameraControl;
};

/// Shows the controls of the platform, and the one vehicle that is picked in a list.
class CrossPlatformControl : public Component {
public:
    static constexpr const char* FirstVehicle = "MotocrossBikeTemplate";
    static constexpr const char* SecondVehicle = "SportQuadTemplate";

    void SwichVehicles();
    void ActivateVehicle(bool isOn, Node& vehicle) const { vehicle.SetActive(isOn); }

    static inline bool _isMobile = false;

    // Set by the template.
    Ref<Node> pcInput;
    Ref<Node> mobileInput;
    Ref<VehicleSwitch> vehicleSwitch;
    Ref<DropDown> vehiclesData;

    bool isMobile = false;
    std::vector<Ref<Vehicle>> vehicles;
    Ref<CameraControl> cameraControl;

private:
    void OnCreate() override;
    void OnStart() override { Run(ListVehicles()); }
    void OnFrame() override;
    void OnDestroy() override { _isMobile = false; }
    Routine ListVehicles();
};

/// Swings its node about z when its collider is clicked.
class DoorTrigger : public Component {
public:
    /// Set by the template.
    Ref<Camera> camera;

    bool isOpened = false;
    float angle = 0;

private:
    void OnFrame() override;
    bool IsUnderPointer() const;
};

} // namespace Halvoss
