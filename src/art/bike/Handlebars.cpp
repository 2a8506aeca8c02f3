/*
 * Builds the handlebar and places the rider's right wrist on it, both from one table. HalfBarOf
 * lists the points of the right half with the clamp at the origin; HandlebarShape lays tubes
 * through them, mirrors the half, moves it to the clamp and adds the stem. RightWrist reads the
 * grip and hand angles of the same entry and gives a pose relative to the clamp, so a bar that
 * changes shape needs its grip moved too.
 */
#include "art/bike/BikeGeometry.h"
#include "art/bike/BikeShapes.h"

namespace Tessaro::Art {

namespace {

using namespace BikeGeometry;

constexpr float BarRadius = 0.014f;
/// From the wrist to the middle of the closed hand.
constexpr float PalmLength = 0.062f;

/// The right half of a handlebar, seen from the clamp.
struct HalfBar {
    std::vector<Vec3> metal;
    std::vector<Vec3> taped;
    /// A brake lever, or what else is bolted on.
    std::vector<Vec3> fitting;
    // The middle of the closed hand, from which RightWrist steps back to the wrist.
    Vec3 grip;
    /// How far the fingers point forward from hanging down, and how far the palm is turned inward.
    float handPitch;
    float handRoll;
};

HalfBar HalfBarOf(BikeHandleType handlebar) {
    switch (handlebar) {
    case BikeHandleType::DROP:
        return {{{0, 0, 0}, {0.08f, 0, 0}},
                {{0.08f, 0, 0},
                 {0.18f, 0, 0.01f},
                 {0.21f, -0.005f, 0.09f},
                 {0.21f, -0.07f, 0.135f},
                 {0.215f, -0.135f, 0.09f},
                 {0.22f, -0.145f, -0.01f}},
                {{0.21f, -0.01f, 0.1f}, {0.21f, 0.02f, 0.15f}, {0.21f, -0.05f, 0.175f}, {0.21f, -0.12f, 0.165f}},
                {0.21f, 0.012f, 0.085f},
                62,
                55};
    case BikeHandleType::BULLHORN:
        return {{{0, 0, 0}, {0.1f, 0, 0}},
                {{0.1f, 0, 0},
                 {0.18f, -0.01f, 0.01f},
                 {0.2f, -0.025f, 0.09f},
                 {0.2f, -0.015f, 0.18f},
                 {0.2f, 0.045f, 0.235f}},
                {},
                {0.2f, -0.012f, 0.125f},
                66,
                65};
    // The taped part is an extension of its own, and the fitting is the riser that carries it,
    // from y 0 to 0.03.
    case BikeHandleType::AERO:
        return {{{0, 0, 0}, {0.17f, -0.01f, 0.02f}, {0.2f, -0.015f, 0.06f}, {0.2f, -0.005f, 0.15f}},
                {{0.075f, 0.03f, -0.07f}, {0.07f, 0.03f, 0.05f}, {0.055f, 0.04f, 0.17f}, {0.05f, 0.13f, 0.255f}},
                {{0.07f, 0, 0}, {0.07f, 0.03f, 0}},
                {0.055f, 0.085f, 0.215f},
                95,
                85};
    case BikeHandleType::RISE:
        return {{{0, 0, 0}, {0.06f, 0.005f, 0}, {0.12f, 0.09f, -0.02f}, {0.19f, 0.115f, -0.05f}},
                {{0.19f, 0.115f, -0.05f}, {0.32f, 0.12f, -0.11f}},
                {{0.18f, 0.11f, -0.04f}, {0.21f, 0.1f, 0}, {0.3f, 0.1f, -0.04f}},
                {0.255f, 0.122f, -0.08f},
                68,
                8};
    case BikeHandleType::FLAT:
        return {{{0, 0, 0}, {0.2f, 0.012f, -0.01f}},
                {{0.2f, 0.012f, -0.01f}, {0.33f, 0.02f, -0.03f}},
                {{0.18f, 0.01f, -0.01f}, {0.21f, 0, 0.04f}, {0.3f, -0.005f, 0.035f}},
                {0.265f, 0.022f, -0.02f},
                58,
                0};
    }
    return {};
}

} // namespace

Pose BikeGeometry::RightWrist(BikeHandleType handlebar) {
    const HalfBar bar = HalfBarOf(handlebar);
    // The roll turns about the hand's own axis first, so only the pitch moves the wrist. For the
    // drop bar, 62 degrees put it 0.029 above and 0.055 behind the grip.
    const Quat rotation = AngleAxis(-bar.handPitch, Right) * AngleAxis(bar.handRoll, Up);
    return {bar.grip + rotation * Up * PalmLength, rotation};
}

Figure HandlebarShape(const BikeDesign& design, Detail detail) {
    const HalfBar bar = HalfBarOf(design.handlebar);
    const int sides = ByDetail(detail, 6, 3);
    const auto bent = [&](const std::vector<Vec3>& points, float radius) {
        return Tube(Spline(points, ByDetail(detail, 3, 1)), radius, sides);
    };

    Shape half =
        bent(bar.metal, BarRadius).Paint(Palette::Steel) + bent(bar.taped, BarRadius * 1.3f).Paint(design.leather);
    if (!bar.fitting.empty() && detail == Detail::Close) {
        half += bent(bar.fitting, BarRadius * 0.6f).Paint(Palette::Steel);
    }
    // Carries on the line of the head tube by half its length.
    const Vec3 stemBend = HeadTop + (HeadTop - HeadBottom) * 0.5f;
    // The stem is added after the mirror because it lies in the middle. It ends 0.02 ahead of the
    // clamp, more than the bar's radius of 0.014, so it encloses the bar.
    return {half.MirrorX().Move(BarClamp) +
            Tube({HeadTop, stemBend, BarClamp + Forward * 0.02f}, 0.019f, sides).Paint(Palette::Panel)};
}

} // namespace Tessaro::Art
