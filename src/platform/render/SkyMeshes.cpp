/*
 * Builds the sky as two meshes of coloured vertices: a dome with the colour gradient, and the
 * scenery that stands before it. The scenery's shapes are flat polygons that SkyCanvas lays on a
 * plane at distance 1, facing a given direction. They all go into one mesh from back to front,
 * because at nearly equal distances only their order tells which covers which. Chance comes from
 * fixed seeds, so the same Sky gives the same meshes.
 */
#include "platform/render/SkyMeshes.h"

#include "platform/render/Scatter.h"

#include <array>

namespace Platform {
namespace {

// Places in the sky are (bearing, elevation), in degrees.
constexpr float MiddleElevation = 15;
constexpr float ZenithElevation = 40;
/// About a pixel: the edge over which round shapes fade out.
constexpr float Feather = 0.07f;

Vec3 DirectionOf(Vec2 place) {
    // Positive pitch looks down, hence the minus before the elevation.
    return FromEuler({-place.y, place.x, 0}) * Forward;
}

// Elevation 8 is (8 - 1) / 14, half the way from horizon to middle; 27.5 is (27.5 - 15) / 25, half
// the way from middle to zenith.
Color GradientAt(const Sky& sky, float elevation) {
    if (elevation < MiddleElevation) return Lerp(sky.horizon, sky.middle, InverseLerp(1, MiddleElevation, elevation));
    return Lerp(sky.middle, sky.zenith, InverseLerp(MiddleElevation, ZenithElevation, elevation));
}

struct Corner {
    Vec2 place;
    Color color;
};

/// Flat shapes on the sky, measured in degrees from a point that it faces.
class SkyCanvas {
public:
    explicit SkyCanvas(MeshData& mesh, Vec3 center) : _mesh(mesh), _rotation(LookRotation(center)) {}

    /// A convex polygon.
    void Polygon(std::initializer_list<Corner> corners) {
        // Indices count from the vertices already in the mesh. The fan around the first corner is
        // why the polygon must be convex: four corners give (0, 1, 2) and (0, 2, 3). Radians serve
        // as offsets on the plane at distance 1, which holds for small shapes only: 10 degrees
        // give 0.1745 where the tangent is 0.1763.
        const auto first = static_cast<std::uint32_t>(_mesh.vertices.size());
        for (const Corner& corner : corners)
            _mesh.vertices.push_back(
                {.position = _rotation * Vec3(glm::radians(corner.place), 1), .color = corner.color});
        for (std::uint32_t i = 2; i < corners.size(); ++i)
            _mesh.indices.insert(_mesh.indices.end(), {first, first + i - 1, first + i});
    }

    void Ring(Range radius, Color inner, Color outer) {
        constexpr int Segments = 40;
        // With a least radius of 0 the inner corners meet in the centre and the ring becomes a
        // full disc.
        for (int i = 0; i < Segments; ++i) {
            const Vec2 from = OnCircle(360.0f * i / Segments);
            const Vec2 to = OnCircle(360.0f * (i + 1) / Segments);
            Polygon({{from * radius.min, inner},
                     {from * radius.max, outer},
                     {to * radius.max, outer},
                     {to * radius.min, inner}});
        }
    }

    /// Half a disc that stands on y = 0, with its colour running from `foot` to `top` at the height `tallest`.
    void Hump(float x, Vec2 radius, float tallest, Color foot, Color top) {
        constexpr int Segments = 10;
        const auto rim = [&](int i) {
            const Vec2 place = Vec2(x, 0) + OnCircle(180.0f * i / Segments) * radius;
            // The height is measured against `tallest` and not the hump's own top, so neighbouring
            // humps share one gradient: with `tallest` 2, a hump of height 1 ends halfway to
            // `top`.
            return Corner{place, Lerp(foot, top, place.y / tallest)};
        };
        for (int i = 0; i < Segments; ++i)
            Polygon({{{x, 0}, foot}, rim(i), rim(i + 1)});
    }

    static Vec2 OnCircle(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

private:
    MeshData& _mesh;
    Quat _rotation;
};

/// From just above the horizon up. Below that the sky is the plain colour that the picture is cleared to.
MeshData Gradient(const Sky& sky) {
    // The elevations where GradientAt changes its slope must be among these rows, since colours
    // between rows are only blended.
    constexpr std::array<float, 7> Elevations{1, 8, MiddleElevation, 27, ZenithElevation, 65, 90};
    constexpr std::uint32_t Segments = 24;
    MeshData mesh;
    for (const float elevation : Elevations)
        for (std::uint32_t i = 0; i < Segments; ++i)
            mesh.vertices.push_back(
                {.position = DirectionOf({360.0f * i / Segments, elevation}), .color = GradientAt(sky, elevation)});
    for (std::uint32_t here = 0; here + Segments < mesh.vertices.size(); ++here) {
        // Steps to the neighbour in the same row of 24 and wraps at its end: 30 gives 31, but 47
        // gives 24. The vertex straight above is always 24 further on.
        const std::uint32_t next = here - here % Segments + (here + 1) % Segments;
        mesh.indices.insert(mesh.indices.end(), {here, here + Segments, next, next, here + Segments, next + Segments});
    }
    return mesh;
}

void AddStars(MeshData& mesh, int count) {
    Scatter scatter(1);
    for (int i = 0; i < count; ++i) {
        // Braces evaluate from left to right, so bearing and elevation take their random numbers
        // in a fixed order; plain function arguments would not promise that.
        SkyCanvas canvas(mesh, DirectionOf({scatter.In({0, 360}), scatter.In({6, 55})}));
        const float size = scatter.Chance(0.15f) ? 0.2f : 0.1f;
        const Color color{1, 0.97f, 0.9f, scatter.In({0.45f, 1})};
        canvas.Polygon({{{-size, 0}, color}, {{0, size}, color}, {{size, 0}, color}, {{0, -size}, color}});
    }
}

void AddCrescent(SkyCanvas& canvas, const SkyDisc& disc) {
    constexpr int Segments = 20;
    constexpr float Hollow = 0.35f;
    const auto edge = [&](int i, float width) {
        // Runs from the lower tip at -90 degrees to the upper one at 90. The width scales x alone,
        // so the inner and outer edges meet at both tips and lie 0.65 of a radius apart in the
        // middle.
        const Vec2 upright = SkyCanvas::OnCircle(180.0f * i / Segments - 90) * Vec2(width, 1) * disc.radius;
        return Corner{AngleAxis(-30, Forward) * Vec3(upright, 0), disc.color};
    };
    for (int i = 0; i < Segments; ++i)
        canvas.Polygon({edge(i, Hollow), edge(i, 1), edge(i + 1, 1), edge(i + 1, Hollow)});
}

void AddDisc(MeshData& mesh, const SkyDisc& disc) {
    if (disc.radius <= 0) return;
    SkyCanvas canvas(mesh, disc.direction);
    // Both halo rings use this colour where they meet at 1.7 radii, so no seam shows there.
    const Color faint = disc.halo.WithAlpha(disc.halo.a * 0.35f);
    // A full disc hides the middle of its halo.
    canvas.Ring({disc.crescent ? 0 : disc.radius, disc.radius * 1.7f},
                disc.halo.WithAlpha(disc.halo.a * (disc.crescent ? 0.6f : 0.95f)), faint);
    canvas.Ring({disc.radius * 1.7f, disc.radius * 3}, faint, faint.WithAlpha(0));
    if (disc.crescent) return AddCrescent(canvas, disc);
    canvas.Ring({0, disc.radius}, disc.color, disc.color);
    canvas.Ring({disc.radius, disc.radius + Feather}, disc.color, disc.color.WithAlpha(0));
}

void AddClouds(MeshData& mesh, const Sky& sky) {
    Scatter scatter(2);
    for (int i = 0; i < sky.clouds; ++i) {
        const float elevation = i % 2 == 0 ? scatter.In({9, 15}) : scatter.In({16, 27});
        // Each cloud keeps to its own share of the circle. Six clouds stand 60 degrees apart and
        // stray by up to 18, so neighbours stay at least 24 apart in bearing.
        SkyCanvas canvas(mesh, DirectionOf({360 * (i + scatter.In({-0.3f, 0.3f})) / sky.clouds - 7, elevation}));
        // Opaque and mixed with the sky by hand, so that overlapping humps do not show through each other.
        const Color behind = GradientAt(sky, elevation);
        // The cloud colour's alpha becomes its share in the mix: 0.4 gives 40% cloud and 60% sky.
        const Color top = Lerp(behind, sky.cloudColor, sky.cloudColor.a).WithAlpha(1);
        const Color foot = Lerp(behind, top, 0.6f);
        const float size = scatter.In({1.2f, 2.1f});
        for (const Vec2 hump : {Vec2(-1.9f, 0.42f), Vec2(-1, 0.75f), Vec2(0, 1.1f), Vec2(1.1f, 0.7f), Vec2(2, 0.38f)}) {
            const float height = hump.y * size * scatter.In({0.8f, 1.15f});
            canvas.Hump(hump.x * size, {height * 0.7f + size * 0.35f, height}, size * 0.6f, foot, top);
        }
    }
}

/// Draws one silhouette of a skyline, standing on the horizon.
class Silhouette {
public:
    Silhouette(MeshData& mesh, const Sky& sky, float bearing, float strength)
        : _canvas(mesh, DirectionOf({bearing, 0})), _sky(sky), _strength(strength) {}

    void Tower(Scatter& scatter, Vec2 size) {
        const float half = size.x / 2;
        Box({-half, half}, {0, size.y});
        // One number picks the roof: below 0.25 a block with a mast, up to 0.45 the block alone,
        // above 0.85 a gable, otherwise flat.
        const float roof = scatter.Unit();
        if (roof < 0.45f) Box({-half * 0.6f, half * 0.6f}, {size.y, size.y * 1.1f});
        if (roof < 0.25f) Box({-0.05f, 0.05f}, {size.y, size.y * 1.3f});
        if (roof > 0.85f) _canvas.Polygon({At(-half, size.y), At(0, size.y + half * 1.2f), At(half, size.y)});
        // Windows draw from the row's shared scatter, so turning them on or off also changes the
        // towers that follow.
        if (_sky.skyline.windows.a > 0) Windows(scatter, size);
    }

    void Crane(float height) {
        // All parts are shares of the height. At height 10 the legs stand at -2 and 2 and the beam
        // runs from -4 to 8; the three stays rise from 7 to a peak above the right leg.
        const float leg = height * 0.2f;
        const float beam = height * 0.025f;
        for (const float x : {-leg, leg})
            Box({x - beam, x + beam}, {0, height * 0.7f});
        Box({-leg, leg}, {height * 0.35f, height * 0.35f + beam * 2});
        Box({-leg * 2, leg * 4}, {height * 0.66f, height * 0.66f + beam * 2.5f});
        for (const float x : {-leg * 1.8f, leg, leg * 3.6f})
            _canvas.Polygon({At(x - beam, height * 0.7f), At(leg - beam, height), At(leg + beam, height),
                             At(x + beam, height * 0.7f)});
    }

    // The x of `size` is a radius here, so a hill is twice as wide as a tower of the same size.
    void Hill(Vec2 size) { _canvas.Hump(0, size, size.y, At(0, 0).color, At(0, size.y).color); }

private:
    Corner At(float x, float y) const {
        // Shapes rise out of the haze: with a skyline height of 10 and full strength, y = 0 has
        // the horizon's colour and y = 2.25 is halfway to the skyline's.
        const float clearness = InverseLerp(0, _sky.skyline.height * 0.45f, y);
        return {{x, y}, Lerp(_sky.horizon, _sky.skyline.color, _strength * clearness)};
    }

    void Box(Range x, Range y) {
        _canvas.Polygon({At(x.min, y.min), At(x.min, y.max), At(x.max, y.max), At(x.max, y.min)});
    }

    void Windows(Scatter& scatter, Vec2 size) {
        constexpr Vec2 Pane{0.2f, 0.24f};
        constexpr Vec2 Pitch{0.5f, 0.65f};
        const Color color = _sky.skyline.windows.WithAlpha(_sky.skyline.windows.a * _strength);
        // The bounds keep a pane's width of wall at each side: a tower 2 wide gets columns at
        // -0.8, -0.3 and 0.2. Towers up to 2.15 high get no windows.
        for (float y = 1.5f; y < size.y - Pitch.y; y += Pitch.y)
            for (float x = Pane.x - size.x / 2; x < size.x / 2 - Pane.x * 2; x += Pitch.x)
                if (scatter.Chance(0.25f))
                    _canvas.Polygon({{{x, y}, color},
                                     {{x, y + Pane.y}, color},
                                     {Vec2(x, y) + Pane, color},
                                     {{x + Pane.x, y}, color}});
    }

    SkyCanvas _canvas;
    const Sky& _sky;
    float _strength;
};

void AddSkyline(MeshData& mesh, const Sky& sky, bool isFarRow) {
    using Shape = Skyline::Shape;
    const Skyline& skyline = sky.skyline;
    if (skyline.shape == Shape::None) return;

    Scatter scatter(isFarRow ? 3 : 4);
    const float tallest = skyline.height * (isFarRow ? 1 : 0.7f);
    // The step is always positive, so the loop ends. Factors below 1 let neighbouring towers
    // overlap and those above 1 leave gaps.
    for (float bearing = 0; bearing < 360;) {
        Silhouette silhouette(mesh, sky, bearing, isFarRow ? 0.55f : 1);
        float width = skyline.shape == Shape::Towers ? scatter.In({1.4f, 2.6f}) : scatter.In({1.8f, 3.4f});
        if (skyline.shape != Shape::Harbour) {
            silhouette.Tower(scatter, {width, tallest * scatter.In({0.35f, 1})});
        } else if (isFarRow) {
            // Replaces the width drawn above, so that the step at the end of the loop suits the
            // hill.
            width = scatter.In({9, 18});
            silhouette.Hill({width, tallest * scatter.In({0.3f, 0.7f})});
        } else if (scatter.Chance(0.22f)) {
            silhouette.Crane(tallest * scatter.In({0.9f, 1.3f}));
        } else {
            silhouette.Tower(scatter, {width, tallest * scatter.In({0.2f, 0.45f})});
        }
        bearing += width * scatter.In({0.85f, 1.25f});
    }
}

MeshData Scenery(const Sky& sky) {
    MeshData mesh;
    AddStars(mesh, sky.stars);
    AddDisc(mesh, sky.disc);
    AddClouds(mesh, sky);
    AddSkyline(mesh, sky, true);
    AddSkyline(mesh, sky, false);
    return mesh;
}

} // namespace

SkyMeshes::SkyMeshes(const Sky& sky)
    : source(sky), gradient(Mesh::Create(Gradient(sky))), scenery(Mesh::Create(Scenery(sky))) {}

} // namespace Platform
