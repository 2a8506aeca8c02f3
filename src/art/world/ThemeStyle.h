#pragma once

#include "platform/core/Json.h"
#include "race/course/EnvironmentLightConfig.h"

#include <vector>

namespace Tessaro::Art {

/// The colours and the light of a theme, from content/world/themes.json.
struct ThemeStyle {
    /// The ground lies a little below the road, and in the harbour it is the sea.
    static constexpr float GroundHeight = -0.4f;

    static ThemeStyle FromJson(const Json& values);

    Color road;
    Color line;
    Color arrow;
    Color pavement;
    Color ground;
    Color water;
    Color glass;
    /// See-through; laid on the road under trees and bridges. A theme without it has pools of light there instead.
    Color shadow;
    /// Two stripes.
    std::vector<Color> kerb;
    /// The barrier's panels take turns; its rail has a left and a right colour.
    std::vector<Color> barrier;
    std::vector<Color> rail;
    // What buildings and props choose from.
    std::vector<Color> walls;
    std::vector<Color> roofs;
    std::vector<Color> accents;
    std::vector<Color> foliage;
    std::vector<Color> lights;
    // How much these shine by themselves, 0..1.
    float markGlow = 0;
    float railGlow = 0;
    float glassGlow = 0;

    EnvironmentLightConfig light;
};

} // namespace Tessaro::Art
