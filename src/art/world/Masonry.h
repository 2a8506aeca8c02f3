// The cheap parts that scenery is made of. Scenery is counted in vertices, so these leave out the faces that nobody
// sees. Fronts face -z, and everything stands on y = 0.
#pragma once

#include "art/mesh/Solids.h"

#include <string_view>

namespace Tessaro::Art {

/// Four walls and a top, centred on the y axis, a little darker at the foot.
Shape Block(Vec3 size, Color color);
/// A rectangle on a front, `layer` coats proud of it.
Shape Panel(Vec2 centre, Vec2 size, Color color, int layer = 1);
/// A rectangle lying on the ground, long along z.
Shape Patch(Vec2 size, Color color);
/// A disc lying on the ground that fades from one colour in the middle to another at the rim.
Shape Pool(Vec2 radii, Color middle, Color rim, int corners = 10);
/// An open-ended square bar.
Shape Beam(Vec3 from, Vec3 to, float thickness, Color color);
Shape Post(float height, float thickness, Color color);
/// A pitched roof whose ridge runs along z, with its two gables.
Shape GabledRoof(Vec3 size, Color roof, Color gable);
/// An open, tapering round wall between two heights.
Shape Drum(Vec2 bottom, Vec2 top, Color color, int sides = 8);
/// A zigzag of bars between two parallel chords.
Shape Truss(Vec3 from, Vec3 to, Vec3 depth, int bays, float thickness, Color color);
/// A point on a cord that hangs between two others; `share` runs from 0 to 1.
Vec3 OnCord(Vec3 from, Vec3 to, float sag, float share);
/// The cord itself, as a band that faces along z both ways.
Shape Cord(Vec3 from, Vec3 to, float sag, Color color);

/// Capitals made of flat strokes, centred on the origin. Only the letters that the signs use exist.
Shape Lettering(std::string_view word, float height, Color color, int layer = 2);
/// As Lettering, one letter below the other.
Shape StackedLettering(std::string_view word, float letterHeight, Color color, int layer = 2);
/// The same face seen from the front and, `thickness` behind it, from the back.
Shape BothFaces(Shape face, float thickness);

} // namespace Tessaro::Art
