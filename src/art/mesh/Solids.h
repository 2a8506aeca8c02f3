#pragma once

#include "art/mesh/Shape.h"

namespace Tessaro::Art {

/// A flat four-cornered face; it faces along cross(b - a, c - a).
Shape Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
/// A rectangle around the origin in the xy plane, facing -z: toward a viewer who looks along +z.
Shape Quad(Vec2 size);
Shape Triangle(Vec3 a, Vec3 b, Vec3 c);
/// A filled outline in the xy plane, facing -z. It may be concave and run either way round.
Shape Polygon(std::vector<Vec2> outline);
/// An outline in the xy plane made solid, `depth` thick and centred on z = 0. `bevel` chamfers both rims.
Shape Extrude(std::vector<Vec2> outline, float depth, float bevel = 0);

/// Centred on the origin.
Shape Box(Vec3 size);
Shape BevelledBox(Vec3 size, float bevel);
Shape Sphere(float radius, int sides = 12, int rings = 8);
Shape Ellipsoid(Vec3 radii, int sides = 12, int rings = 8);
/// Lies flat around the y axis.
Shape Torus(float radius, float thickness, int sides = 16, int tubeSides = 6);
/// These two stand on the origin.
Shape Cylinder(float radius, float height, int sides = 10);
Shape Cone(float radius, float height, int sides = 10, float topRadius = 0);

/// Turns a profile of (radius, height) points, listed from the bottom up, about the y axis. The surface is smooth
/// except where the profile bends by more than `creaseDegrees`.
Shape Lathe(const std::vector<Vec2>& profile, int sides = 12, float creaseDegrees = 50);

enum class Ends { Closed, Open };

/// A smooth skin over rings of equally many points.
Shape Loft(const std::vector<std::vector<Vec3>>& rings, Ends ends = Ends::Closed);

/// A cross-section of a tube: its centre and its two radii, the first along the tube's `across` direction.
struct Section {
    Vec3 centre{0};
    Vec2 radii{0};
};

/// A tube of changing oval section.
Shape Sweep(const std::vector<Section>& sections, int sides = 8, Ends ends = Ends::Closed, Vec3 across = Right);
/// A round tube along a path.
Shape Tube(const std::vector<Vec3>& path, float radius, int sides = 6, Ends ends = Ends::Closed);

/// A curve through the points, with `steps` segments from each to the next.
std::vector<Vec3> Spline(const std::vector<Vec3>& points, int steps);
std::vector<Section> Spline(const std::vector<Section>& sections, int steps);

/// Outlines around the origin, the first corner pointing up.
std::vector<Vec2> CircleOutline(float radius, int corners);
std::vector<Vec2> StarOutline(float outerRadius, float innerRadius, int points);

} // namespace Tessaro::Art
