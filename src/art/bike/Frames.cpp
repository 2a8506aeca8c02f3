/*
 * Builds the frame, saddle and fork of a bike from its design. Welder holds the tube radius, tyre
 * clearance and rear axle that follow from the design, Tubes uses it to lay out one frame style,
 * and Liveried paints the joined result. FrameShape then adds the parts that stay out of the
 * livery. ForkShape lays the right leg in the same coordinates and mirrors it; x is to the right,
 * y up and z forward.
 */
#include "art/bike/BikeGeometry.h"
#include "art/bike/BikeShapes.h"

namespace Tessaro::Art {

namespace {

using namespace BikeGeometry;

// Sideways distance from an axle to the end of a stay or fork leg. The chain passes the rear axle
// at 0.045, inside this.
constexpr float DropoutReach = 0.062f;

/// Lays the tubes of one design.
class Welder {
public:
    // The tyre value is the radius of its round section, so a stay's centre line runs 0.022 beyond
    // the tyre's side. The stay's own thickness eats into that gap.
    Welder(const BikeDesign& design, Detail detail)
        : _radius(design.tube), _clearance(design.tyre + 0.022f), _sides(ByDetail(detail, 8, 4)),
          _axle(RearAxle(design.rearWheelSize)) {}

    /// `depth` stretches the section in the side view, into a blade.
    Shape Main(const std::vector<Vec3>& points, float depth = 1, float thickness = 1) const {
        std::vector<Section> sections;
        for (const Vec3 point : Spline(points, points.size() > 2 ? 4 : 1)) {
            // Thickness scales both radii, depth only the one in the side view: depth 1.45 and
            // thickness 1.1 give 1.1 tube radii across and about 1.6 in the side view.
            sections.push_back({point, Vec2(1, depth) * _radius * thickness});
        }
        return Sweep(sections, _sides);
    }

    /// A pair of stays from a point of the frame, past the tyre, to the rear axle.
    Shape Stays(Vec3 from, float depth = 1) const {
        const Vec2 radii = Vec2(1, depth) * _radius * 0.62f;
        // Starts 0.012 off the centre and has the full clearance after 22% of the way, so the rest
        // runs wide of the tyre. Only the right stay is laid; the mirror adds the left.
        return Sweep({{from + Right * 0.012f, radii},
                      {Lerp(from, _axle, 0.22f) + Right * _clearance, radii},
                      {_axle + Right * DropoutReach, radii * 0.85f}},
                     std::min(_sides, 6))
            .MirrorX();
    }

    Shape HeadTube(float depth = 1) const {
        return Main({HeadBottom - Up * 0.012f, HeadTop + Up * 0.012f}, depth, 1.3f);
    }

private:
    float _radius;
    float _clearance;
    int _sides;
    Vec3 _axle;
};

Vec3 OnSeatTube(float share) {
    return Lerp(BottomBracket, SeatCluster, share);
}

Shape Tubes(const BikeDesign& design, Detail detail) {
    const Welder weld(design, detail);
    const Vec3 upperHead = Lerp(HeadBottom, HeadTop, 0.78f);
    const Vec3 lowerHead = Lerp(HeadBottom, HeadTop, 0.2f);
    const auto rearTriangle = [&](float stayHeight, float depth = 1) {
        // The seat tube goes on 0.03 above the seat cluster, so a top tube that starts there meets
        // its side, not its end. The stay height moves only the upper pair of stays: 0.97 for
        // Diamond, 0.62 for Trail.
        return weld.Main({BottomBracket, SeatCluster + Vec3(0, 0.03f, -0.009f)}, depth) +
               weld.Stays(BottomBracket, depth) + weld.Stays(OnSeatTube(stayHeight), depth);
    };

    switch (design.frame) {
    case FrameStyle::Diamond:
        return weld.HeadTube() + rearTriangle(0.97f) + weld.Main({SeatCluster, upperHead}) +
               weld.Main({BottomBracket, lowerHead}, 1, 1.2f);
    case FrameStyle::StepThrough:
        return weld.HeadTube() + rearTriangle(0.9f) +
               weld.Main({OnSeatTube(0.42f), {0, 0.5f, 0.02f}, {0, 0.64f, 0.19f}, upperHead}) +
               weld.Main({BottomBracket, {0, 0.37f, 0.08f}, {0, 0.58f, 0.24f}, lowerHead}, 1, 1.15f);
    case FrameStyle::Cruiser:
        return weld.HeadTube() + rearTriangle(0.8f) +
               weld.Main({OnSeatTube(0.8f), {0, 0.82f, 0.04f}, upperHead}, 1.3f) +
               weld.Main({OnSeatTube(0.5f), {0, 0.7f, 0.07f}, lowerHead}, 1, 0.7f) +
               weld.Main({BottomBracket, {0, 0.4f, 0.08f}, {0, 0.62f, 0.22f}, lowerHead}, 1, 1.15f);
    case FrameStyle::Aero:
        return weld.HeadTube(1.6f) + rearTriangle(0.7f, 1.6f) + weld.Main({SeatCluster, upperHead}, 1.3f) +
               weld.Main({BottomBracket, lowerHead}, 2.3f);
    case FrameStyle::Trail:
        return weld.HeadTube() + rearTriangle(0.62f, 1.25f) +
               weld.Main({OnSeatTube(0.68f), {0, 0.71f, 0.06f}, upperHead}, 1.25f) +
               weld.Main({BottomBracket, {0, 0.38f, 0.04f}, lowerHead}, 1.45f, 1.1f);
    // A plate takes the place of seat tube and upper stays, so the deep lower stays alone reach
    // the rear axle. Its outline lists forward and height pairs: {-0.42, 0.83} is the tail.
    case FrameStyle::Beam:
        return weld.HeadTube(1.7f) + weld.Stays(BottomBracket, 3) + weld.Main({BottomBracket, lowerHead}, 2.7f) +
               SidePlate({{0.33f, 0.88f},
                          {0.02f, 0.83f},
                          {-0.42f, 0.83f},
                          {-0.24f, 0.76f},
                          {0.02f, 0.72f},
                          {0.16f, 0.58f},
                          {0.35f, 0.76f}},
                         design.tube * 2.4f, 0.014f);
    case FrameStyle::Shell:
        return weld.HeadTube(1.7f) + weld.Stays(BottomBracket, 2.6f) +
               SidePlate({{0.33f, 0.89f},
                          {0.1f, 0.8f},
                          {-0.1f, 0.75f},
                          {-0.22f, 0.82f},
                          {-0.42f, 0.8f},
                          {-0.25f, 0.66f},
                          {-0.16f, 0.48f},
                          {-0.15f, 0.26f},
                          {-0.02f, 0.25f},
                          {0.06f, 0.42f},
                          {0.2f, 0.62f},
                          {0.37f, 0.74f}},
                         design.tube * 2.6f, 0.016f);
    }
    return {};
}

Shape Liveried(Shape shape, const BikeDesign& design, Detail detail) {
    // Stripes are measured along this direction. As it tips downward, they lean forward by 0.45
    // for each unit of height.
    const Vec3 slant{0, -0.45f, 1};
    const auto stripe = [&](float from, float width) {
        shape.Stripe(slant, from, from + width, design.accent, design.glow);
    };
    // The base coat goes first, because the liveries below colour over it.
    shape.Paint(design.paint);
    switch (detail != Detail::Distant ? design.livery : Livery::Plain) {
    case Livery::Plain: break;
    case Livery::Bands:
        stripe(-0.2f, 0.09f);
        stripe(-0.09f, 0.02f);
        stripe(0.2f, 0.07f);
        break;
    case Livery::Split: stripe(-0.1f, 1); break;
    case Livery::Fade:
        // The rear takes the accent and the front the paint: z of -0.55 is all accent, -0.175 half
        // of each and 0.2 all paint.
        shape.PaintVertices(
            [&](Vec3 at) { return Lerp(design.accent, design.paint, InverseLerp(-0.55f, 0.2f, at.z)); });
        break;
    case Livery::Tiger:
        for (int i = 0; i < 6; ++i) {
            stripe(-0.52f + 0.13f * i, 0.04f);
        }
        break;
    }
    return shape;
}

Shape SaddleShape(const BikeDesign& design, Detail detail) {
    const std::vector<Section> sections{{{0, 0.012f, -0.11f}, {0.035f, 0.01f}},
                                        {{0, 0.002f, -0.07f}, {0.075f, 0.026f}},
                                        {{0, -0.004f, 0.03f}, {0.04f, 0.022f}},
                                        {{0, -0.002f, 0.13f}, {0.022f, 0.016f}},
                                        {{0, -0.008f, 0.15f}, {0.008f, 0.006f}}};
    return Sweep(sections, ByDetail(detail, 8, 4)).Move(Saddle).Paint(design.leather);
}

/// The spring of a trail frame.
Shape Damper(const BikeDesign& design) {
    const Vec3 from = OnSeatTube(0.3f);
    const Vec3 to{0, 0.68f, 0.04f};
    // The coil is first stacked along Up from the origin. Place then turns the whole stack to the
    // line of the rod, so 0.09 and 0.027 are distances along the rod.
    Shape coil = Torus(0.026f, 0.008f, 8, 4).Move(Up * 0.09f).Repeat(Up * 0.027f, 6);
    coil.Place({from, RotationBetween(Up, to - from)}).Paint(design.accent).Glow(design.glow);
    return coil + Tube({from, to}, 0.012f).Paint(Palette::Steel);
}

} // namespace

Figure FrameShape(const BikeDesign& design, Detail detail) {
    // The livery goes on before the saddle joins, or it would paint over the leather.
    Figure frame{Liveried(Tubes(design, detail), design, detail) + SaddleShape(design, detail)};
    frame.inked += Tube({SeatCluster, Saddle}, 0.014f, ByDetail(detail, 6, 3), Ends::Open).Paint(Palette::Steel);
    if (detail != Detail::Distant) {
        frame.inked +=
            Tube({BottomBracket - Right * 0.05f, BottomBracket + Right * 0.05f}, 0.036f, 8).Paint(design.paint);
        frame.fine += Ellipsoid({0.022f, 0.016f, 0.014f}, 6, 4)
                          .Move(Saddle + Vec3(0, -0.028f, -0.085f))
                          .Paint(Palette::Hot)
                          .Glow();
        // Added here and not in Tubes, as the livery would cover its accent and steel.
        if (design.frame == FrameStyle::Trail) {
            frame.inked += Damper(design);
        }
    }
    return frame;
}

Figure ForkShape(const BikeDesign& design, Detail detail) {
    const int sides = ByDetail(detail, 6, 4);
    const Vec3 crown = HeadBottom + Vec3(design.tyre + 0.022f, -0.025f, 0.008f);
    const Vec3 tip = FrontAxle(design.frontWheelSize) + Right * DropoutReach;
    if (design.frame == FrameStyle::Trail) {
        // The steel tube ends at 0.5 of the leg and the thicker lower one starts at 0.38, so they
        // overlap and the joint stays closed.
        const Shape slider = Tube({HeadBottom, crown, Lerp(crown, tip, 0.5f)}, 0.016f, sides).Paint(Palette::Steel);
        return {(slider + Tube({Lerp(crown, tip, 0.38f), tip}, 0.024f, sides).Paint(design.accent).Glow(design.glow))
                    .MirrorX()};
    }
    // Depends on the order of FrameStyle: a style placed after Aero gets deep, straight legs.
    const bool isBlade = design.frame >= FrameStyle::Aero;
    const Vec2 radii = Vec2(0.7f, isBlade ? 1.6f : 0.9f) * design.tube;
    // A round leg is set back 0.022 at the knee, so its lower part sweeps forward to the axle.
    const Vec3 knee = Lerp(crown, tip, 0.65f) - Forward * (isBlade ? 0 : 0.022f);
    const Shape leg = Sweep({{HeadBottom, radii}, {crown, radii}, {knee, radii * 0.85f}, {tip, radii * 0.65f}}, sides);
    return {Liveried(Shape(leg).MirrorX(), design, detail)};
}

} // namespace Tessaro::Art
