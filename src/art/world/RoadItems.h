// What lies on the road for the rider to meet.
#pragma once

#include "art/mesh/Figure.h"
#include "foundation/MapConstants.h"

namespace Tessaro::Art {

/// Stands on the origin; riders come at it from -z.
Figure ObstacleFigure(MapConstants::OBSTACLE_TYPE type);
/// These two are centred on the origin.
Figure CoinFigure();
Figure RainbowBoxFigure();

} // namespace Tessaro::Art
