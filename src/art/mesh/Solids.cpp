/*
 * Builds the basic solids and the curves and outlines that feed them. Flat faces come from Fan, or
 * from Polygon where the outline may be concave, and Extrude joins two polygons with Walls. Turned
 * solids go through Lathe and tubes through Sweep into Loft; both lay down rings of vertices and
 * let Stitch join neighbours. Stitch has a fixed winding, so Lathe depends on the order of its
 * profile, while Loft tests its rings and turns the finished skin over if needed.
 */
#include "art/mesh/Solids.h"

#include <numeric>

namespace Tessaro::Art {

namespace {

using Ring = std::vector<Vec3>;

/// How much wider than the tube a mitred corner may get.
constexpr float LongestMitre = 2;

// Corner 0 lies at (1, 0) and the rest follow counter-clockwise: corner 1 of 4 is at (0, 1).
Vec2 OnCircle(int corner, int corners) {
    const float angle = 2 * Pi * static_cast<float>(corner) / static_cast<float>(corners);
    return {std::cos(angle), std::sin(angle)};
}

// Positive where `b` points to the left of `a`, negative where it points to the right.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

void MakeCounterClockwise(std::vector<Vec2>& outline) {
    // The sum is twice the enclosed area, negative for a clockwise outline. The square (0,0),
    // (0,1), (1,1), (1,0) gives -2 and is reversed.
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    }
    if (area < 0) {
        std::ranges::reverse(outline);
    }
}

/// A flat convex face.
Shape Fan(const Ring& corners) {
    // Summing over the whole fan gives a usable normal even where two corners coincide and one
    // triangle has no area.
    Vec3 area{0};
    Shape face;
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        area += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
        face.indices.insert(face.indices.end(), {0, i - 1, i});
    }
    // Collapsed faces vanish here, and callers count on it: Extrude without a straight middle,
    // BevelledBox without a bevel and Loft with a pointed end all pass some. It also keeps the
    // normalize below from dividing by zero.
    if (glm::length(area) == 0) {
        return {};
    }
    for (const Vec3 corner : corners) {
        face.vertices.push_back({.position = corner, .normal = glm::normalize(area)});
    }
    return face;
}

/// Joins two rings of `count` vertices that start at the given indices, leaving out triangles without area.
void Stitch(Shape& shape, std::uint32_t lower, std::uint32_t upper, std::uint32_t count) {
    // Compares exactly, so the points of a ring that closes to a tip must be equal to the last
    // bit. Such a ring then gets one triangle a side instead of two.
    const auto apart = [&](std::uint32_t a, std::uint32_t b) {
        return shape.vertices[a].position != shape.vertices[b].position;
    };
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t next = (i + 1) % count;
        if (apart(lower + i, lower + next)) {
            shape.indices.insert(shape.indices.end(), {lower + i, lower + next, upper + next});
        }
        if (apart(upper + i, upper + next)) {
            shape.indices.insert(shape.indices.end(), {lower + i, upper + next, upper + i});
        }
    }
}

Vec3 CentreOf(const Ring& ring) {
    return std::accumulate(ring.begin(), ring.end(), Vec3(0)) / static_cast<float>(ring.size());
}

/// Whether the rings turn the way that makes stitched faces look outward.
bool TurnsOutward(const std::vector<Ring>& rings) {
    // Not a true volume; only the sign counts. Each ring's area vector is measured against the
    // step to the neighbouring ring, and is positive where the ring turns counter-clockwise about
    // that step. Taking both rings of a pair lets a pointed end, which has no area, be decided by
    // its neighbour.
    float volume = 0;
    for (std::size_t r = 1; r < rings.size(); ++r) {
        const Vec3 advance = CentreOf(rings[r]) - CentreOf(rings[r - 1]);
        for (const Ring* ring : {&rings[r - 1], &rings[r]}) {
            for (std::size_t i = 2; i < ring->size(); ++i) {
                volume += glm::dot(advance, glm::cross((*ring)[i - 1] - ring->front(), (*ring)[i] - ring->front()));
            }
        }
    }
    return volume >= 0;
}

bool IsEar(const std::vector<Vec2>& outline, const std::vector<std::uint32_t>& left, std::size_t at) {
    const Vec2 a = outline[left[(at + left.size() - 1) % left.size()]];
    const Vec2 b = outline[left[at]];
    const Vec2 c = outline[left[(at + 1) % left.size()]];
    // An ear is a corner that bends left and whose triangle holds no other remaining corner, not
    // even on its edges. Corners are compared by place rather than index, so a repeated point does
    // not block its own twin.
    return Cross(b - a, c - b) > 0 && std::ranges::none_of(left, [&](std::uint32_t index) {
               const Vec2 p = outline[index];
               return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                      Cross(a - c, p - c) >= 0;
           });
}

/// A counter-clockwise outline with every edge moved inward.
std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance) {
    std::vector<Vec2> inset;
    const std::size_t count = outline.size();
    for (std::size_t i = 0; i < count; ++i) {
        // `in` and the edge after it are averaged into `along`, whose left side is the inside of a
        // counter-clockwise outline.
        const Vec2 in = Normalized(outline[i] - outline[(i + count - 1) % count]);
        const Vec2 along = Normalized(in + Normalized(outline[(i + 1) % count] - outline[i]));
        // A corner has to move farther than its edges do. At a right angle the dot product is
        // 0.707, so it moves 1.41 times `distance`. The limit takes hold where the outline turns
        // by more than 120 degrees, which would otherwise throw the corner far off.
        const float mitre = 1 / std::max(glm::dot(in, along), 1 / LongestMitre);
        inset.push_back(outline[i] + Vec2(-along.y, along.x) * distance * mitre);
    }
    return inset;
}

Shape Walls(const std::vector<Vec2>& near, float nearZ, const std::vector<Vec2>& far, float farZ) {
    Shape walls;
    for (std::size_t i = 0; i < near.size(); ++i) {
        const std::size_t next = (i + 1) % near.size();
        // Faces outward when the outlines run counter-clockwise and `nearZ` is less than `farZ`.
        // Each quad has its own vertices, so the edges between walls stay sharp. Both outlines
        // need the same number of corners.
        walls += Quad({near[i], nearZ}, {near[next], nearZ}, {far[next], farZ}, {far[i], farZ});
    }
    return walls;
}

template <typename Point>
std::vector<Point> CatmullRom(const std::vector<Point>& points, int steps) {
    std::vector<Point> curve;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Point from = points[i];
        const Point to = points[i + 1];
        // The slope at a point is half the step between its two neighbours; the first and last
        // points have only one neighbour and use the plain step.
        const Point leaving = i > 0 ? (to - points[i - 1]) * 0.5f : to - from;
        const Point arriving = i + 2 < points.size() ? (points[i + 2] - from) * 0.5f : to - from;
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            const float rest = 1 - t;
            curve.push_back(from + (to - from) * (t * t * (3 - 2 * t)) + (leaving * rest - arriving * t) * (t * rest));
        }
    }
    // Each span yields its start but not its end, so the last point is added here. Four points at
    // 5 steps give 3 * 5 + 1 = 16. `points` must not be empty.
    curve.push_back(points.back());
    return curve;
}

} // namespace

Shape Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    return Fan({a, b, c, d});
}

Shape Quad(Vec2 size) {
    const Vec2 half = size / 2.0f;
    return Quad({-half.x, -half.y, 0}, {-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0});
}

Shape Triangle(Vec3 a, Vec3 b, Vec3 c) {
    return Fan({a, b, c});
}

Shape Polygon(std::vector<Vec2> outline) {
    MakeCounterClockwise(outline);
    Shape face;
    for (const Vec2 corner : outline) {
        face.vertices.push_back({.position = {corner, 0}, .normal = -Forward});
    }
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    // Each pass cuts off one corner, so n corners give n - 2 triangles. If no ear is found, the
    // search stops at the last corner and cuts that, so the loop ends even for an outline that
    // crosses itself.
    while (left.size() >= 3) {
        std::size_t at = 0;
        while (at + 1 < left.size() && !IsEar(outline, left, at)) {
            ++at;
        }
        // Next, current, previous: clockwise in the xy plane, which makes the triangle face -z
        // like its normals.
        face.indices.insert(face.indices.end(),
                            {left[(at + 1) % left.size()], left[at], left[(at + left.size() - 1) % left.size()]});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return face;
}

Shape Extrude(std::vector<Vec2> outline, float depth, float bevel) {
    MakeCounterClockwise(outline);
    const float half = depth / 2;
    // With a depth of 2 and a bevel of 0.25, the smaller face lies at z = -1, the full outline is
    // reached at -0.75, and straight walls run from there to 0.75. A bevel of more than half the
    // depth would turn those walls inward.
    const std::vector<Vec2> face = Inset(outline, bevel);
    Shape front = Polygon(face).Move({0, 0, -half});
    if (bevel > 0) {
        front += Walls(face, -half, outline, bevel - half);
    }
    // Scaling z by -1 also reverses the winding, so the copy faces +z.
    return front + Shape(front).Scale({1, 1, -1}) + Walls(outline, bevel - half, outline, half - bevel);
}

Shape Box(Vec3 size) {
    const Vec2 half = Vec2(size) / 2.0f;
    return Extrude({-half, {half.x, -half.y}, half, {-half.x, half.y}}, size.z);
}

Shape BevelledBox(Vec3 size, float bevel) {
    const Vec3 outer = size / 2.0f;
    const Vec3 inner = outer - bevel;
    // The corner of the face that looks along `axis`, in the octant `signs`.
    const auto corner = [&](int axis, Vec3 signs) {
        // For a cube of size 2 with a bevel of 0.25, axis 0 and all signs positive give (1, 0.75,
        // 0.75). Every face is built from such points.
        Vec3 point = inner;
        point[axis] = outer[axis];
        return point * signs;
    };
    Shape box;
    const auto add = [&](Ring corners) {
        // The box is convex and surrounds the origin, so a face whose normal points back toward
        // the origin has its corners in the wrong order.
        if (glm::dot(glm::cross(corners[1] - corners[0], corners[2] - corners[0]), corners[0]) < 0) {
            std::ranges::reverse(corners);
        }
        box += Fan(corners);
    };
    for (int octant = 0; octant < 8; ++octant) {
        const Vec3 signs{octant & 1 ? -1 : 1, octant & 2 ? -1 : 1, octant & 4 ? -1 : 1};
        const auto flipped = [](Vec3 vector, int axis) {
            vector[axis] = -vector[axis];
            return vector;
        };
        add({corner(0, signs), corner(1, signs), corner(2, signs)});
        for (int axis = 0; axis < 3; ++axis) {
            const int u = (axis + 1) % 3;
            const int v = (axis + 2) % 3;
            // The octants on either side share this edge strip, so only the positive one adds it:
            // 4 strips an axis, 12 in all.
            if (signs[axis] > 0) {
                const Vec3 opposite = flipped(signs, axis);
                add({corner(u, signs), corner(v, signs), corner(v, opposite), corner(u, opposite)});
            }
            // Four octants share each main face; the one positive in both other directions adds
            // it, which makes 6.
            if (signs[u] > 0 && signs[v] > 0) {
                add({corner(axis, signs), corner(axis, flipped(signs, u)), corner(axis, flipped(flipped(signs, u), v)),
                     corner(axis, flipped(signs, v))});
            }
        }
    }
    return box;
}

Shape Sphere(float radius, int sides, int rings) {
    // The poles are written out rather than computed, because the sine of Pi is not exactly zero
    // in floating point and Stitch needs a tip of exactly equal points.
    std::vector<Vec2> profile{{0, -radius}};
    for (int ring = 1; ring < rings; ++ring) {
        const Vec2 point = OnCircle(ring, 2 * rings) * radius;
        profile.emplace_back(point.y, -point.x);
    }
    profile.emplace_back(0, radius);
    Shape sphere = Lathe(profile, sides, 180);
    for (Vertex& vertex : sphere.vertices) {
        // The exact normal of a sphere, in place of Lathe's average of neighbouring segments.
        vertex.normal = Normalized(vertex.position);
    }
    return sphere;
}

Shape Ellipsoid(Vec3 radii, int sides, int rings) {
    return Sphere(1, sides, rings).Scale(radii);
}

Shape Torus(float radius, float thickness, int sides, int tubeSides) {
    std::vector<Vec2> profile;
    for (int i = 0; i <= tubeSides; ++i) {
        // The modulo makes the last point exactly equal to the first, closing the tube. The seam
        // still has two rings of vertices, and Smooth gives them matching normals.
        profile.push_back(Vec2(radius, 0) + OnCircle(i % tubeSides, tubeSides) * thickness);
    }
    return Lathe(profile, sides, 180).Smooth();
}

Shape Cylinder(float radius, float height, int sides) {
    return Cone(radius, height, sides, radius);
}

Shape Cone(float radius, float height, int sides, float topRadius) {
    std::vector<Vec2> profile{{0, 0}, {radius, 0}, {topRadius, height}};
    // A pointed top is already closed; a blunt one needs a further point on the axis to form its
    // lid.
    if (topRadius > 0) {
        profile.emplace_back(0, height);
    }
    // At 0 degrees every bend counts as a crease, which keeps the rims of base and lid sharp.
    return Lathe(profile, sides, 0);
}

Shape Lathe(const std::vector<Vec2>& profile, int sides, float creaseDegrees) {
    Shape shape;
    const auto addRing = [&](Vec2 point, Vec2 along) {
        const auto start = static_cast<std::uint32_t>(shape.vertices.size());
        for (int side = 0; side < sides; ++side) {
            const Vec2 turn = OnCircle(side, sides);
            const Vec3 outward{turn.y, 0, turn.x};
            // The normal is the profile's direction turned a quarter to the right: a segment going
            // up faces outward, one going out from the axis faces down. A profile listed from the
            // top would therefore come out inside out.
            shape.vertices.push_back(
                {.position = outward * point.x + Up * point.y, .normal = Normalized(outward * along.y - Up * along.x)});
        }
        return start;
    };
    const auto direction = [&](std::size_t segment) { return Normalized(profile[segment + 1] - profile[segment]); };

    std::uint32_t lower = addRing(profile[0], direction(0));
    for (std::size_t point = 1; point < profile.size(); ++point) {
        const bool isLast = point + 1 == profile.size();
        const Vec2 in = direction(point - 1);
        const Vec2 out = isLast ? in : direction(point);
        // At the default 50 degrees the limit is 0.643: a bend of 45 degrees (0.707) stays smooth,
        // one of 90 degrees (0) is a crease.
        const bool isCrease = !isLast && glm::dot(in, out) < std::cos(Radians(creaseDegrees));
        const std::uint32_t upper = addRing(profile[point], isCrease ? in : in + out);
        Stitch(shape, lower, upper, static_cast<std::uint32_t>(sides));
        // A crease gets a second ring at the same place with the next segment's normals. The two
        // are not stitched together, so the light breaks there.
        lower = isCrease ? addRing(profile[point], out) : upper;
    }
    return shape;
}

Shape Loft(const std::vector<Ring>& rings, Ends ends) {
    const bool reversed = !TurnsOutward(rings);
    const auto count = static_cast<std::uint32_t>(rings.front().size());
    Shape skin;
    for (std::uint32_t r = 0; r < rings.size(); ++r) {
        for (const Vec3 point : rings[r]) {
            skin.vertices.push_back({.position = point});
        }
        if (r > 0) {
            Stitch(skin, (r - 1) * count, r * count, count);
        }
    }
    skin.Smooth();
    // The caps come after Smooth, which would otherwise round off the rims. Fan faces the way the
    // rings advance, so the first cap has to be turned round. The end rings should be flat and
    // convex.
    if (ends == Ends::Closed) {
        skin += Fan(rings.front()).InsideOut() + Fan(rings.back());
    }
    return reversed ? skin.InsideOut() : skin;
}

Shape Sweep(const std::vector<Section>& sections, int sides, Ends ends, Vec3 across) {
    std::vector<Ring> rings;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const Section& section = sections[i];
        // At the first section this is the step from a point to itself, and at the last so is
        // `out`. The code relies on Normalized giving zero there, which leaves `along` to the one
        // real neighbour.
        const Vec3 in = Normalized(section.centre - sections[i > 0 ? i - 1 : i].centre);
        const Vec3 out = Normalized(sections[std::min(i + 1, sections.size() - 1)].centre - section.centre);
        const Vec3 along = Normalized(in + out);
        // Carrying `across` from ring to ring keeps the tube from twisting.
        across = Normalized(across - along * glm::dot(across, along));
        // The tube runs along `across` itself, so another direction is picked: from Up, or from
        // Forward where the tube is nearly upright.
        if (across == Vec3(0)) {
            across = Normalized(glm::cross(along, std::abs(along.y) < 0.9f ? Up : Forward));
        }
        const Vec3 bend = Normalized(out - in);
        // The ring is stretched in the plane of the bend only, so the tube keeps its width round a
        // corner: 1.41 times at a right angle. At either end one product is 0 and the other 1, so
        // nothing is stretched.
        const float mitre = 1 / std::max({glm::dot(in, along), glm::dot(out, along), 1 / LongestMitre});

        Ring& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const Vec2 point = OnCircle(side, sides) * section.radii;
            const Vec3 offset = across * point.x + glm::cross(along, across) * point.y;
            ring.push_back(section.centre + offset + bend * glm::dot(offset, bend) * (mitre - 1));
        }
    }
    return Loft(rings, ends);
}

Shape Tube(const std::vector<Vec3>& path, float radius, int sides, Ends ends) {
    std::vector<Section> sections;
    for (const Vec3 point : path) {
        sections.push_back({point, Vec2(radius)});
    }
    return Sweep(sections, sides, ends);
}

std::vector<Vec3> Spline(const std::vector<Vec3>& points, int steps) {
    return CatmullRom(points, steps);
}

std::vector<Section> Spline(const std::vector<Section>& sections, int steps) {
    std::vector<Vec3> centres;
    std::vector<Vec2> radii;
    for (const Section& section : sections) {
        centres.push_back(section.centre);
        radii.push_back(section.radii);
    }
    centres = CatmullRom(centres, steps);
    radii = CatmullRom(radii, steps);
    std::vector<Section> curve;
    for (std::size_t i = 0; i < centres.size(); ++i) {
        // The curve can overshoot: radii 1, 0, 0 dip to -0.0625 halfway along the second span.
        // Clamping keeps the tube from turning through itself.
        curve.push_back({centres[i], glm::max(radii[i], Vec2(0))});
    }
    return curve;
}

std::vector<Vec2> CircleOutline(float radius, int corners) {
    std::vector<Vec2> outline;
    for (int i = 0; i < corners; ++i) {
        const Vec2 point = OnCircle(i, corners) * radius;
        // A quarter turn brings corner 0 from (1, 0) to the top; the outline still runs
        // counter-clockwise.
        outline.emplace_back(-point.y, point.x);
    }
    return outline;
}

std::vector<Vec2> StarOutline(float outerRadius, float innerRadius, int points) {
    // Tips and notches alternate, starting with a tip at the top, so 5 points take 10 corners.
    std::vector<Vec2> outline = CircleOutline(1, 2 * points);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        outline[i] *= i % 2 == 0 ? outerRadius : innerRadius;
    }
    return outline;
}

} // namespace Tessaro::Art
