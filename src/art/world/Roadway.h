#pragma once

#include "art/world/Street.h"

namespace Tessaro::Art {

/// The two surfaces that every theme shares. They are near white; the theme's material tints them.
Shape DrivewayShape(RoadShape road);
Shape WalkwayShape(RoadShape road);

/// Lane marks, striped kerbs, the barriers that stand where the walls are, and a curve's chevron boards.
void AddRoadFurniture(Street& street);
void AddCrossing(Street& street, float along);
/// The shadow of something that spans the road.
void AddShadowAcross(Street& street, float along, float depth);

} // namespace Tessaro::Art
