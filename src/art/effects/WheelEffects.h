#pragma once

#include "race/bike/BikeBasicEffectController.h"

namespace Tessaro::Art {

/// The effects of enhance levels 1 to 15. Every three levels bring a new colour, and within a colour each level adds
/// a layer. They are built around an axle along x.
const std::vector<WheelEffectGroup>& WheelEffectTable();

} // namespace Tessaro::Art
