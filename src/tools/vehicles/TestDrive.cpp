/*
 * Runs a test drive: it tracks the pointer, moves the camera, switches between vehicles and swings
 * doors. PointerTracker turns pointer positions into a speed each frame, and CameraControl uses
 * that speed in its late frame to orbit the target, unless it is set to chase it. The list's
 * options must keep the order of the vehicles vector, because the selected index is used on both.
 */
#include "tools/vehicles/TestDrive.h"

#include "platform/core/SceneTree.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Screen.h"

namespace Halvoss {

namespace {

constexpr float ScrollPerNotch = 0.1f;
constexpr float ZoomSpeed = 300;
constexpr float FollowRate = 5;
constexpr float OpenAngle = 40;
constexpr float DoorRate = 5;

/// Mixes the two part by part, the shorter way round.
Quat Blend(Quat from, Quat to, float share) {
    // A quaternion and its negative are the same rotation, so changing the sign picks the short
    // way. The clamp keeps a slow frame from overshooting: 0.3 s at DoorRate asks for 1.5 and gets
    // 1.
    return glm::normalize(glm::lerp(from, glm::dot(from, to) < 0 ? -to : to, Clamp01(share)));
}

} // namespace

bool PointerTracker::IsInsideViewport() const {
    const Vec2 share = Use<Input>().Pointer() / Use<Screen>().Size();
    // Clamping alters a point outside: (0.5, 1.02) becomes (0.5, 1) and no longer matches. The
    // edges count as inside.
    return share == glm::clamp(share, 0.0f, 1.0f);
}

void PointerTracker::OnFrame() {
    const Input& input = Use<Input>();
    const float seconds = Use<Clock>().Delta();
    // A finger that comes down somewhere else has not travelled there, and the corner stands for no pointer yet.
    const bool hasTravelled = _last != Vec2(0) && !input.PointerPressed() && seconds > 0;
    _speed = hasTravelled ? (input.Pointer() - _last) / seconds : Vec2(0);
    _last = input.Pointer();
}

void CameraControl::OnLateFrame() {
    if (!target) return;
    const float seconds = Use<Clock>().Delta();
    isFollow ? Follow(seconds) : Orbit(seconds);
}

void CameraControl::Orbit(float seconds) {
    const Input& input = Use<Input>();
    control = !input.IsHeld(Key::Space);
    if (control && pointer->IsInsideViewport()) {
        // Speed times frame time gives the pixels moved, and maxSpeed makes degrees of them: 100
        // pixels turn the orbit by 30.
        const Vec2 turn = pointer->ScreenSpeed() * seconds * maxSpeed;
        x += turn.x;
        y = std::clamp(y - turn.y, yMin, yMax);
        const Quat rotation = FromEuler({y, x, 0});
        GetNode().SetWorldPose({target->Position() - rotation * Forward * distance, rotation});
    }
    // The wheel counts even while the orbit is held; the new distance shows the next time the pose
    // above is set.
    distance = std::clamp(distance - input.Wheel() * ScrollPerNotch * ZoomSpeed * seconds, minDistance, maxDistance);
}

void CameraControl::Follow(float seconds) {
    Node& camera = GetNode();
    // The heading is flattened, so a target that pitches does not lift or lower the camera.
    const Vec3 heading = Normalized(OnPlane(target->Forward(), Up));
    zDisplacement = Lerp(zDisplacement, heading * zDistance, seconds * rotationDamping);
    targetPosition = Lerp(targetPosition, target->Position(), seconds * FollowRate);
    const Vec3 place = targetPosition - zDisplacement + Up * yDistance;
    // Height is eased a second time, so bumps reach the camera more slowly than movement over the
    // ground. The pose below therefore takes only the ground position from place.
    yDisplacement = Lerp(yDisplacement, Up * place.y, seconds * yDamping);
    lookRotation = LookRotation(target->Position() - camera.Position(), Up, lookRotation);
    camera.SetWorldPose(
        {OnPlane(place, Up) + yDisplacement, Blend(camera.Rotation(), lookRotation, seconds * rotationDamping)});
}

void CrossPlatformControl::SwichVehicles() {
    const auto selected = static_cast<std::size_t>(vehiclesData->Selected());
    vehicleSwitch->SwitchVehicle(*vehicles.at(selected));
    for (std::size_t i = 0; i < vehicles.size(); ++i)
        ActivateVehicle(i == selected, vehicles[i]->GetNode());
}

void CrossPlatformControl::OnCreate() {
    cameraControl = Use<SceneTree>().FindComponent<CameraControl>();
    const std::vector<Vehicle*> found = Use<SceneTree>().FindComponents<Vehicle>();
    vehicles.assign(found.begin(), found.end());
    vehiclesData->SetOptions({});
    isMobile = _isMobile = cameraControl->pointer->isMobile;
    pcInput->SetActive(!isMobile);
    mobileInput->SetActive(isMobile);
}

Routine CrossPlatformControl::ListVehicles() {
    co_await NextFrame();
    const auto nameOf = [](const Ref<Vehicle>& vehicle) { return vehicle->GetNode().Name(); };
    // With neither name in the scene, the loop below switches every vehicle off.
    const char* shown = std::ranges::count(vehicles, FirstVehicle, nameOf) > 0 ? FirstVehicle : SecondVehicle;
    for (const Ref<Vehicle>& vehicle : vehicles) {
        vehiclesData->AddOption(nameOf(vehicle));
        ActivateVehicle(nameOf(vehicle) == shown, vehicle->GetNode());
    }
}

void CrossPlatformControl::OnFrame() {
    if (Use<Input>().WasPressed(Key::C)) cameraControl->isFollow = !cameraControl->isFollow;
}

void DoorTrigger::OnFrame() {
    if (Use<Input>().PointerPressed() && IsUnderPointer()) {
        // This sets only the goal; the blend below runs each frame and covers a tenth of the
        // remaining swing in 0.02 s.
        angle = isOpened ? 0 : OpenAngle;
        isOpened = !isOpened;
    }
    Node& door = GetNode();
    door.SetLocalRotation(Blend(door.LocalRotation(), FromEuler({0, 0, angle}), Use<Clock>().Delta() * DoorRate));
}

bool DoorTrigger::IsUnderPointer() const {
    const Vec3 eye = camera->GetNode().Position();
    const auto hit = Use<PhysicsWorld>().Raycast({eye, camera->ScreenToWorld({Use<Input>().Pointer(), 1}) - eye});
    // The collider that was hit must sit on the door's own node; one on a child does not count.
    return hit && &hit->collider->GetNode() == &GetNode();
}

} // namespace Halvoss
