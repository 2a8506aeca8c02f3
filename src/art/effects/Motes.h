#pragma once

#include "platform/render/Sprite.h"

namespace Tessaro::Art {

using namespace Platform;

/// The shapes that particles take. All are white, to be tinted; the last row has an ink border.
enum class Mote {
    Glow,
    Dot,
    Ring,
    Sparkle,
    Streak,
    Flame,
    Arc,
    Ray,
    Puff,
    Bolt,
    Shard,
    Chevron,
    Star,
    Plus,
    Bang,
    Chip
};

/// They share one texture, which is painted when it is first drawn.
Sprite SpriteOf(Mote mote);

} // namespace Tessaro::Art
