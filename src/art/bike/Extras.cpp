/*
 * Models the optional pieces of a bike and sorts them by what carries them: the frame, or the part
 * that steers. ExtraShape picks the builder, and the builders place their work in the bike's own
 * space from BikeGeometry's points, so the result can be merged without further moves. Pieces
 * around a wheel follow the design's wheel sizes, while pieces such as the basket and the lamp
 * have fixed places. Many are modelled upright or on one side first, then turned, moved or
 * mirrored, and the order of those calls matters.
 */
#include "art/bike/BikeGeometry.h"
#include "art/bike/BikeShapes.h"

namespace Tessaro::Art {

namespace {

using namespace BikeGeometry;

constexpr Color Wicker = Color::Hex(0xD9A05B);
constexpr Color Crust = Color::Hex(0xF2C078);
constexpr Color Lamplight = Color::Hex(0xFFF2B0);

Shape Accented(Shape shape, const BikeDesign& design) {
    return shape.Paint(design.accent).Glow(design.glow);
}

Figure Basket() {
    // The outline climbs the outside to 0.16, crosses the rim and drops to 0.11 at the centre,
    // which closes the basket with a raised floor for the goods to lie on.
    Shape basket = Lathe({{0, 0}, {0.09f, 0}, {0.125f, 0.16f}, {0.11f, 0.16f}, {0, 0.11f}}, 10).Paint(Wicker);
    for (const float height : {0.04f, 0.09f, 0.14f}) {
        basket.Stripe(Up, height, height + 0.018f, Wicker.Scaled(0.72f));
    }
    basket += Ellipsoid({0.03f, 0.14f, 0.03f}, 6, 5).Rotate(Vec3(22, 0, 12)).Move({-0.03f, 0.19f, 0.05f}).Paint(Crust);
    basket += Sphere(0.042f, 8, 5).Move({0.05f, 0.165f, 0.02f}).Paint(Palette::Hot);
    basket += Sphere(0.04f, 8, 5).Move({0.01f, 0.165f, -0.05f}).Paint(Palette::Health);
    return {basket.Scale({1.2f, 1, 1}).Move({0, 0.77f, 0.53f})};
}

Figure Crate(const BikeDesign& design) {
    const Vec3 deck{0, 0.745f, -0.62f};
    const Vec3 axle = RearAxle(design.rearWheelSize) + Right * 0.07f;
    // One tube makes the right half: from under the saddle along the deck and down beside the
    // axle. Mirroring supplies the left half.
    Shape rack =
        Tube({SeatCluster - Up * 0.03f, deck + Vec3(0.06f, 0, 0.12f), deck + Vec3(0.06f, 0, -0.12f), axle}, 0.008f, 4);
    Shape crate =
        BevelledBox({0.24f, 0.15f, 0.25f}, 0.015f).Paint(design.accent).Stripe(Forward, -0.02f, 0.02f, design.leather);
    // The lift of 0.083 is half the crate's height, 0.075, plus the rack tube's radius of 0.008,
    // so the crate rests on the rack.
    return {rack.MirrorX().Paint(Palette::Steel) + crate.Move(deck + Up * 0.083f)};
}

/// Angles are from straight up, positive forward.
Figure Mudguard(const BikeDesign& design, Vec3 axle, int from, int to) {
    std::vector<Section> sections;
    // Ends are included, so -90 to 60 gives 11 sections. A span that is not a multiple of 15 would
    // stop short of its end.
    for (int degrees = from; degrees <= to; degrees += 15) {
        // The axle's height equals the wheel's radius, as the wheel stands on the ground. A
        // full-size wheel thus gets an arc of 0.364 m, 14 mm outside it.
        sections.push_back({axle + AngleAxis(degrees, Right) * Up * (axle.y + 0.014f), {design.tyre + 0.014f, 0.013f}});
    }
    return {Accented(Sweep(sections, 6), design)};
}

Figure Lamp() {
    Shape lamp = Lathe({{0, -0.07f}, {0.035f, -0.045f}, {0.05f, 0}, {0.05f, 0.02f}}, 10).Paint(Palette::Steel);
    lamp += Ellipsoid({0.048f, 0.025f, 0.048f}, 10, 4).Move(Up * 0.02f).Paint(Lamplight).Glow();
    // Built facing up; the quarter turn about x makes it face forward before it is moved to its
    // place.
    return {lamp.Rotate(Vec3(90, 0, 0)).Move({0, 0.84f, 0.44f})};
}

Figure Bottle(const BikeDesign& design) {
    Shape bottle = Lathe({{0, 0}, {0.032f, 0}, {0.032f, 0.13f}, {0.013f, 0.15f}, {0.013f, 0.175f}, {0, 0.175f}}, 8);
    bottle.Paint(Palette::Paper).Stripe(Up, 0.04f, 0.09f, design.rim);
    const Vec3 along = HeadBottom - BottomBracket;
    // A fifth of the way from the bottom bracket to the head tube. The offset is nearly square to
    // that line and about 0.064 long: 0.032 for the bottle and the rest for the frame's tube, so a
    // tube much thicker than 0.03 would run into it.
    return {bottle.Place({BottomBracket + along * 0.2f + Vec3(0, 0.046f, -0.044f), RotationBetween(Up, along)})};
}

Figure Pennant(const BikeDesign& design) {
    const Vec3 foot = RearAxle(design.rearWheelSize) - Right * 0.07f;
    // The plate's points are given as forward and up, so its first corner, -0.7 and 1.14, meets
    // the top of the pole.
    return {
        Tube({foot, {-0.07f, 1.14f, -0.7f}}, 0.005f, 4).Paint(Palette::Paper) +
        Accented(SidePlate({{-0.7f, 1.14f}, {-0.88f, 1.04f}, {-0.675f, 1.01f}}, 0.008f).Move(Right * -0.07f), design)};
}

Figure NumberPlate(const BikeDesign& design) {
    // The star is 0.026 thick against the plate's 0.02, so it stands out 3 mm on either face
    // instead of lying flush.
    Figure plate{BevelledBox({0.2f, 0.15f, 0.02f}, 0.008f).Paint(Palette::Paper),
                 Extrude(StarOutline(0.06f, 0.027f, 5), 0.026f).Paint(design.paint)};
    return plate.Place({{0, 0.91f, 0.43f}, AngleAxis(-16, Right)});
}

Figure Fairing(const BikeDesign& design) {
    // The sections shrink to 2 mm at the front, which closes the nose almost to a point.
    const std::vector<Section> sections{{{0, 0.85f, 0.36f}, {0.05f, 0.07f}},
                                        {{0, 0.84f, 0.45f}, {0.075f, 0.075f}},
                                        {{0, 0.8f, 0.6f}, {0.04f, 0.035f}},
                                        {{0, 0.765f, 0.7f}, {0.002f, 0.002f}}};
    return {
        Sweep(Spline(sections, 2)).Paint(design.paint).Stripe({0, 0.6f, 1}, 0.84f, 0.88f, design.accent, design.glow)};
}

Figure Fins(const BikeDesign& design) {
    return {Accented(
        SidePlate({{-0.25f, 0.74f}, {-0.4f, 0.83f}, {-0.76f, 0.92f}, {-0.62f, 0.8f}, {-0.68f, 0.78f}, {-0.5f, 0.735f}},
                  0.03f, 0.01f),
        design)};
}

Figure Wings(const BikeDesign& design) {
    Shape wing;
    for (int i = 0; i < 3; ++i) {
        // The three feathers measure 0.42, 0.34 and 0.26 m and are raised by 38, 18 and -2
        // degrees, so the longest is the highest. The middle one takes the paint and the others
        // the accent.
        const float length = 0.42f - 0.08f * i;
        Shape feather =
            SidePlate({{0, 0}, {-0.3f * length, 0.045f}, {-length, 0.04f}, {-0.6f * length, -0.03f}}, 0.018f, 0.006f);
        wing += (i == 1 ? feather.Paint(design.paint) : Accented(feather, design)).Rotate(Vec3(38 - 20 * i, 0, 0));
    }
    // Turned about its root before it is moved out from the frame; the mirroring comes last so
    // that the left wing matches.
    return {wing.Rotate(Vec3(0, -20, -10)).Move({0.055f, 0.6f, -0.4f}).MirrorX()};
}

Figure Thrusters(const BikeDesign& design) {
    Shape pod = Lathe({{0, 0}, {0.03f, 0.02f}, {0.046f, 0.09f}, {0.036f, 0.19f}, {0.05f, 0.24f}, {0, 0.22f}}, 8);
    pod.Paint(Palette::Steel).Stripe(Up, 0.07f, 0.13f, design.paint);
    Figure pods{pod, Cone(0.036f, 0.14f, 8).Move(Up * 0.225f).Paint(design.accent).Glow()};
    // Tips the upright pod backward until its mouth points to the rear, 12 degrees above level.
    pods.Place({RearAxle(design.rearWheelSize) + Vec3(0.1f, 0.03f, 0.05f), AngleAxis(-78, Right)});
    return {pods.inked.MirrorX(), pods.fine.MirrorX()};
}

ExtraShapes Spikes(const BikeDesign& design) {
    const auto crest = [&](Vec3 axle, int from) {
        Figure guard = Mudguard(design, axle, from, from + 60);
        // Mudguard returns the guard in the accent colour with its glow. Both are replaced here,
        // so that the spikes alone shine.
        guard.inked.Paint(design.paint).Glow(0);
        for (int i = 0; i < 4; ++i) {
            const Shape spike =
                SidePlate({{0.04f, 0}, {-0.045f, 0.085f}, {-0.035f, 0}}, 0.025f, 0.008f).Move(Up * (axle.y + 0.02f));
            // For the rear wheel, which starts at -55, the spikes stand at -47, -32, -17 and -2
            // degrees.
            guard.inked += Accented(spike, design).Rotate(AngleAxis(from + 8 + 15 * i, Right)).Move(axle);
        }
        return guard;
    };
    return {crest(RearAxle(design.rearWheelSize), -55), crest(FrontAxle(design.frontWheelSize), -15)};
}

} // namespace

ExtraShapes ExtraShape(const BikeDesign& design, Extra extra) {
    switch (extra) {
    case Extra::Basket: return {.steered = Basket()};
    case Extra::Crate: return {.fixed = Crate(design)};
    case Extra::Mudguards:
        // The rear guard belongs to the frame and the front one to the steered part, so that it
        // turns with its wheel. Swapping the two would leave the front guard behind in a bend.
        return {Mudguard(design, RearAxle(design.rearWheelSize), -90, 60),
                Mudguard(design, FrontAxle(design.frontWheelSize), -75, 45)};
    case Extra::Lamp: return {.steered = Lamp()};
    case Extra::Bottle: return {.fixed = Bottle(design)};
    case Extra::Pennant: return {.fixed = Pennant(design)};
    case Extra::NumberPlate: return {.steered = NumberPlate(design)};
    case Extra::Fairing: return {.fixed = Fairing(design)};
    case Extra::Fins: return {.fixed = Fins(design)};
    case Extra::Wings: return {.fixed = Wings(design)};
    case Extra::Thrusters: return {.fixed = Thrusters(design)};
    case Extra::Spikes: return Spikes(design);
    }
    // A value outside the enum adds nothing to either figure.
    return {};
}

} // namespace Tessaro::Art
