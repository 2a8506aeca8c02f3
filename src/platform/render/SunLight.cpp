/*
 * Enlists a sun light with Renderer when it activates and discharges it when it deactivates.
 */
#include "platform/render/SunLight.h"

#include "platform/render/Renderer.h"

namespace Platform {

void SunLight::OnActivate() {
    Renderer::Enlist(&Renderer::_suns, *this);
}

void SunLight::OnDeactivate() {
    Renderer::Discharge(&Renderer::_suns, *this);
}

} // namespace Platform
