/*
 * Works out a shot from the node's pose, optionally replaced by following and aiming, and enlists
 * the camera with Renderer while it is active.
 */
#include "platform/render/VirtualCamera.h"

#include "platform/core/Clock.h"
#include "platform/render/Renderer.h"

namespace Platform {

Shot VirtualCamera::CurrentShot() const {
    Pose pose = GetNode().WorldPose();
    if (follow) {
        const float orbit = orbitSpeed * static_cast<float>(Use<Clock>().Time() - _activatedAt);
        // Only the heading of the followed node turns the offset, so its pitch and roll do not
        // swing the camera.
        pose.position = follow->Position() + AngleAxis(follow->Euler().y + orbit, Up) * followOffset;
    }
    // Aiming comes last because it depends on the final position.
    if (lookAt) pose.rotation = LookRotation(lookAt->Position() + lookOffset - pose.position, Up, pose.rotation);
    return {pose, fieldOfView};
}

void VirtualCamera::OnActivate() {
    _activatedAt = Use<Clock>().Time();
    Renderer::Enlist(&Renderer::_virtualCameras, *this);
}

void VirtualCamera::OnDeactivate() {
    Renderer::Discharge(&Renderer::_virtualCameras, *this);
}

} // namespace Platform
