/*
 * Builds a theme's style from one JSON object. FromJson reads the plain colours and glows itself
 * and leaves the two looks and the sky to helpers, each of which wraps its own nested object in a
 * DesignReader that fills fields by key. Angles in the sky are turned into a light rotation and a
 * disc direction here, so users of the style do not see the design's own notation.
 */
#include "art/world/ThemeStyle.h"

#include "art/DesignReader.h"

namespace Tessaro::Art {

namespace {

/// From `[degrees to the right of the starting direction, degrees above the horizon]`.
Vec2 PlaceInSky(const Json& values) {
    return {values.at(0).get<float>(), values.at(1).get<float>()};
}

EnvironmentLightConfig::Look ReadLook(const Json& values) {
    EnvironmentLightConfig::Look look;
    const DesignReader read(values);
    read("ambientSky", look.skyColor);
    read("ambientEquator", look.equatorColor);
    read("ambientGround", look.groundColor);
    read("horizon", look.fogColor);
    read("sky", look.skyBoxTintColor);
    read("zenith", look.zenithColor);
    read("sunlight", look.mainLightColor);

    const Vec2 source = PlaceInSky(values.at("lightFrom"));
    // Light travels away from its source, hence the half turn: a source at [30, 40] gives the
    // rotation (40, 210, 0), which points down and back.
    look.mainLightRotation = {source.y, source.x + 180, 0};
    const Vec2 disc = PlaceInSky(values.at("discAt"));
    // This points toward the disc, not away from it, so the elevation is negated to tip Forward
    // upward: [0, 30] gives about (0, 0.5, 0.87). The disc has its own key and may stand elsewhere
    // than the light's source.
    look.discDirection = FromEuler({-disc.y, disc.x, 0}) * Forward;
    return look;
}

Sky ReadSky(const Json& values) {
    Sky sky;
    const DesignReader read(values);
    read("disc", sky.disc.color);
    read("discRadius", sky.disc.radius);
    read("halo", sky.disc.halo);
    // Sets the alpha of the colour read just before. Keep this order, since reading a colour may
    // write its alpha as well.
    read("haloStrength", sky.disc.halo.a);
    read("cloud", sky.cloudColor);
    read("skyline", sky.skyline.shape);
    read("skylineColor", sky.skyline.color);
    read("skylineHeight", sky.skyline.height);
    read("skylineWindows", sky.skyline.windows);
    // These three keys may be left out, which means a full disc, no clouds and no stars.
    sky.disc.crescent = values.value("crescent", false);
    sky.clouds = values.value("clouds", 0);
    sky.stars = values.value("stars", 0);
    return sky;
}

} // namespace

ThemeStyle ThemeStyle::FromJson(const Json& values) {
    ThemeStyle style;
    const DesignReader read(values);
    read("road", style.road);
    read("line", style.line);
    read("arrow", style.arrow);
    read("pavement", style.pavement);
    read("ground", style.ground);
    read("water", style.water);
    read("glass", style.glass);
    read("shadow", style.shadow);
    // The strength is the shadow's alpha, so it follows the colour as it does for the halo.
    read("shadowStrength", style.shadow.a);
    read("kerb", style.kerb);
    read("barrier", style.barrier);
    read("rail", style.rail);
    read("walls", style.walls);
    read("roofs", style.roofs);
    read("accents", style.accents);
    read("foliage", style.foliage);
    read("lights", style.lights);
    read("markGlow", style.markGlow);
    read("railGlow", style.railGlow);
    read("glassGlow", style.glassGlow);

    style.light.first = ReadLook(values.at("firstRoad"));
    style.light.last = ReadLook(values.at("lastRoad"));
    style.light.skybox = ReadSky(values.at("sky"));
    style.light.fog.enabled = true;
    read("fogStart", style.light.fog.start);
    read("fogEnd", style.light.fog.end);
    return style;
}

} // namespace Tessaro::Art
