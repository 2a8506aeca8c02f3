#pragma once

#include "platform/input/InputEvent.h"
#include "platform/ui/Pointer.h"
#include "tools/vehicles/Vehicle.h"

namespace Halvoss {

enum class VehiclesInputType { Gas = 1, BackGas, FrontBrake, BackBrake, LeftSteering, RightSteering, ForceAccelerate };

using VehicleInputHandler = Signal<VehiclesInputType>::Handler;

/// One on-screen button. All of them write one shared state; away from mobile platforms the keyboard overwrites it.
class VehicleInput : public Component, public PointerHandler {
public:
    explicit VehicleInput(VehiclesInputType type = VehiclesInputType::Gas) : inputType(type) {}

    VehiclesInputType inputType;

    static inline float gas = 0;      ///< -1..1.
    static inline float steering = 0; ///< -1..1; right is positive.
    static inline float frontBrake = 0;
    static inline float backBrake = 0;
    static inline float forceAccelerate = 0;
    /// Raised with true for the front brake.
    static inline Signal<bool> StartBreak;
    static inline Signal<bool> EndBreak;

private:
    void OnPointerDown(const PointerEvent&) override { Hold(true); }
    void OnPointerUp(const PointerEvent&) override { Hold(false); }
    void OnFrame() override;
    void OnDestroy() override;
    void Hold(bool isHeld) const;
    static void PollBrakes();
};

/// Turns the input into one steering and one speed command in every step.
class VehicleUserController : public Component {
public:
    void SetVehicle(Vehicle& driven) { vehicle = driven; }
    void StopControl() { vehicle->ForceStopControl(); }

    Ref<Vehicle> vehicle;
    /// Whether it follows the shared input. If not, another component writes the inputs below.
    bool isMain = true;
    /// Told what was applied in this step. Coasting is not reported.
    Signal<VehiclesInputType> OnInput;
    /// The share of the steering that is left at top speed.
    float turnK = 0.3f;

    float horizontal = 0; ///< Left is positive.
    float vertical = 0;
    float frontBrake = 0;
    float backBrake = 0;
    float forceAccelerate = 0;

    /// `horizontal` and `vertical`, smoothed.
    float turn = 0;
    float speed = 0;

private:
    void OnCreate() override;
    void OnStep() override;
    void CopySharedInput();
    void SmoothInput();
    void Steer();
    void CommandSpeed();
};

} // namespace Halvoss
