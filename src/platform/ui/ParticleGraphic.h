#pragma once

#include "platform/render/ParticleSettings.h"
#include "platform/ui/Graphic.h"

namespace Platform {

class ParticleSystem;

/// Draws particles in its node's turn among the graphics of a canvas, faded and clipped like them. Their lengths are
/// canvas units from the node's pivot.
class ParticleGraphic final : public Graphic {
public:
    ParticleGraphic() { blocksTouches = false; }

    /// Adds a system to the node; later ones are drawn on top.
    ParticleSystem& AddSystem(ParticleSettings settings);

private:
    void OnLateFrame() override { Invalidate(); }
    void Build(UiMesh& mesh, const Surface& surface) override;

    std::vector<Ref<ParticleSystem>> _systems;
};

} // namespace Platform
