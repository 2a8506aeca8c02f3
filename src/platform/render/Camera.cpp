/*
 * Gathers a camera's settings and its node's pose into a View, and enlists the camera with the
 * renderer only while it is active. Without a target or environment of its own, it takes the
 * screen's size and the renderer's environment.
 */
#include "platform/render/Camera.h"

#include "platform/render/Renderer.h"

namespace Platform {

View Camera::GetView() const {
    return {.pose = GetNode().WorldPose(),
            .lens = lens,
            .size = target ? target->Size() : Use<Screen>().Size(),
            .background = background,
            .backgroundColor = backgroundColor,
            .environment = environment ? *environment : Use<Renderer>().SceneEnvironment()};
}

void Camera::OnActivate() {
    Renderer::Enlist(&Renderer::_cameras, *this);
}

void Camera::OnDeactivate() {
    Renderer::Discharge(&Renderer::_cameras, *this);
}

} // namespace Platform
