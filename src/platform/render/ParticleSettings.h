#pragma once

#include "platform/core/Clock.h"
#include "platform/math/Curve.h"
#include "platform/render/Scatter.h"
#include "platform/render/Sprite.h"

namespace Platform {

enum class ParticleFacing {
    Camera,
    /// To the camera, with the sprite's top pointing the way it flies.
    Flight,
    /// Lies in the plane across the emitter's `direction`: rings on the ground or on a wheel.
    Plane
};

/// What a ParticleSystem emits. Lengths are in the space of its node: metres, or canvas units on a canvas.
struct ParticleSettings {
    // How they look. An empty sprite is a plain square.
    Sprite sprite;
    /// From 0, which covers what is behind, to 1, which only adds light.
    float additive = 0;
    /// Each particle takes one.
    std::vector<Color> colors{Color{}};
    /// What it turns into over its life.
    std::optional<Color> endColor;
    ParticleFacing facing = ParticleFacing::Camera;
    /// Shows through whatever stands in front.
    bool onTop = false;
    /// They fade out from this distance to half of it, so that a camera that flies through them is not blinded.
    float cameraClearance = 0;

    // When they are born: `burst` at the start of each run of `duration` seconds, and `rate` a second during it.
    int burst = 0;
    float rate = 0;
    float duration = 1;
    bool loop = false;
    float delay = 0;
    Range lifetime = 1;

    // Where: anywhere in a box of these half sizes, moved out by `radius` on a ring around `direction`.
    Vec3 box{0};
    Range radius = 0;

    // How they move: at `speed` within `spread` degrees of `direction`, and away from the ring's axis at `outward`.
    Vec3 direction = Up;
    float spread = 0;
    Range speed = 0;
    Range outward = 0;
    Vec3 gravity{0};
    /// A rate per second.
    float drag = 0;
    /// They stay behind in the world instead of moving with the node, but start with this share of its velocity.
    std::optional<float> leftBehind;

    // Their shape over their life.
    Range width = 1;
    /// The same as the width, unless it is given.
    std::optional<Range> height;
    /// Multiplies both, over a life of 0..1.
    Curve growth = Curve::Constant(1);
    Range angle = 0;
    /// Degrees a second.
    Range spin = 0;
    /// The shares of its life in which it appears and disappears.
    float fadeIn = 0;
    float fadeOut = 0.4f;

    TimeBase timeBase = TimeBase::Game;
};

} // namespace Platform
