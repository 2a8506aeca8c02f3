// The words that effects are written in. Each recipe gives settings for one kind of particle, reaching about `size`
// units from the emitter, which an effect may adjust before it adds them to its node.
#pragma once

#include "art/Palette.h"
#include "art/effects/Motes.h"
#include "platform/render/ParticleSystem.h"

namespace Tessaro::Art {

using Colors = std::vector<Color>;

inline const Colors Fire{Palette::Gold, Palette::Orange, Color::Hex(0xFFF2B0)};
inline const Colors Ice{Palette::Cool, Palette::White, Color::Hex(0x9BEBFF)};
inline const Colors Gilt{Palette::Gold, Palette::Paper, Color::Hex(0xFFE27A)};
inline const Colors Rainbow{Palette::Hot,    Palette::Orange, Palette::Gold,
                            Palette::Health, Palette::Cool,   Palette::Violet};

/// Sizes over a life.
inline const Curve Shrinking{{0, 1}, {0.5f, 0.8f}, {1, 0}};
inline const Curve Popping{{{0, 0.2f}, {0.2f, 1}, {0.7f, 0.85f}, {1, 0}}, Curve::Shape::Smooth};
inline const Curve Spreading{{0, 0.1f}, {0.2f, 0.6f}, {0.5f, 0.88f}, {1, 1}};

// Once, in all directions.

/// One big shape that pops and is gone.
ParticleSettings Flash(Mote mote, Color color, float size, float seconds = 0.25f);
ParticleSettings ShockRing(Color color, float size, float seconds = 0.4f);
ParticleSettings Sparks(Colors colors, int count, float size);
/// Tumbling pieces that fly up and fall.
ParticleSettings Debris(Mote mote, Colors colors, int count, float size);
ParticleSettings Dust(Color color, int count, float size);
/// Flutters down slowly.
ParticleSettings Confetti(int count, float size);

// For as long as they are active.

/// Glints that come and go in a box of these half sizes.
ParticleSettings Twinkles(Colors colors, float rate, Vec3 box, float glint);
/// Beams that turn slowly around the emitter.
ParticleSettings Rays(Color color, float size);

/// Adds the systems to one node, the first of them drawn first.
void AddEmitters(Node& node, std::vector<ParticleSettings> emitters, TimeBase timeBase = TimeBase::Game);

} // namespace Tessaro::Art
