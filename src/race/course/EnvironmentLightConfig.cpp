#include "race/course/EnvironmentLightConfig.h"

#include <charconv>

namespace Tessaro {

namespace {

constexpr int RoadsPerTheme = 15;
constexpr std::size_t NumberDigits = 2;

float RatioOf(std::string_view mapId) {
    int number = 1;
    if (mapId.size() > NumberDigits) std::from_chars(mapId.end() - NumberDigits, mapId.end(), number);
    return InverseLerp(1, RoadsPerTheme, number);
}

} // namespace

void EnvironmentLightConfig::SetEnvironmentLight(std::string_view mapId, Environment& environment) const {
    SetEnvironmentLight(RatioOf(mapId), environment);
}

void EnvironmentLightConfig::SetEnvironmentLight(float ratio, Environment& environment) const {
    const auto blend = [&](auto member) { return Lerp(first.*member, last.*member, ratio); };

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
    environment.lighting.sunDirection = FromEuler(blend(&Look::mainLightRotation)) * -Forward;
}

} // namespace Tessaro
