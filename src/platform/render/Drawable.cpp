/*
 * Keeps a drawable in the renderer's list from its activation until its deactivation.
 */
#include "platform/render/Drawable.h"

#include "platform/render/Renderer.h"

namespace Platform {

void Drawable::OnActivate() {
    Renderer::Enlist(&Renderer::_drawables, *this);
}

void Drawable::OnDeactivate() {
    Renderer::Discharge(&Renderer::_drawables, *this);
}

} // namespace Platform
