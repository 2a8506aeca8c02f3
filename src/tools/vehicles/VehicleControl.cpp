/*
 * Carries the player's input to a vehicle in two stages. On-screen buttons or, once a frame, the
 * keys write one shared set of values; in each step a controller copies these, smooths gas and
 * steering, and gives its vehicle one steering and one speed command. Brakes travel twice: as held
 * amounts, read in the step, and as press and release signals, which a controller with a vehicle
 * passes on at once, whether or not it is main.
 */
#include "tools/vehicles/VehicleControl.h"

#include "platform/input/Input.h"
#include "tools/vehicles/TestDrive.h"

namespace Halvoss {

namespace {

/// An input no stronger than this is none.
constexpr float DeadZone = 0.1f;
constexpr float SmoothingRate = 10;
constexpr float BoostForce = 100;

} // namespace

void VehicleInput::Hold(bool isHeld) const {
    using enum VehiclesInputType;
    const float amount = isHeld ? 1 : 0;
    switch (inputType) {
    case Gas: gas = amount; break;
    case BackGas: gas = -amount; break;
    case FrontBrake: frontBrake = amount; break;
    case BackBrake: backBrake = amount; break;
    case LeftSteering: steering = -amount; break;
    case RightSteering: steering = amount; break;
    case ForceAccelerate: forceAccelerate = amount; break;
    }
    if (inputType == FrontBrake || inputType == BackBrake)
        (isHeld ? StartBreak : EndBreak).Emit(inputType == FrontBrake);
}

void VehicleInput::OnFrame() {
    // On mobile platforms the keys would overwrite the buttons' values with zeros in each frame.
    if (CrossPlatformControl::_isMobile) return;
    const Input& input = Use<Input>();
    PollBrakes();
    gas = input.Axis(KeyAxis::Vertical);
    steering = input.Axis(KeyAxis::Horizontal);
    frontBrake = input.IsHeld(Key::F) ? 1 : 0;
    backBrake = input.IsHeld(Key::B) ? 1 : 0;
    forceAccelerate = input.IsHeld(Key::E) ? 1 : 0;
}

// One brake event a frame at most: a press before a release, the front brake before the rear.
void VehicleInput::PollBrakes() {
    const Input& input = Use<Input>();
    if (input.WasPressed(Key::F)) return StartBreak.Emit(true);
    if (input.WasPressed(Key::B)) return StartBreak.Emit(false);
    if (input.WasReleased(Key::F)) return EndBreak.Emit(true);
    if (input.WasReleased(Key::B)) return EndBreak.Emit(false);
}

// What was held when a scene ended must not drive the next one.
void VehicleInput::OnDestroy() {
    gas = steering = frontBrake = backBrake = forceAccelerate = 0;
}

void VehicleUserController::OnCreate() {
    VehicleInput::StartBreak.Subscribe(this, [this](bool isFront) {
        if (vehicle) vehicle->StartBrake(isFront);
    });
    VehicleInput::EndBreak.Subscribe(this, [this](bool isFront) {
        if (vehicle) vehicle->EndBrake(isFront);
    });
    // OnStep uses the vehicle unchecked, so a controller without one must not run.
    if (!vehicle) SetEnabled(false);
}

void VehicleUserController::OnStep() {
    if (isMain) CopySharedInput();
    SmoothInput();
    Steer();
    CommandSpeed();
}

void VehicleUserController::CopySharedInput() {
    // Shared steering counts right as positive, but the steering head turns left for a positive
    // angle.
    horizontal = -VehicleInput::steering;
    vertical = VehicleInput::gas;
    frontBrake = VehicleInput::frontBrake;
    backBrake = VehicleInput::backBrake;
    forceAccelerate = VehicleInput::forceAccelerate;
}

void VehicleUserController::SmoothInput() {
    // Steering weakens with speed: with turnK at 0.3 the factor is 1 at rest, 0.65 at half the top
    // speed and 0.3 at top speed.
    const float authority = Lerp(1, turnK, InverseLerp(0, vehicle->parameters.maxVelocityMPS, vehicle->body->Speed()));
    // A step of 0.02 s closes a fifth of the remaining gap.
    const float share = Use<Clock>().Delta() * SmoothingRate;
    turn = Lerp(turn, std::clamp(horizontal * authority, -1.0f, 1.0f), share);
    speed = Lerp(speed, vertical, share);
}

void VehicleUserController::Steer() {
    if (std::abs(turn) <= DeadZone) return vehicle->NormalizeSteering();
    vehicle->RotateSteering(turn);
    OnInput.Emit(turn < 0 ? VehiclesInputType::LeftSteering : VehiclesInputType::RightSteering);
}

void VehicleUserController::CommandSpeed() {
    using enum VehiclesInputType;
    // The first match wins, so a brake overrides boost and gas. Brakes and boost are tested as
    // given; gas is tested by its smoothed value and so fades out after release.
    if (frontBrake > DeadZone) {
        vehicle->FrontBrake(frontBrake);
        OnInput.Emit(FrontBrake);
    } else if (backBrake > DeadZone) {
        vehicle->BackBrake(backBrake);
        OnInput.Emit(BackBrake);
    } else if (forceAccelerate > DeadZone) {
        vehicle->ForceAccelerate(BoostForce);
        OnInput.Emit(ForceAccelerate);
    } else if (std::abs(speed) <= DeadZone) {
        vehicle->SlowDown();
    } else {
        vehicle->Accelerate(speed);
        OnInput.Emit(speed > 0 ? Gas : BackGas);
    }
}

} // namespace Halvoss
