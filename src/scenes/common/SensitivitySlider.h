#pragma once

#include "art/ui/Kit.h"

namespace Tessaro::Scenes {

/// The slider of the steering sensitivity, in the settings and on the pause panel.
inline Art::Kit::View SensitivitySlider() {
    constexpr float Least = 0.2f;
    constexpr float Most = 2;
    return Art::Kit::SliderBar(Least, Most).Named("Sensitivity");
}

} // namespace Tessaro::Scenes
