#pragma once

#include "platform/math/Color.h"

namespace Platform {

/// A surface's colour is multiplied by the ambient light plus none, half or all of the sun. Shadows therefore take
/// the ambient colours; sun and ambient together should come to about white.
struct Lighting {
    /// From the scene toward the sun.
    Vec3 sunDirection{-0.45f, 0.75f, -0.5f};
    Color sun{0.36f, 0.32f, 0.22f};
    /// The ambient light on surfaces that face up, sideways and down.
    Color ambientSky{0.68f, 0.72f, 0.84f};
    Color ambientEquator{0.66f, 0.68f, 0.80f};
    Color ambientGround{0.54f, 0.54f, 0.66f};
    /// Added along the edges of materials that have a rim.
    Color rim{0.22f, 0.24f, 0.26f};
};

/// Grows between two distances in front of the camera, in metres: slowly at first, then fast.
struct Fog {
    bool enabled = false;
    Color color = Color::Hex(0xD8F0FF);
    float start = 35;
    float end = 100;
};

/// The sun or the moon as it is seen in the sky. It need not stand where the light comes from.
struct SkyDisc {
    Vec3 direction{0.25f, 0.4f, 1};
    /// In degrees; 0 for none.
    float radius = 3.5f;
    Color color = Color::Hex(0xFFF8DC);
    /// The glow around it; alpha is its strength.
    Color halo = Color::Hex(0xFFF8DC, 0.35f);
    bool crescent = false;

    bool operator==(const SkyDisc&) const = default;
};

/// Silhouettes all around the horizon, in two rows that fade into it at their feet.
struct Skyline {
    enum class Shape { None, City, Harbour, Towers };

    Shape shape = Shape::None;
    Color color = Color::Hex(0x9CC4E8);
    /// Of the tallest, in degrees above the horizon.
    float height = 8;
    /// Lit windows; alpha 0 for none.
    Color windows{1, 1, 1, 0};

    bool operator==(const Skyline&) const = default;
};

/// What lies behind everything. It is turned into a mesh whenever it changes, so set it once and not every frame.
struct Sky {
    Color zenith = Color::Hex(0x2F9BFF);
    /// About 15 degrees up.
    Color middle = Color::Hex(0x8CCBFF);
    /// At the horizon and below it. Make it the fog's colour.
    Color horizon = Color::Hex(0xD8F0FF);
    SkyDisc disc;
    int clouds = 0;
    Color cloudColor;
    int stars = 0;
    Skyline skyline;

    bool operator==(const Sky&) const = default;
};

/// The light and the air of a scene.
struct Environment {
    Lighting lighting;
    Fog fog;
    Sky sky;
};

} // namespace Platform
