/*
 * Turns colours, counts and sizes into settings for one kind of particle each. Lengths, speeds and
 * gravity are multiples of the size while lifetimes do not depend on it, so a recipe keeps its
 * look and timing at any scale. Nothing is attached to a node until AddEmitters gives each entry
 * its own ParticleSystem; before that a caller can change single fields.
 */
#include "art/effects/Emitters.h"

namespace Tessaro::Art {

// The size is a radius, so the width is twice that. Only a glow adds its light; other shapes keep
// their flat colour.
ParticleSettings Flash(Mote mote, Color color, float size, float seconds) {
    return {.sprite = SpriteOf(mote),
            .additive = mote == Mote::Glow ? 0.8f : 0,
            .colors = {color},
            .onTop = true,
            .burst = 1,
            .lifetime = seconds,
            .width = size * 2,
            .growth = Popping,
            .angle = {-20, 20},
            .fadeOut = 0.2f};
}

// Ends at its full width, unlike Flash, so it needs the long fade to disappear.
ParticleSettings ShockRing(Color color, float size, float seconds) {
    return {.sprite = SpriteOf(Mote::Ring),
            .additive = 0.3f,
            .colors = {color},
            .onTop = true,
            .burst = 1,
            .lifetime = seconds,
            .width = size * 2,
            .growth = Spreading,
            .fadeOut = 0.7f};
}

// The height is about 8 times the width and lies along the flight, which makes streaks; the drag
// of 4 brakes them soon after a fast start.
ParticleSettings Sparks(Colors colors, int count, float size) {
    return {.sprite = SpriteOf(Mote::Streak),
            .additive = 0.3f,
            .colors = std::move(colors),
            .facing = ParticleFacing::Flight,
            .burst = count,
            .lifetime = {0.3f, 0.6f},
            .spread = 180,
            .speed = {size * 2.5f, size * 6},
            .gravity = {0, -size * 4, 0},
            .drag = 4,
            .width = {size * 0.03f, size * 0.06f},
            .height = Range{size * 0.25f, size * 0.5f},
            .growth = Shrinking,
            .fadeOut = 0.2f};
}

// Leaving drag aside, a piece thrown straight up turns after 0.31 to 0.6 seconds, so in a life of
// 0.55 to 0.85 its fall is mostly seen too. Popping ends at size zero, so no fade is needed.
ParticleSettings Debris(Mote mote, Colors colors, int count, float size) {
    return {.sprite = SpriteOf(mote),
            .colors = std::move(colors),
            .burst = count,
            .lifetime = {0.55f, 0.85f},
            .spread = 65,
            .speed = {size * 2.2f, size * 4.2f},
            .gravity = {0, -size * 7, 0},
            .drag = 1,
            .width = {size * 0.14f, size * 0.28f},
            .growth = Popping,
            .angle = {0, 360},
            .spin = {-400, 400},
            .fadeOut = 0};
}

// Gravity is positive, so the puffs drift up once the drag has slowed them.
ParticleSettings Dust(Color color, int count, float size) {
    return {.sprite = SpriteOf(Mote::Puff),
            .colors = {color},
            .burst = count,
            .lifetime = {0.45f, 0.8f},
            .spread = 100,
            .speed = {size * 1.5f, size * 3.5f},
            .gravity = {0, size * 1.5f, 0},
            .drag = 5,
            .width = {size * 0.4f, size * 0.75f},
            .growth = Popping,
            .angle = {-25, 25},
            .spin = {-40, 40},
            .fadeOut = 0.3f};
}

ParticleSettings Confetti(int count, float size) {
    return {.sprite = SpriteOf(Mote::Shard),
            .colors = Rainbow,
            .burst = count,
            .lifetime = {1.6f, 2.6f},
            .spread = 60,
            .speed = {size * 1.5f, size * 5},
            .gravity = {0, -size * 1.6f, 0},
            .drag = 3,
            .width = {size * 0.05f, size * 0.09f},
            .angle = {0, 360},
            .spin = {-500, 500},
            .fadeOut = 0.2f};
}

// Rate and life set how many show at once: 26 a second for about 0.7 seconds is 18 glints.
ParticleSettings Twinkles(Colors colors, float rate, Vec3 box, float glint) {
    return {.sprite = SpriteOf(Mote::Sparkle),
            .additive = 0.4f,
            .colors = std::move(colors),
            .rate = rate,
            .loop = true,
            .lifetime = {0.5f, 0.9f},
            .box = box,
            .speed = {0, glint},
            .width = {glint * 0.5f, glint},
            .growth = Popping,
            .fadeOut = 0};
}

ParticleSettings Rays(Color color, float size) {
    return {.sprite = SpriteOf(Mote::Ray),
            .additive = 1,
            .colors = {color},
            .rate = 8,
            .loop = true,
            .lifetime = {1.6f, 2.2f},
            .width = {size * 0.15f, size * 0.3f},
            .height = Range{size * 1.6f, size * 2.1f},
            .angle = {0, 360},
            .spin = 14,
            .fadeIn = 0.3f,
            .fadeOut = 0.5f};
}

// Overwrites any time base that the settings already carry.
void AddEmitters(Node& node, std::vector<ParticleSettings> emitters, TimeBase timeBase) {
    for (ParticleSettings& settings : emitters) {
        settings.timeBase = timeBase;
        node.Add<ParticleSystem>(std::move(settings));
    }
}

} // namespace Tessaro::Art
