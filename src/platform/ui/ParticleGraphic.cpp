/*
 * Adds particle systems to its node and, on each build, turns their flat quads into fans in the
 * canvas mesh, system by system in the order they were added, each with its own texture and
 * blending.
 */
#include "platform/ui/ParticleGraphic.h"

#include "platform/render/ParticleSystem.h"

namespace Platform {

ParticleSystem& ParticleGraphic::AddSystem(ParticleSettings settings) {
    auto& system = GetNode().Add<ParticleSystem>(std::move(settings));
    system.isFlat = true;
    _systems.emplace_back(system);
    return system;
}

void ParticleGraphic::Build(UiMesh& mesh, const Surface&) {
    for (const Ref<ParticleSystem>& system : _systems) {
        // A canvas either covers or adds.
        const Brush brush{.texture = system->settings.sprite.texture, .additive = system->settings.additive > 0.5f};
        for (const auto& quad : system->FlatQuads())
            mesh.With(brush).AddFan(quad);
    }
}

} // namespace Platform
