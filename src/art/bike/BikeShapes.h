// The pieces that a bike is put together from, each where it lies on a bike at rest (see BikeGeometry.h).
#pragma once

#include "art/bike/BikeDesign.h"
#include "art/mesh/Figure.h"

namespace Tessaro::Art {

/// Around the origin, turning about x.
Figure WheelShape(const BikeDesign& design, WheelStyle style, float size, Detail detail);
/// With the saddle.
Figure FrameShape(const BikeDesign& design, Detail detail);
Figure ForkShape(const BikeDesign& design, Detail detail);
/// With the stem.
Figure HandlebarShape(const BikeDesign& design, Detail detail);
/// Around the origin, the right arm pointing up.
Figure CrankShape(const BikeDesign& design, Detail detail);
Figure ChainShape(const BikeDesign& design);

/// What an extra adds to the frame, and what to the part that steers.
struct ExtraShapes {
    Figure fixed;
    Figure steered;
};

ExtraShapes ExtraShape(const BikeDesign& design, Extra extra);

} // namespace Tessaro::Art
