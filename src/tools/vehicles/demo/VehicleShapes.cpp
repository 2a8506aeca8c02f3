/*
 * Models the motorbike and the quad out of simple solids, with helpers for the parts that both
 * share. Each part that moves on its own gets its own figure, so the body, steering head, fork
 * legs and arms can be placed separately. Vehicle parts are drawn in the vehicle's frame, x to the
 * right, y up and z forward, around the joint positions of its layout; wheels, coils and dampers
 * are drawn around their own origin. Paired details are built on the right and mirrored, so
 * anything central or one-sided has to be added after the mirroring.
 */
#include "tools/vehicles/demo/VehicleShapes.h"

#include "art/Palette.h"

namespace Halvoss {

using namespace Tessaro::Art;
using namespace Palette;

namespace {

// Lays a shape that stands along y across the vehicle, along x. Cylinders and rings are made
// upright and need this to sit on an axle.
constexpr Vec3 AxleFromUpright{0, 0, 90};

Shape Rod(Vec3 from, Vec3 to, float radius, Color color) {
    return Tube({from, to}, radius, 8).Paint(color);
}

Shape Casing(Vec3 centre, Vec3 size, Color color) {
    return BevelledBox(size, 0.03f).Paint(color).Move(centre);
}

/// A rounded panel that runs along z through its sections.
Shape Moulding(const std::vector<Section>& sections, Color color) {
    return Sweep(Spline(sections, 3), 10).Paint(color);
}

// `clamp` is the middle of the bar and `grip` the middle of the right hand's grip. The bar is bent
// through `rise` and stops at the grip's inner end, 0.07 short of its middle, where the rubber
// takes over.
Shape Handlebar(Vec3 clamp, Vec3 grip) {
    const Vec3 rise{0.15f, grip.y, grip.z + 0.03f};
    const Vec3 inner = grip - Right * 0.07f;
    Shape half = Tube({clamp, clamp + Right * 0.07f, rise, inner}, 0.014f).Paint(Steel);
    half += Rod(inner, grip + Right * 0.07f, 0.022f, Rubber);
    half += Ellipsoid({0.09f, 0.04f, 0.025f}, 8, 5).Paint(Paper).Move(grip + Forward * 0.09f);
    // The crossbar already spans both sides, so it joins after the mirroring.
    return half.MirrorX() + Rod(OnSide(rise, -0.7f), OnSide(rise, 0.7f), 0.028f, Gold);
}

Shape Saddle(Vec3 top, float width) {
    // The sections run from back to front around `top`; the nose is narrowed to half the width and
    // rises above it.
    return Moulding({{top + Vec3(0, -0.01f, -0.42f), {width * 0.6f, 0.025f}},
                     {top + Vec3(0, -0.05f, -0.1f), {width, 0.055f}},
                     {top + Vec3(0, -0.04f, 0.15f), {width * 0.9f, 0.055f}},
                     {top + Vec3(0, 0.05f, 0.36f), {width * 0.5f, 0.03f}}},
                    Palette::Panel);
}

Shape Engine(Vec3 centre) {
    Shape engine = Casing(centre, {0.26f, 0.22f, 0.38f}, Slate);
    // A cylinder starts at its base, so it is pulled down by half its length before it is turned.
    // At 0.32 it sticks out of the casing by 0.03 on either side.
    engine += Cylinder(0.085f, 0.32f).Paint(Steel).Move(Up * -0.16f).Rotate(AxleFromUpright).Move(centre);
    return engine += Box({0.2f, 0.022f, 0.2f}).Paint(Steel).Repeat(Up * 0.04f, 4).Move(centre + Vec3(0, 0.13f, 0.07f));
}

Shape Silencer(Vec3 from, Vec3 to) {
    // The dark outlet carries on for 0.05 in the same direction, so `from` and `to` must differ.
    return Rod(from, to, 0.052f, Steel) + Rod(to, to + Normalized(to - from) * 0.05f, 0.036f, Ink);
}

} // namespace

Figure WheelShape(float radius, float width, Color rim) {
    constexpr int Knobs = 18;
    constexpr float Wall = 0.055f;
    // The radius inside the tyre. Spokes and disc are sized by it, so a wheel's radius must be
    // well above 0.11.
    const float bead = radius - 2 * Wall;
    // A narrow wheel gets wire spokes and a wide one a disc with five bars; at a radius of 0.3 the
    // change comes at a width of 0.15.
    const bool isSpoked = width < radius / 2;

    Figure wheel;
    // The ring's tube is 0.11 thick, and the scale along the axle stretches it to the full width.
    // The tyre ends 0.008 inside the radius, which leaves room for the knobs.
    wheel.inked = Torus(radius - Wall - 0.008f, Wall, 20, 8).Scale({1, width / (2 * Wall), 1}).Paint(Rubber);
    wheel.inked += Torus(bead - 0.01f, 0.02f, 20, 6).Scale({1, width / 0.07f, 1}).Paint(rim);
    wheel.inked += Cylinder(0.06f, width + 0.02f).Paint(Steel).Move(Up * -(width / 2 + 0.01f));
    // The knob's outer face comes to 0.003 short of the radius, 5 mm proud of the tyre, so the
    // tread stays within the given size.
    const Shape knob = Box({0.03f, width * 0.36f, 0.045f}).Paint(Rubber.Scaled(1.7f)).Move(Right * (radius - 0.018f));
    // Eighteen knobs are 20 degrees apart, so turning the second row by 10 staggers it against the
    // first.
    wheel.fine = (Shape(knob).Move(Up * width * 0.22f) + Shape(knob).Move(Up * width * -0.22f).Rotate(Up * 10.0f))
                     .Around(Up, Knobs);
    if (isSpoked) {
        wheel.fine += Tube({{0.04f, 0, 0.03f}, {bead, 0, 0}}, 0.005f, 3).Paint(Steel).Around(Up, 14);
    } else {
        wheel.fine += Cylinder(bead, width * 0.4f, 14).Paint(Palette::Panel).Move(Up * width * -0.2f);
        wheel.fine += Box({bead, width * 0.55f, 0.05f}).Paint(rim).Move(Right * bead / 2.0f).Around(Up, 5);
    }
    // All of the above is built around an upright axle; this one turn lays the finished wheel on
    // its side.
    return wheel.Place({Vec3(0), FromEuler(AxleFromUpright)});
}

Figure CoilShape(float length) {
    constexpr int Points = 6 * 8;
    std::vector<Vec3> wire;
    // Six turns of eight points, 45 degrees apart. The loop includes the last point, so the wire
    // ends at exactly `length`, on the side where it began.
    for (int i = 0; i <= Points; ++i)
        wire.push_back(AngleAxis(45.0f * i, Forward) * Right * 0.045f + Forward * (length * i / Points));
    return {.fine = Tube(wire, 0.011f, 4).Paint(Gold)};
}

Figure DamperShape(float length, float radius, Color color) {
    // Like the coil, it starts at the origin and runs along z, so one pose can aim both. The ball
    // marks the end at the origin.
    return {Rod(Vec3(0), Forward * length, radius, color) + Sphere(0.04f, 8, 5).Paint(color)};
}

Figure Motocross::Body() {
    // The frame's loop leaves the steering head and returns just below it. Its first point is the
    // head itself, so the mirrored halves meet there.
    Shape side = Tube({Head,
                       {0.1f, 0.8f, 0.02f},
                       OnSide(Arm.hinge, 1) + Right * 0.12f,
                       {0.1f, 0.3f, -0.04f},
                       {0.07f, 0.3f, 0.22f},
                       {0.02f, 0.6f, 0.34f},
                       Head - Up * 0.08f},
                      0.022f)
                     .Paint(Palette::Panel);
    side += Rod({0.11f, 0.52f, -0.13f}, {0.08f, 0.8f, -0.58f}, 0.015f, Palette::Panel);
    // A side plate's outline is given as z and y, and the move then sets it out to the side.
    side += SidePlate({{0.4f, 0.93f}, {0.12f, 0.95f}, {-0.12f, 0.79f}, {0.14f, 0.72f}, {0.27f, 0.62f}}, 0.04f, 0.012f)
                .Paint(Orange)
                .Stripe(Normalized(Vec3(0, 1, -0.4f)), 0.68f, 0.73f, Paper)
                .Move(Right * 0.125f);
    side += SidePlate({{-0.2f, 0.79f}, {-0.72f, 0.85f}, {-0.55f, 0.69f}, {-0.34f, 0.64f}}, 0.03f, 0.01f)
                .Paint(Paper)
                .Move(Right * 0.11f);
    side += Rod({0.1f, Seat.peg.y - 0.02f, Seat.peg.z}, Seat.peg + Vec3(0.06f, -0.02f, 0), 0.018f, Steel);

    // Engine and saddle are central, and the exhaust below runs on the right alone, so none of
    // them may be mirrored.
    Shape body = side.MirrorX() + Engine({0, 0.43f, 0.1f}) + Saddle(Seat.saddle, 0.115f);
    body += Ellipsoid({0.13f, 0.12f, 0.22f}).Paint(Orange).Move({0, 0.86f, 0.17f});
    body += Cylinder(0.035f, 0.04f).Paint(Ink).Move({0, 0.96f, 0.22f});
    body += Moulding({{{0, 0.95f, -1.05f}, {0.05f, 0.01f}},
                      {{0, 0.87f, -0.78f}, {0.11f, 0.03f}},
                      {{0, 0.79f, -0.45f}, {0.12f, 0.04f}}},
                     Orange);
    // The pipe's last point is the silencer's first, so the two have to be changed together.
    body += Tube(Spline({Vec3(0, 0.62f, 0.24f), {0.1f, 0.54f, 0.34f}, {0.16f, 0.58f, 0.1f}, {0.16f, 0.68f, -0.45f}}, 3),
                 0.024f)
                .Paint(Steel);
    return {body + Silencer({0.16f, 0.68f, -0.45f}, {0.17f, 0.79f, -0.86f})};
}

Figure Motocross::SteeringHead() {
    // The fork's line, from the head to the front axle. The outer tubes follow it, and the clamps
    // are set along it at 0 and 0.17.
    const Vec3 down = Normalized(FrontAxle - Head);
    const Vec3 leg = Head + Right * 0.095f;
    Shape head = Rod(leg - down * 0.04f, leg + down * 0.42f, 0.031f, Gold).MirrorX();
    for (const float along : {0.0f, 0.17f})
        head += Box({0.26f, 0.035f, 0.08f}).Paint(Palette::Panel).Rotate(Right * -Rake).Move(Head + down * along);
    head += BevelledBox({0.23f, 0.26f, 0.03f}, 0.012f)
                .Paint(Paper)
                .Stripe(Up, -0.04f, 0.04f, Hot)
                .Rotate(Right * -Rake)
                .Move(Head + Vec3(0, -0.03f, 0.09f));
    head += Moulding({{{0, 0.76f, 0.38f}, {0.06f, 0.015f}},
                      {{0, 0.86f, 0.58f}, {0.095f, 0.03f}},
                      {{0, 0.88f, 0.82f}, {0.085f, 0.025f}},
                      {{0, 0.83f, 1.03f}, {0.04f, 0.01f}}},
                     Orange);
    return {head + Handlebar(Head + Vec3(0, 0.05f, -0.02f), Seat.grip)};
}

Figure Motocross::ForkLegs() {
    const Vec3 up = Normalized(Head - FrontAxle);
    // Uses the same line and the same 0.095 offset as the steering head's tubes but is thinner, so
    // the legs slide inside them as the suspension moves.
    const Vec3 foot = FrontAxle + Right * 0.095f;
    Shape leg = Rod(foot, foot + up * 0.5f, 0.02f, Steel) + Rod(foot - up * 0.03f, foot + up * 0.16f, 0.032f, Paper);
    return {leg.MirrorX()};
}

Figure Motocross::Swingarm() {
    const Vec3 out = Right * 0.11f;
    // Two beams run from hinge to axle, one on each side of the wheel, and the rod across them
    // carries the foot of the coil.
    Shape arm = Sweep({{Arm.hinge + out, {0.02f, 0.05f}}, {Arm.axle + out, {0.018f, 0.028f}}}).Paint(Steel).MirrorX();
    return {arm + Rod(Arm.coilFoot - out, Arm.coilFoot + out, 0.022f, Steel)};
}

Figure SportQuad::Body() {
    // `outward` is 1 in front and -1 at the rear, which flips the profile along z. The low end of
    // each fender thus faces the rider's feet: 0.4 behind the front axle and 0.4 ahead of the rear
    // one.
    const auto fender = [](float z, float outward) {
        return Moulding({{{0.42f, 0.5f, z - outward * 0.4f}, {0.13f, 0.015f}},
                         {{0.39f, 0.72f, z - outward * 0.24f}, {0.21f, 0.03f}},
                         {{0.37f, 0.78f, z}, {0.25f, 0.035f}},
                         {{0.36f, 0.77f, z + outward * 0.28f}, {0.14f, 0.015f}}},
                        Cool)
            .Stripe(Right, 0.42f, 0.49f, Paper);
    };
    Shape side = fender(FrontArm.axle.z, 1) + fender(RearArm.axle.z, -1);
    // The last point lies at x 0, so the mirrored tubes join behind the seat.
    side += Tube({{0.1f, 0.66f, 0.9f},
                  {0.14f, 0.5f, 1.04f},
                  {0.13f, 0.33f, 0.86f},
                  {0.15f, 0.3f, -0.2f},
                  {0.14f, 0.72f, -0.6f},
                  {0.13f, 0.86f, -1},
                  {0, 0.86f, -1.03f}},
                 0.022f)
                .Paint(Palette::Panel);
    side += Casing(Seat.peg + Vec3(0.03f, -0.035f, 0), {0.32f, 0.07f, 0.42f}, Palette::Panel);
    // Mirrored with the side, this makes a pair of headlamps; the single tail light is added to
    // the body later.
    side += Ellipsoid({0.06f, 0.04f, 0.04f}, 8, 5).Paint(Gold).Glow().Move({0.11f, 0.73f, 0.9f});

    Shape body = side.MirrorX() + Engine({0, 0.44f, 0.05f}) + Saddle(Seat.saddle, 0.15f);
    body += Moulding({{{0, 0.78f, -0.92f}, {0.14f, 0.03f}},
                      {{0, 0.72f, -0.5f}, {0.24f, 0.07f}},
                      {{0, 0.69f, -0.15f}, {0.16f, 0.09f}},
                      {{0, 0.79f, 0.22f}, {0.18f, 0.15f}},
                      {{0, 0.77f, 0.62f}, {0.24f, 0.1f}},
                      {{0, 0.68f, 0.97f}, {0.1f, 0.04f}}},
                     Cool)
                .Stripe(Right, -0.04f, 0.04f, Paper);
    body += Rod({-0.26f, 0.5f, 1.05f}, {0.26f, 0.5f, 1.05f}, 0.035f, Steel);
    body += Box({0.16f, 0.05f, 0.04f}).Paint(Hot).Glow().Move({0, 0.76f, -0.94f});
    return {body + Silencer({0.1f, 0.58f, -0.45f}, {0.1f, 0.64f, -0.92f})};
}

Figure SportQuad::SteeringHead() {
    // The column reaches down and forward from the head, and shares its top with the handlebar's
    // clamp.
    Shape head = Rod(Head + Vec3(0, -0.2f, 0.07f), Head + Up * 0.03f, 0.028f, Palette::Panel);
    head += BevelledBox({0.2f, 0.14f, 0.04f}, 0.015f).Paint(Paper).Rotate(Right * -Rake).Move(Head + Forward * 0.06f);
    return {head + Handlebar(Head + Up * 0.03f, Seat.grip)};
}

// Serves front and rear alike through the layout it is given. It draws one arm and does not mirror
// it, because each wheel's arm moves by itself.
Figure SportQuad::Arm(const ArmLayout& arm) {
    const Vec3 knuckle = OnSide(arm.axle, 0.72f);
    Shape links = Rod(arm.hinge, knuckle, 0.025f, Hot) + Rod(knuckle, arm.axle, 0.03f, Steel);
    return {links + Rod(OnSide(arm.hinge, 0.3f), arm.coilFoot, 0.02f, Hot)};
}

} // namespace Halvoss
