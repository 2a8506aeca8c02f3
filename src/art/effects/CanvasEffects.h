// Particles for the interface. Each goes on a node of a canvas, around its pivot, and plays in real time from each
// activation or PlayParticles. Sizes are canvas units.
#pragma once

#include "platform/math/Color.h"

namespace Platform {
class Node;
}

namespace Tessaro::Art {

using namespace Platform;

// For as long as they are active.

/// Turning beams, a halo and glints; it belongs behind the card, or behind any prize.
void AddCardGlow(Node& node, Vec2 cardSize, Color color);
/// Glints all over an area, for a button that wants to be noticed.
void AddGlints(Node& node, Vec2 area);
/// Flames around a round gauge that is full.
void AddGaugeFlames(Node& node, float radius, Color color);

// Once.

/// A ring and sparks: a button is pressed.
void AddPressBurst(Node& node, float radius, Color color);
/// A puff of smoke and stars: something vanishes, such as the drone or a bike that is taken apart.
void AddVanishPuff(Node& node, float radius);
/// Stars and confetti: something is won or unlocked.
void AddCelebration(Node& node, float radius);

} // namespace Tessaro::Art
