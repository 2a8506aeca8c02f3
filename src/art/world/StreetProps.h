// Buildings and props that more than one theme uses.
#pragma once

#include "art/world/Street.h"

namespace Tessaro::Art {

inline constexpr float StoreyHeight = 3;
inline constexpr float ShopHeight = 3.8f;

/// Calls `window` with the centre of each window of a wall, `storeys` rows from `base` up, about `pitch` apart.
Shape WindowGrid(float wallWidth, float base, int storeys, float pitch, const std::function<Shape(Vec2)>& window);
/// A striped canopy over a shop front.
Shape Awning(float width, Color color);
/// A narrow house with a shop, an awning, a hanging sign and one of three roofs.
Shape Townhouse(Lot& lot, int storeys);

/// A faceted ball of leaves that is lighter on top.
Shape Foliage(Vec3 radii, Color color);
Shape RoundTree(Dice& dice, Color leaves);
Shape Parasol(Color color);
Shape Sailboat(Dice& dice, const ThemeStyle& style);
/// A few spectators around the origin, facing -z.
Shape Spectators(Dice& dice, const ThemeStyle& style, int count);

/// Trees along the pavement; those on the left shade the road.
void AddStreetTrees(Street& street, Side side, float spacing);
/// Glints on water between two distances from the centre line.
void AddRipples(Street& street, Side side, float from, float to, float height);

} // namespace Tessaro::Art
