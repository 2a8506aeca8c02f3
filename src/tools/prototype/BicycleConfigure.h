#pragma once

#include "foundation/Prelude.h"

namespace Tessaro::Constants::ObjectName {

/// The node on which the prototype looks for its tuning.
inline constexpr const char* BicycleConfigure = "BicycleConfigure";

} // namespace Tessaro::Constants::ObjectName

namespace Tessaro::Bike {

struct BicycleInfo {
    /// Degrees: the most that the body turns in a frame, that the handlebar turns, and that the body leans.
    int HorizontalLimit = 0;
    int HorizontalFrontLimit = 0;
    int VerticalLimit = 0;
    /// Without the booster.
    float MaxSpeed = 0;
};

/// The prototype's tuning.
struct BicycleConfigure : Component {
    Bike::BicycleInfo BicycleInfo;
    /// The gain of the steering.
    float HoizontalUnit = 0;
    /// The body's velocity is the speed times this times the frame's duration.
    float SpeedFactor = 0;
    /// 0 lets the facing pull the travel direction with all its weight, 1 not at all.
    float DriftRatio = 0;
    /// Speed gained in a second.
    float AscSpeedFactor = 16;
    /// Their product is the share of its speed that a full drift loses in a millisecond.
    float DriftDescSpeedFactor = 0.001f;
    float DriftDescSpeedFactor2 = 0.002f;
    /// How much a gap between facing and travel direction weakens the pull, and the bounds of that share.
    float DriftAngleFactor = 16;
    float DriftAngleMin = 0;
    float DriftAngleMax = 0.6f;
};

} // namespace Tessaro::Bike
