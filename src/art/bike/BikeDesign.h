#pragma once

#include "art/Palette.h"
#include "platform/core/Json.h"
#include "race/bike/BikeHandleType.h"

#include <vector>

namespace Tessaro::Art {

enum class FrameStyle { Diamond, StepThrough, Cruiser, Aero, Trail, Beam, Shell };
enum class WheelStyle { Spoked, Deep, ThreeBlades, FiveBlades, Disc, Star, Turbine, Halo };
enum class Livery { Plain, Bands, Split, Fade, Tiger };
enum class Extra {
    Basket,
    Crate,
    Mudguards,
    Lamp,
    Bottle,
    Pennant,
    NumberPlate,
    Fairing,
    Fins,
    Wings,
    Thrusters,
    Spikes
};

/// All that tells one bike from another.
struct BikeDesign {
    BikeHandleType handlebar = BikeHandleType::DROP;
    FrameStyle frame = FrameStyle::Diamond;
    Livery livery = Livery::Plain;
    WheelStyle frontWheel = WheelStyle::Spoked;
    WheelStyle rearWheel = WheelStyle::Spoked;
    /// Against a full-size wheel; at most 1.
    float frontWheelSize = 1;
    float rearWheelSize = 1;
    /// Radii in metres.
    float tube = 0.021f;
    float tyre = 0.022f;
    Platform::Color paint = Palette::Hot;
    Platform::Color accent = Palette::Paper;
    Platform::Color rim = Palette::Steel;
    /// Saddle and grips.
    Platform::Color leather = Palette::Panel;
    /// How much the accent colour shines by itself, 0..1.
    float glow = 0;
    std::vector<Extra> extras;
};

/// Reads a bike's entry in the bikes bundle; absent figures keep their defaults. Throws on an unknown name.
BikeDesign ReadBikeDesign(const Platform::Json& values);

} // namespace Tessaro::Art
