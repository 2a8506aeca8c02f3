/*
 * Sets up particles for the interface from the recipes of Emitters and a few settings of its own.
 * The effects hand their lists to AddToCanvas, which puts each entry on real time and adds it to
 * the node's one ParticleGraphic. A second effect on the same node joins the first there.
 */
#include "art/effects/CanvasEffects.h"

#include "art/effects/Emitters.h"
#include "platform/ui/ParticleGraphic.h"

namespace Tessaro::Art {
namespace {

void AddToCanvas(Node& node, std::vector<ParticleSettings> emitters) {
    auto& graphic = node.GetOrAdd<ParticleGraphic>();
    for (ParticleSettings& settings : emitters) {
        settings.timeBase = TimeBase::Real;
        graphic.AddSystem(std::move(settings));
    }
}

} // namespace

void AddCardGlow(Node& node, Vec2 cardSize, Color color) {
    // Half the diagonal, so the beams reach past the corners: a card of 300 by 400 gives 250, and
    // a ray size of 425.
    const float reach = glm::length(cardSize) / 2;
    // A new halo comes each second and lives 1.9, so the next is there before the last one goes.
    AddToCanvas(node, {{.sprite = SpriteOf(Mote::Glow),
                        .additive = 1,
                        .colors = {color.WithAlpha(0.8f)},
                        .rate = 1,
                        .loop = true,
                        .lifetime = 1.9f,
                        .width = cardSize.x * 2.1f,
                        .height = cardSize.y * 2.1f,
                        .fadeIn = 0.3f,
                        .fadeOut = 0.6f},
                       Rays(color.WithAlpha(0.55f), reach * 1.7f),
                       Twinkles({color, Palette::Paper}, 26, Vec3(cardSize * 0.75f, 0), 64)});
}

void AddGlints(Node& node, Vec2 area) {
    AddToCanvas(node, {Twinkles({Palette::White, Palette::Paper}, 5, Vec3(area / 2.0f, 0), 44)});
}

void AddGaugeFlames(Node& node, float radius, Color color) {
    // Gravity points up here, so the flames leave the gauge outward and bend upward.
    AddToCanvas(node, {{.sprite = SpriteOf(Mote::Flame),
                        .colors = {color, Lerp(color, Palette::White, 0.6f)},
                        .facing = ParticleFacing::Flight,
                        .rate = 130,
                        .loop = true,
                        .lifetime = {0.3f, 0.5f},
                        .radius = radius,
                        .direction = Forward,
                        .outward = {radius * 0.4f, radius * 0.8f},
                        .gravity = {0, radius * 3, 0},
                        .width = {radius * 0.3f, radius * 0.5f},
                        .height = Range{radius * 0.5f, radius * 0.8f},
                        .growth = Popping,
                        .fadeOut = 0.2f}});
}

void AddPressBurst(Node& node, float radius, Color color) {
    AddToCanvas(node, {ShockRing(color, radius), Sparks({color, Palette::White}, 16, radius)});
}

void AddVanishPuff(Node& node, float radius) {
    ParticleSettings cloud = Dust(Palette::Paper, 14, radius * 1.2f);
    // The recipe's spread of 100 is opened to all directions, since a puff on a canvas has no
    // ground below it.
    cloud.spread = 180;
    AddToCanvas(node, {ShockRing(Palette::White, radius * 1.4f), cloud, Debris(Mote::Star, Gilt, 8, radius * 1.3f)});
}

void AddCelebration(Node& node, float radius) {
    AddToCanvas(node, {Flash(Mote::Glow, Palette::Gold, radius, 0.5f), ShockRing(Palette::Gold, radius),
                       Confetti(50, radius), Debris(Mote::Star, Gilt, 8, radius * 0.8f)});
}

} // namespace Tessaro::Art
