#pragma once

namespace Platform {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InExpo,
    OutExpo,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    InBounce,
    OutBounce
};

/// Maps 0..1 (clamped) onto 0..1, both ends exactly; Back and Elastic swing beyond on the way.
float Eased(Ease ease, float t);

} // namespace Platform
