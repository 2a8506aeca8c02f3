/*
 * Builds the table of wheel effects, one entry per enhance level. MakeTable walks the tiers in
 * order, and each tier yields LevelsPerTier entries by adding layers to a growing list. The
 * functions above it turn a tier and its rank into particle settings, and Layer wraps those in a
 * named template. An entry's index is rank * 3 plus the layers added so far, so the order of the
 * tiers fixes which level gets which colour.
 */
#include "art/effects/WheelEffects.h"

#include "art/bike/BikeGeometry.h"
#include "art/effects/Emitters.h"

namespace Tessaro::Art {
namespace {

using BikeGeometry::WheelRadius;

// The first level of a tier has no addition, which is why MakeTable holds one fewer.
constexpr int LevelsPerTier = 3;
/// The side of a ring or an arc whose line lies on the tyre.
constexpr float TyreSquare = WheelRadius * 2 / 0.86f;

struct Tier {
    std::string name;
    Colors colors;
    /// What the tyre throws off.
    Mote spray;
};

// Right is the axle's direction, so the layers that face as a plane lie flat against the wheel.
ParticleSettings OnWheel(Mote mote, const Tier& tier, float rate, Range lifetime) {
    return {.sprite = SpriteOf(mote),
            .additive = 0.35f,
            .colors = tier.colors,
            .rate = rate,
            .loop = true,
            .lifetime = lifetime,
            .direction = Right};
}

/// Comets that chase each other around the tyre.
ParticleSettings Comets(const Tier& tier, int rank) {
    // With a life of 0.7 s, about three comets are alive at rank 0 and six at rank 4.
    ParticleSettings comets = OnWheel(Mote::Arc, tier, 4.5f + static_cast<float>(rank), 0.7f);
    comets.facing = ParticleFacing::Plane;
    comets.box = {0.04f, 0, 0};
    comets.width = {TyreSquare * 1.06f, TyreSquare * 1.18f};
    comets.angle = {0, 360};
    comets.spin = {480, 640};
    comets.fadeIn = 0.25f;
    return comets;
}

ParticleSettings Spray(const Tier& tier, int rank) {
    ParticleSettings spray = OnWheel(tier.spray, tier, 20 + 6 * static_cast<float>(rank), {0.35f, 0.6f});
    spray.box = {0.05f, 0, 0};
    spray.radius = WheelRadius * 1.1f;
    spray.outward = {0.05f, 0.35f};
    spray.gravity = {0, 1, -1.2f};
    // From 0.06 at rank 0 to 0.18 at rank 4.
    const float size = 0.06f + 0.03f * static_cast<float>(rank);
    spray.width = {size * 0.6f, size};
    spray.growth = Popping;
    spray.angle = {-25, 25};
    spray.fadeOut = 0;
    return spray;
}

ParticleSettings Pulse(const Tier& tier) {
    ParticleSettings pulse = OnWheel(Mote::Ring, tier, 2.2f, 0.9f);
    pulse.facing = ParticleFacing::Plane;
    pulse.width = TyreSquare;
    // Starts just inside the tyre and swells to 1.35 times its size while it fades.
    pulse.growth = {{0, 0.95f}, {1, 1.35f}};
    pulse.additive = 0.8f;
    pulse.fadeIn = 0.2f;
    pulse.fadeOut = 0.7f;
    return pulse;
}

ParticleSettings HubStar(const Tier& tier) {
    ParticleSettings star = OnWheel(Mote::Sparkle, tier, 3, 0.7f);
    star.width = {0.3f, 0.42f};
    star.growth = Popping;
    star.spin = 90;
    return star;
}

WheelEffect Layer(const Tier& tier, const char* name, ParticleSettings settings,
                  WheelEffectType type = WheelEffectType::SPREAD) {
    // The lambda owns its settings, because the template outlives the tiers and settings local to
    // MakeTable. The name joins tier and layer, as in E_FrostSpray.
    return {type, Template("E_" + tier.name + name,
                           [settings = std::move(settings)](Node& root) { root.Add<ParticleSystem>(settings); })};
}

std::vector<WheelEffectGroup> MakeTable() {
    const std::vector<Tier> tiers{{"Breeze", {Palette::Health, Color::Hex(0xB8FFD0)}, Mote::Dot},
                                  {"Frost", {Palette::Cool, Color::Hex(0x9BEBFF)}, Mote::Shard},
                                  {"Storm", {Palette::Violet, Color::Hex(0xE3CCFF)}, Mote::Bolt},
                                  {"Blaze", {Palette::Orange, Palette::Gold, Palette::Hot}, Mote::Flame},
                                  {"Prism", Rainbow, Mote::Sparkle}};
    std::vector<WheelEffectGroup> table;
    for (int rank = 0; const Tier& tier : tiers) {
        std::vector<WheelEffect> effects{Layer(tier, "Comets", Comets(tier, rank))};
        if (rank > 0) effects.push_back(Layer(tier, "Hub", HubStar(tier), WheelEffectType::POINT));
        const std::array<WheelEffect, LevelsPerTier - 1> additions{Layer(tier, "Spray", Spray(tier, rank)),
                                                                   Layer(tier, "Pulse", Pulse(tier))};

        // Stores copies, so layers added later leave this entry as it is. Level 5, at index 4, is
        // Frost with Comets, Hub and Spray.
        table.push_back({effects, effects});
        for (const WheelEffect& addition : additions) {
            effects.push_back(addition);
            table.push_back({effects, effects});
        }
        ++rank;
    }
    return table;
}

} // namespace

const std::vector<WheelEffectGroup>& WheelEffectTable() {
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    static const std::vector<WheelEffectGroup> table = MakeTable();
    return table;
}

} // namespace Tessaro::Art
