/*
 * On a pointer press, casts a ray from the camera through the pressed point, and raises the box
 * event if it meets the drone.
 */
#include "lobby/widgets/DroneController.h"

#include "foundation/GameEventManager.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"

namespace Tessaro::Ui::main {

void DroneController::OnFrame() {
    const Input& input = Use<Input>();
    if (!input.PointerPressed()) return;

    // The same screen point at the near and far clipping depths gives two world points, and the
    // ray runs from one to the other.
    const Vec3 near = _droneCamera->ScreenToWorld({input.Pointer(), _droneCamera->lens.near});
    const Vec3 far = _droneCamera->ScreenToWorld({input.Pointer(), _droneCamera->lens.far});
    const auto hits =
        Use<PhysicsWorld>().RaycastAll({.origin = near, .direction = glm::normalize(far - near), .hitsTriggers = true});
    // Every hit is looked at, not just the nearest, so a collider in front of the drone does not
    // block the tap.
    if (std::ranges::none_of(hits, [](const RayHit& hit) { return hit.collider->GetNode().Tag() == "Drone"; })) return;

    GameEventManager::TriggerEvent(GameEvent::OpenDroneBox);
    GetNode().SetActive(false);
}

} // namespace Tessaro::Ui::main
