/*
 * Blends the first and last look of a theme by a road's place in it, and writes the result into
 * the environment's sky, fog and lighting.
 */
#include "race/course/EnvironmentLightConfig.h"

#include "data/models/StageModel.h"
#include "race/course/RoadNumber.h"

namespace Tessaro {

void EnvironmentLightConfig::SetEnvironmentLight(std::string_view mapId, Environment& environment) const {
    SetEnvironmentLight(InverseLerp(1, RoadsPerTheme, RoadNumberOf(mapId).value_or(1)), environment);
}

void EnvironmentLightConfig::SetEnvironmentLight(float ratio, Environment& environment) const {
    const auto blend = [&](auto member) { return Lerp(first.*member, last.*member, ratio); };

    // Copied whole first, since this would overwrite the blended fields set below.
    environment.sky = skybox;
    environment.sky.zenith = blend(&Look::zenithColor);
    environment.sky.middle = blend(&Look::skyBoxTintColor);
    environment.sky.horizon = blend(&Look::fogColor);
    environment.sky.disc.direction = blend(&Look::discDirection);

    environment.fog = fog;
    environment.fog.color = environment.sky.horizon;

    environment.lighting.ambientSky = blend(&Look::skyColor);
    environment.lighting.ambientEquator = blend(&Look::equatorColor);
    environment.lighting.ambientGround = blend(&Look::groundColor);
    environment.lighting.sun = blend(&Look::mainLightColor);
    // Turns the light's direction of travel round to point at its source. The angles blend as
    // plain numbers, so halfway from 350 to 10 is 180.
    environment.lighting.sunDirection = FromEuler(blend(&Look::mainLightRotation)) * -Forward;
}

} // namespace Tessaro
