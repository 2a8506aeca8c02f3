/*
 * Builds the camera settings from a JSON object, starting from the struct's defaults and
 * overwriting the fields whose keys are present.
 */
#include "race/bike/CameraConfiguration.h"

#include <nlohmann/json.hpp>

namespace Tessaro {

CameraConfiguration CameraConfiguration::FromJson(const Platform::Json& document) {
    CameraConfiguration config;
    // The field's current value is the fallback, so a missing key changes nothing, while a string
    // in place of a number throws.
    const auto read = [&](const char* name, float& field) { field = document.value(name, field); };
    read("viewTargetHeight", config.ViewTargetHeight);
    read("height", config.Height);
    read("back", config.Back);
    read("zoomInMax", config.ZoomInMax);
    read("zoomOutMax", config.ZoomOutMax);
    read("zoomSpeed", config.ZoomSpeed);
    read("orbitalSpeed", config.OrbitalSpeed);
    read("leanDamping", config.LeanDamping);
    read("leanRatio", config.LeanRatio);
    return config;
}

} // namespace Tessaro
