/*
 * Builds each helmet from simple solids in one upright frame, with the centre of the rim at the
 * origin and +z to the front. A style's function starts from Dome and sets many of its ornaments
 * with OnDome and Standing, so those follow a change to DomeRadii, while parts placed by plain
 * coordinates have to be moved by hand. HelmetShape picks the function by the number of the style,
 * and only the finished result is tipped and moved onto the head by Worn.
 */
#include "art/rider/Helmets.h"

#include "art/Palette.h"

namespace Tessaro::Art {

namespace {

// A helmet is modelled standing on its rim, and tipped back onto the head at the end.

constexpr Vec3 DomeRadii{0.196f, 0.178f, 0.208f};
// Where the centre of the rim ends up as seen from the middle of the skull: 3.6 cm up and 6 mm
// back.
constexpr Vec3 RimCentre{0, 0.036f, -0.006f};
constexpr float TipBack = -18;

// The profile pairs radius with height. It starts at 0.8 so that a flat lip turns inward under the
// rim, climbs a quarter circle in `rings` steps (15 degrees each for 6), and is closed by hand at
// (0, 1), because the cosine of a rounded quarter turn is not exactly 0.
Shape Dome(Color color, int sides = 20, int rings = 6) {
    std::vector<Vec2> profile{{0.8f, 0}};
    for (int ring = 0; ring < rings; ++ring)
        profile.emplace_back(std::cos(Pi / 2 * ring / rings), std::sin(Pi / 2 * ring / rings));
    profile.emplace_back(0, 1);
    return Lathe(profile, sides).Scale(DomeRadii).Paint(color);
}

Shape Rim(Color color, float thickness = 0.014f) {
    // A torus is round, so z is stretched by 0.208 / 0.196 = 1.06 to follow the oval foot of the
    // dome.
    return Torus(DomeRadii.x, thickness, 20, 5).Scale({1, 1, DomeRadii.z / DomeRadii.x}).Paint(color);
}

/// A point of the dome: `x` to the side, and `degrees` over the top from the front of the rim.
Vec3 OnDome(float x, float degrees, float lift = 0) {
    // `x` must stay within DomeRadii.x, or the root below is taken of a negative number and the
    // point becomes NaN. With 90 degrees the point lies straight above the side: OnDome(0.172f,
    // 90) has side 0.88 and reach 0.48, which gives (0.172, 0.085, 0). A negative lift sinks the
    // point into the shell.
    const float side = x / DomeRadii.x;
    const float reach = std::sqrt(1 - side * side);
    return Vec3(side, reach * std::sin(Radians(degrees)), reach * std::cos(Radians(degrees))) * (DomeRadii + lift);
}

/// Stands a shape that points up on the dome.
Shape Standing(Shape shape, float x, float degrees) {
    // The lean follows the line from the centre of the dome through the foot, so a shape has to
    // come with its base at the origin. Pairs are mirrored after this step, since mirroring works
    // across x = 0.
    const Vec3 foot = OnDome(x, degrees);
    return shape.Place({foot, RotationBetween(Up, foot)});
}

/// A painted, round-ended strip that runs from front to back.
Shape Slot(float x, float from, float to, float halfWidth) {
    constexpr float Lift = 0.0025f;
    // The shares crowd toward the ends because the outline bends there. The sixth power gives
    // width 0 at share 0, 0.56 of it at 0.03 and over 0.99 from 0.26 to 0.74.
    constexpr std::array Shares{0.0f, 0.03f, 0.1f, 0.26f, 0.42f, 0.58f, 0.74f, 0.9f, 0.97f, 1.0f};
    std::vector<std::vector<Vec3>> rungs;
    for (const float share : Shares) {
        const float reach = halfWidth * std::sqrt(1 - std::pow(2 * share - 1, 6.0f));
        rungs.push_back(
            {OnDome(x - reach, Lerp(from, to, share), Lift), OnDome(x + reach, Lerp(from, to, share), Lift)});
    }
    Shape slot = Loft(rungs, Ends::Open);
    // Normals that point away from the centre shade the strip as part of the rounded dome and not
    // as a flat band.
    for (Vertex& vertex : slot.vertices)
        vertex.normal = Normalized(vertex.position);
    return slot;
}

// Needs at least two points, as the share divides by their number less one. The radius falls with
// the square of the share, so four points get 1, 0.89, 0.56 and 0 of it; the tip closes by itself
// and the ends can stay open.
Shape Horn(const std::vector<Vec3>& path, float radius) {
    std::vector<Section> sections;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(path.size() - 1);
        sections.push_back({path[i], Vec2(radius * (1 - share * share))});
    }
    return Sweep(Spline(sections, 3), 8, Ends::Open);
}

Shape Peak(float length, Color color) {
    return Ellipsoid({0.15f, 0.014f, length}, 14, 4).Move({0, 0.008f, 0.17f}).Trim(-Forward, -0.12f).Paint(color);
}

Shape BeastEyes(float x, float degrees, Color white) {
    // The pupil tops out at 0.009 + 0.012 = 0.021, above the 0.016 of the white, so it shows from
    // outside.
    const Shape eye = Ellipsoid({0.034f, 0.016f, 0.034f}, 10, 4).Paint(white).Glow(0.5f) +
                      Ellipsoid({0.018f, 0.012f, 0.022f}, 8, 4).Move(Up * 0.009f).Paint(Palette::Ink);
    return Standing(eye, x, degrees).MirrorX();
}

Figure Road(Color shell, Color accent) {
    // The middle slots are added after the mirroring; mirrored as well, they would lie twice in
    // the same place.
    Shape vents = (Slot(0.074f, 26, 84, 0.016f) + Slot(0.074f, 96, 158, 0.016f) + Slot(0.14f, 32, 84, 0.012f) +
                   Slot(0.14f, 96, 150, 0.012f))
                      .MirrorX() +
                  Slot(0, 24, 80, 0.016f) + Slot(0, 92, 158, 0.016f);
    // Draws the back out into a tail, more so the higher a point lies, while the rim at height 0
    // stays put. At z = -0.1 and y = 0.1 the shift is 0.25 * 0.1 * 0.55 = 0.014. The vents get the
    // same warp, or the shell would slide out from under them.
    const auto withTail = [](Vec3 at) {
        return at - Forward * std::pow(InverseLerp(0, -0.2f, at.z), 2.0f) * at.y * 0.55f;
    };
    return {Dome(shell).Stripe(Up, -1, 0.028f, accent).Warp(withTail), vents.Paint(Palette::Panel).Warp(withTail)};
}

Figure Skate(Color shell, Color accent) {
    // The quarter turn makes the face of the star look up, which is the side that Standing turns
    // outward.
    const Shape badge = Extrude(StarOutline(0.055f, 0.026f, 5), 0.02f).Rotate(Vec3(-90, 0, 0)).Paint(accent);
    return {Dome(shell).Stripe(Right, -0.035f, 0.035f, accent) + Rim(Palette::Panel) + Peak(0.16f, Palette::Panel) +
            Standing(badge, 0.172f, 90).MirrorX() + Sphere(0.022f, 8, 4).Move(OnDome(0, 90)).Paint(Palette::Panel)};
}

Figure Teardrop(Color shell, Color accent) {
    // The fifth power keeps the pull to the very back: halfway there it is 0.03 of the full
    // offset, about 8 mm backward, and at the rearmost point all 26 cm.
    Shape helmet = Dome(shell, 20, 7).Warp([](Vec3 at) {
        const float back = InverseLerp(0, -DomeRadii.z, at.z);
        return at + Vec3(0, 0.13f, -0.26f) * std::pow(back, 5.0f);
    });
    helmet.Smooth().Stripe({0, 1, 0.25f}, 0.07f, 0.11f, accent);
    // A shell 1 cm outside the dome, cut down to a band from 2 cm below the rim to 5 cm above it,
    // on the front only.
    const Shape visor = Ellipsoid(DomeRadii + 0.01f, 20, 12).Trim(Up, 0.05f).Trim(-Up, 0.02f).Trim(-Forward, -0.02f);
    return {helmet + Shape(visor).Paint(Palette::Panel).Stripe({1, 0.6f, 0}, 0.05f, 0.08f, Palette::Cool, 0.6f)};
}

Figure Cat(Color shell, Color accent) {
    // The inner cone reaches forward to 0.022 + 0.048 * 0.5 = 0.046, past the 0.078 * 0.55 = 0.043
    // of the outer one, so its colour shows at the front.
    Shape ear = Cone(0.078f, 0.15f, 8).Scale({1, 1, 0.55f}).Paint(shell) +
                Cone(0.048f, 0.1f, 8).Scale({1, 1, 0.5f}).Move({0, 0.022f, 0.022f}).Paint(Palette::Hot);
    // The foot is sunk 2.5 cm into the dome, so that no gap opens under the tilted base.
    ear.Rotate(Vec3(14, 12, -24)).Move(OnDome(0.11f, 76, -0.025f));
    const Shape whiskers = Tube({OnDome(0.08f, 16, 0.002f), OnDome(0.15f, 16, 0.004f)}, 0.004f, 4) +
                           Tube({OnDome(0.08f, 22, 0.002f), OnDome(0.145f, 36, 0.004f)}, 0.004f, 4);
    return {Dome(shell) + Rim(accent) + ear.MirrorX(),
            Shape(whiskers).MirrorX().Paint(Palette::Panel) +
                Standing(Ellipsoid({0.012f, 0.008f, 0.02f}, 8, 4), 0.06f, 36).MirrorX().Paint(Palette::Ink) +
                Standing(Ellipsoid({0.02f, 0.012f, 0.014f}, 8, 4), 0, 22).Paint(Palette::Hot)};
}

Figure Crown(Color shell, Color accent) {
    Shape point = Extrude({{-0.075f, 0}, {0.075f, 0}, {0.075f, 0.075f}, {0, 0.2f}, {-0.075f, 0.075f}}, 0.02f, 0.007f)
                      .Paint(accent);
    point += Sphere(0.022f, 8, 4).Move(Up * 0.205f).Paint(Palette::Paper);
    point +=
        Sphere(0.025f, 4, 2).Flat().Scale({1, 1.4f, 0.8f}).Move({0, 0.075f, 0.01f}).Paint(Palette::Cool).Glow(0.5f);
    // The lean outward and the move to the edge come before the copying, so each point leans away
    // from the middle. Points 0.15 wide all but close the ring, as an octagon at that distance has
    // sides of 2 * 0.185 * tan 22.5 = 0.153.
    return {Dome(shell) + Rim(Palette::Paper, 0.026f) +
            point.Rotate(Vec3(9, 0, 0)).Move(Forward * 0.185f).Around(Up, 8)};
}

Figure Horns(Color shell, Color accent) {
    Shape horn =
        Horn({{0.15f, 0.07f, 0.01f}, {0.26f, 0.1f, 0.02f}, {0.31f, 0.2f, 0.05f}, {0.27f, 0.32f, 0.09f}}, 0.052f);
    // Striped before it is mirrored: the band is measured toward +x, and the other horn would fall
    // outside it.
    horn.Paint(Palette::Paper).Stripe({1, 0.25f, 0}, 0, 0.225f, accent);
    // The ring has radius 0.2, and the scaling turns that into 0.196 by 0.208, the foot of the
    // dome.
    const Shape rivets =
        Sphere(0.012f, 6, 3).Move({0, 0.02f, 0.2f}).Around(Up, 12).Scale({0.98f, 1, 1.04f}).Paint(Palette::Gold);
    return {Dome(shell).Stripe(Right, -0.025f, 0.025f, accent).Stripe(Up, -1, 0.042f, accent) + rivets +
            horn.MirrorX()};
}

Figure Shark(Color shell, Color accent) {
    // Outline points read as forward and up. The root of the fin lies about 2 cm below the surface
    // of the dome, so the two join without a gap.
    Shape fins =
        SidePlate({{0.09f, 0.14f}, {0.02f, 0.27f}, {-0.13f, 0.35f}, {-0.085f, 0.24f}, {-0.11f, 0.13f}}, 0.04f, 0.015f);
    fins += SidePlate({{-0.17f, 0.09f},
                       {-0.27f, 0.1f},
                       {-0.37f, 0.21f},
                       {-0.33f, 0.07f},
                       {-0.35f, -0.02f},
                       {-0.26f, 0.04f},
                       {-0.18f, 0.02f}},
                      0.035f, 0.012f);
    Shape body = Dome(shell).Stripe(Up, -1, 0.04f, accent);
    // Pushes the snout forward but leaves the rim where it is, so the teeth still line up with it.
    // At z = 0.15 and y = 0.03 the push is 0.25 * 0.5 * 0.07, or 9 mm.
    body.Warp([](Vec3 at) {
        return at + Forward * std::pow(InverseLerp(0.1f, 0.2f, at.z), 2.0f) * InverseLerp(0, 0.06f, at.y) * 0.07f;
    });
    // Eleven teeth, turned point down by the negative scale. Each is moved to the front first and
    // then swung about the upright axis; turned first, they would all stand in one spot.
    for (int degrees = -75; degrees <= 75; degrees += 15)
        body += Cone(0.021f, 0.04f, 4)
                    .Scale({1, -1, 0.5f})
                    .Move({0, 0.002f, 0.193f})
                    .Rotate(AngleAxis(degrees, Up))
                    .Paint(Palette::White);
    return {body + fins.Paint(shell) + BeastEyes(0.145f, 42, Palette::White)};
}

Figure Propeller(Color shell, Color accent) {
    const Shape lens = Torus(0.05f, 0.015f, 12, 5).Paint(Palette::Steel) +
                       Ellipsoid({0.048f, 0.016f, 0.048f}, 12, 4).Paint(Palette::Cool).Glow(0.5f);
    // The tilt about its long axis gives the blade its pitch. Moved out by 0.1 with a half length
    // of 0.095, it starts 5 mm from the shaft.
    Shape rotor = Ellipsoid({0.095f, 0.008f, 0.034f}, 8, 4)
                      .Rotate(Vec3(22, 0, 0))
                      .Move({0.1f, 0.085f, 0})
                      .Around(Up, 3)
                      .Paint(accent);
    rotor += Cone(0.02f, 0.09f, 6, 0.008f).Paint(Palette::Steel) +
             Sphere(0.022f, 8, 4).Move(Up * 0.09f).Paint(Palette::Gold);
    const Shape flap = Ellipsoid({0.026f, 0.085f, 0.062f}, 8, 6).Move({0.18f, -0.055f, -0.02f}).Paint(shell);
    return {Dome(shell).Stripe({0, 1, -0.25f}, 0.035f, 0.07f, Palette::Panel) + Rim(Palette::Paper, 0.018f) +
            Standing(Shape(lens).Move(Up * 0.01f), 0.064f, 30).MirrorX() + Standing(rotor, 0, 80) +
            Shape(flap).MirrorX()};
}

Figure Winged(Color shell, Color accent) {
    Shape wing = Ellipsoid({0.018f, 0.045f, 0.045f}, 8, 6).Paint(accent);
    // Moving each feather back by its own half length puts its front end at the origin, so the
    // turn fans them all from one root: the longest is raised by 52 degrees, the last and shortest
    // droops by 5.
    for (int i = 0; i < 4; ++i) {
        const float length = 0.16f - 0.022f * i;
        wing += Ellipsoid({0.012f, 0.033f, length}, 6, 6)
                    .Move(Forward * -length)
                    .Rotate(Vec3(52 - 19 * i, 0, 0))
                    .Paint(Palette::White);
    }
    return {Dome(shell).Stripe(Right, -0.03f, 0.03f, accent) + Rim(accent) +
            wing.Rotate(Vec3(0, -14, -14)).Move({0.192f, 0.06f, 0.03f}).MirrorX()};
}

Figure Dragon(Color shell, Color accent) {
    Shape helmet = Dome(shell) + Rim(shell.Scaled(0.7f)) +
                   Ellipsoid({0.105f, 0.05f, 0.12f}, 12, 6).Move({0, 0.04f, 0.19f}).Paint(shell);
    // Collects all that belongs to one side, so that a single mirroring at the end makes the pair.
    Shape side =
        Horn({OnDome(0.09f, 75, -0.02f), {0.13f, 0.25f, -0.01f}, {0.15f, 0.29f, -0.12f}, {0.15f, 0.37f, -0.2f}}, 0.036f)
            .Paint(Palette::Paper);
    side += Sphere(0.013f, 6, 3).Move({0.035f, 0.072f, 0.265f}).Paint(Palette::Ink);
    side += Cone(0.016f, 0.045f, 5).Scale({1, -1, 1}).Move({0.062f, 0.015f, 0.245f}).Paint(Palette::White);
    side +=
        SidePlate({{0.03f, 0}, {-0.13f, 0.13f}, {-0.1f, 0.05f}, {-0.17f, 0.02f}, {-0.09f, -0.01f}, {-0.12f, -0.07f}},
                  0.014f)
            .Rotate(Vec3(0, -32, 0))
            .Move({0.18f, 0.03f, -0.02f})
            .Paint(accent)
            .Glow(0.5f);
    // Five spines from 60 to 160 degrees, flattened sideways and sunk 8 mm. Paint and glow apply
    // to the new spine alone, as they bind before the addition.
    for (int degrees = 60; degrees <= 160; degrees += 25)
        helmet += Standing(Cone(0.042f, 0.085f, 6).Scale({0.45f, 1, 1}).Move(Up * -0.008f), 0, degrees)
                      .Paint(accent)
                      .Glow(0.5f);
    return {helmet + side.MirrorX() + BeastEyes(0.085f, 40, Palette::Gold)};
}

// Turns about the centre of the rim: its front rises by 0.208 * sin 18 = 0.064 to a height of
// 0.10, and its back sinks to -0.028.
Pose Worn() {
    return {RimCentre, AngleAxis(TipBack, Right)};
}

} // namespace

Figure HelmetShape(HelmetStyle style, Color shell, Color accent) {
    // In the order of HelmetStyle.
    constexpr std::array Makers{Road, Skate, Teardrop, Cat, Crown, Horns, Shark, Propeller, Winged, Dragon};
    // A new style needs its function at the same place in the list as in the enum. `at` throws for
    // a number past the end, but a swapped order would give the wrong helmet without an error.
    return Makers.at(static_cast<int>(style))(shell, accent).Place(Worn());
}

Shape DistantHelmetShape(Color shell, Color accent) {
    // Half the sides and rings of the full dome and no rim. The stretch comes before the placing,
    // so it runs along the helmet and not along the tilted head.
    return Dome(shell, 10, 3).Scale({1, 1, 1.12f}).Stripe(Right, -0.035f, 0.035f, accent).Place(Worn());
}

} // namespace Tessaro::Art
