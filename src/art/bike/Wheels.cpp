/*
 * Builds the wheels, cranks and chain of a bike. WheelShape joins a Tyre with a Centre made for
 * the wheel style, swaps that centre for a plain rim and bars at a distance, and turns the lot
 * upright as its last step. Until then y is the axle, and Polar places points around it.
 * CrankShape works around its own axle, while ChainShape uses the bike's coordinates.
 */
#include "art/bike/BikeGeometry.h"
#include "art/bike/BikeShapes.h"

namespace Tessaro::Art {

namespace {

using namespace BikeGeometry;

constexpr float RimHalfWidth = 0.016f;
/// Tyres at least this thick are made for dirt and get knobs.
constexpr float KnobblyTyre = 0.034f;

// A wheel is modelled lying flat, around the y axis, and stood up at the end.

Vec3 Polar(float radius, float degrees, float height = 0) {
    // Zero degrees points along z and 90 along x.
    return {radius * std::sin(Radians(degrees)), height, radius * std::cos(Radians(degrees))};
}

Shape BothFaces(Shape upper) {
    return upper += Shape(upper).Scale({1, -1, 1});
}

/// A painted arc on both faces of the wheel. `twist` lets its outer edge run ahead.
Shape Arc(float inner, float outer, float degrees, float twist = 0) {
    // Lifted 0.002 off the flat face of a disc, since two surfaces at the same height would
    // flicker.
    constexpr float Height = RimHalfWidth + 0.002f;
    // Keeps each step under 13 degrees: a full ring gets 27 + 1 = 28 of them, an arc of 62 degrees
    // 4 + 1 = 5.
    const int steps = static_cast<int>(degrees / 13) + 1;
    Shape arc;
    for (int i = 0; i < steps; ++i) {
        const float from = degrees * i / steps;
        const float to = degrees * (i + 1) / steps;
        arc += Quad(Polar(inner, from, Height), Polar(outer, from + twist, Height), Polar(outer, to + twist, Height),
                    Polar(inner, to, Height));
    }
    return BothFaces(arc);
}

Shape Rim(float radius, float depth, int sides) {
    return Lathe({{radius, RimHalfWidth},
                  {radius - depth * 0.75f, RimHalfWidth * 0.9f},
                  {radius - depth, 0},
                  {radius - depth * 0.75f, -RimHalfWidth * 0.9f},
                  {radius, -RimHalfWidth}},
                 sides, 180)
        .Smooth();
}

Shape Spokes(float radius, int pairs, float thickness) {
    // A spoke meets the hub 60 degrees away from its rim end, so it leaves the hub at a slant.
    const auto spoke = [&](float side, float degrees) {
        return Tube({Polar(0.025f, degrees + 60 * side, 0.028f * side), Polar(radius, degrees)}, thickness, 3,
                    Ends::Open);
    };
    // The other side is shifted by half a step: 9 pairs are 40 degrees apart and the second side
    // sits 20 degrees between, which spaces 18 ends evenly along the rim.
    return (spoke(1, 0) + spoke(-1, 180.0f / pairs)).Around(Up, pairs).Paint(Palette::Steel).Glow(0.3f);
}

/// `sweep` bends each blade back, in degrees at the rim.
Shape Blades(float radius, int count, float rootWidth, float tipWidth, float sweep = 0) {
    const int steps = 2 + static_cast<int>(sweep / 10);
    std::vector<Section> sections;
    for (int i = 0; i <= steps; ++i) {
        const float share = Lerp(0.05f, 1, static_cast<float>(i) / static_cast<float>(steps));
        // The bend grows with the square of the distance, so a sweep of 48 is only 12 degrees
        // halfway out. The width follows the square root and changes fastest near the hub.
        sections.push_back(
            {Polar(radius * share, sweep * share * share), {Lerp(rootWidth, tipWidth, std::sqrt(share)), 0.011f}});
    }
    return Sweep(sections, 4, Ends::Open).Around(Up, count);
}

Figure Tyre(const BikeDesign& design, float radius, Detail detail) {
    Figure tyre;
    // The ring is drawn in by the tyre's own radius, so the tread ends exactly at the wheel's
    // radius.
    tyre.inked = Torus(radius - design.tyre, design.tyre, ByDetail(detail, 36, 16), ByDetail(detail, 6, 4));
    if (design.tyre >= KnobblyTyre && detail == Detail::Close) {
        const Shape knob = Tube({Polar(radius - 0.008f, 0, -0.022f), Polar(radius - 0.008f, 0, 0.022f)}, 0.016f, 4);
        tyre.fine = Shape(knob).Around(Up, 26).Paint(Palette::Rubber);
    }
    tyre.inked.Paint(Palette::Rubber);
    return tyre;
}

/// All that lies inside the tyre, out to `radius`.
Figure Centre(const BikeDesign& design, WheelStyle style, float radius, int sides) {
    const auto rim = [&](float depth) { return Rim(radius, depth, sides).Paint(design.rim); };
    const auto accent = [&](Shape shape) { return shape.Paint(design.accent).Glow(design.glow); };
    const auto ring = [&](float inset) { return accent(Arc(radius - inset - 0.012f, radius - inset, 360)); };

    // Spokes and blades have to end inside something solid. In Spoked they stop 0.03 short of the
    // edge and the rim is 0.036 deep; in Halo the blades stop at 0.1, past the rim's 0.09, but
    // within the accent ring around 0.105.
    switch (style) {
    case WheelStyle::Spoked: return {rim(0.036f), Spokes(radius - 0.03f, 9, 0.004f)};
    case WheelStyle::Deep:
        return {rim(0.085f),
                Spokes(radius - 0.08f, 7, 0.0045f) + accent(Arc(radius - 0.06f, radius - 0.025f, 62, 8).Around(Up, 2))};
    case WheelStyle::ThreeBlades:
        return {rim(0.065f) + Blades(radius - 0.04f, 3, 0.05f, 0.036f).Paint(design.rim), ring(0.024f)};
    case WheelStyle::FiveBlades:
        return {rim(0.05f) + Blades(radius - 0.03f, 5, 0.03f, 0.02f, 12).Paint(design.rim),
                accent(Arc(radius - 0.04f, radius - 0.018f, 36).Around(Up, 5))};
    case WheelStyle::Disc:
        return {Lathe({{0, -RimHalfWidth}, {radius, -RimHalfWidth}, {radius, RimHalfWidth}, {0, RimHalfWidth}}, sides)
                    .Paint(design.rim),
                ring(0.024f) + accent(Arc(0.06f, radius - 0.06f, 34, 42).Around(Up, 3))};
    case WheelStyle::Star:
        return {rim(0.05f) +
                    accent(Extrude(StarOutline(radius - 0.015f, 0.085f, 5), 0.03f, 0.01f).Rotate(Vec3(90, 0, 0))),
                ring(0.02f)};
    case WheelStyle::Turbine: return {rim(0.06f), ring(0.026f) + accent(Blades(radius - 0.04f, 9, 0.004f, 0.026f, 48))};
    case WheelStyle::Halo:
        return {rim(0.09f),
                ring(0.02f) + accent(Torus(radius - 0.105f, 0.012f, sides, 4) +
                                     Blades(radius - 0.1f, 3, 0.014f, 0.005f) + Torus(0.075f, 0.008f, 14, 4))};
    }
    return {};
}

} // namespace

Figure WheelShape(const BikeDesign& design, WheelStyle style, float size, Detail detail) {
    const float radius = WheelRadius * size;
    // The tyre fills the outer two tyre radii; 1.5 puts the rim's edge inside the rubber, so no
    // gap shows.
    const float seat = radius - design.tyre * 1.5f;
    Figure wheel = Tyre(design, radius, detail);
    if (detail != Detail::Distant) {
        wheel += Centre(design, style, seat, ByDetail(detail, 36, 16));
        if (detail == Detail::Close)
            wheel.inked += Cylinder(0.028f, 0.08f, 8).Move({0, -0.04f, 0}).Paint(Palette::Steel);
    } else {
        wheel.fine +=
            Lathe({{seat, RimHalfWidth}, {seat - 0.07f, 0}, {seat, -RimHalfWidth}}, 16, 180).Paint(design.rim);
        // Each bar spans the whole diameter, so three of them look like six spokes.
        wheel.fine +=
            Tube({Polar(seat, 0), Polar(seat, 180)}, 0.008f, 3, Ends::Open).Around(Up, 3).Paint(Palette::Steel);
    }
    return wheel.Place({.rotation = AngleAxis(90, Forward)});
}

Figure CrankShape(const BikeDesign& design, Detail detail) {
    Shape arm =
        Sweep({{{0.06f, -0.02f, 0}, {0.009f, 0.02f}}, {{0.085f, CrankLength + 0.012f, 0}, {0.008f, 0.013f}}}, 4);
    Figure crank;
    // A half turn about the forward axis carries the arm to the other side and points it the
    // opposite way.
    crank.fine = arm.Around(Forward, 2).Paint(Palette::Steel);
    if (detail == Detail::Close) {
        crank.inked =
            Torus(0.082f, 0.011f, 16, 4).Paint(Palette::Steel) + Blades(0.08f, 5, 0.016f, 0.01f).Paint(design.rim);
        // Moved onto the line of the chain's front end, where its outer radius of 0.093 fits
        // within the loop's 0.095.
        crank.inked.Rotate(Vec3(0, 0, 90)).Move({0.055f, 0, 0});
    }
    return crank;
}

Figure ChainShape(const BikeDesign& design) {
    constexpr float Ring = 0.095f;
    constexpr float Cog = 0.048f;
    const Vec3 front = BottomBracket + Right * 0.055f;
    const Vec3 rear = RearAxle(design.rearWheelSize) + Right * 0.045f;
    const auto around = [](Vec3 centre, float radius, float degrees) {
        return centre + AngleAxis(degrees, Right) * Up * radius;
    };
    std::vector<Vec3> loop;
    // Goes around the front from top to bottom, then around the back of the rear cog up to its
    // top. The straight runs come from the jump between the two arcs and from the closing point.
    for (int degrees = 0; degrees <= 180; degrees += 30) {
        loop.push_back(around(front, Ring, degrees));
    }
    for (int degrees = 180; degrees <= 360; degrees += 45) {
        loop.push_back(around(rear, Cog, degrees));
    }
    loop.push_back(loop.front());
    return {.fine = Tube(loop, 0.007f, 4, Ends::Open).Paint(Palette::Ink) +
                    Cylinder(Cog - 0.004f, 0.008f, 10).Rotate(Vec3(0, 0, 90)).Move(rear).Paint(Palette::Slate)};
}

} // namespace Tessaro::Art
