/*
 * Builds the rider without the head as one skinned shape, which BodyShape joins from trunk, arms
 * and legs. The tubes of each part come from tables of level slices that Stack lofts, and are
 * painted by height and bound to bones. Arms and legs are made once, as a right limb hanging from
 * the origin; BothSides mirrors it and shifts its bone numbers. The order of steps counts: stripes
 * and joint weights go by the limb's own coordinates, so they come before the limb is moved to its
 * root.
 */
#include "art/rider/RiderShapes.h"
#include "art/rider/Skeleton.h"

namespace Tessaro::Art {

namespace {

using namespace Skeleton;

/// A level slice of an upright part: its height, its half width and half depth, and how far forward it lies.
struct Slice {
    float y;
    // Width and depth are multiplied by the rider's build; the height and z are not.
    float width;
    float depth;
    float z = 0;
    /// Kept in the coarser models too.
    bool isKey = true;
};

constexpr bool CloseOnly = false;

// Both ends stay open, so a table either closes itself with a slice of no width, as at the
// shoulder, or hides its end inside the next part.
Shape Stack(const std::vector<Slice>& slices, int sides, float build, Detail detail) {
    std::vector<std::vector<Vec3>> rings;
    for (const Slice& slice : slices) {
        // A sleeve, for example, keeps four of its seven slices in the coarser models.
        if (!slice.isKey && detail != Detail::Close) continue;
        std::vector<Vec3>& ring = rings.emplace_back();
        for (const Vec2 point : CircleOutline(build, sides))
            ring.emplace_back(point.x * slice.width, slice.y, slice.z + point.y * slice.depth);
    }
    return Loft(rings, Ends::Open);
}

/// A limb is modelled hanging from the origin. Skin near the hinge passes over to the joint's bone.
Shape BoundAsLimb(Shape limb, const LimbSize& size) {
    constexpr float JointReach = 0.1f;
    for (Vertex& vertex : limb.vertices) {
        const float aboveHinge = vertex.position.y + size.upper;
        vertex.bone = aboveHinge > 0 ? Upper : Lower;
        vertex.secondBone = Joint;
        // The weight is 1 at the hinge and falls to 0 at 0.1 from it; 0.04 away it is 0.6. As the
        // joint's bone has all the weight at the hinge, the switch from Upper to Lower does not
        // show as a step there.
        vertex.secondWeight = InverseLerp(JointReach, 0, std::abs(aboveHinge));
    }
    return limb;
}

/// From a right limb whose bones are counted from zero.
Shape BothSides(const Shape& limb, Bone right, Bone left) {
    const auto from = [](Shape side, Bone first) {
        for (Vertex& vertex : side.vertices) {
            // Both indices count from the limb's first bone, so they have to be shifted together.
            vertex.bone += first;
            vertex.secondBone += first;
        }
        return side;
    };
    return from(limb, right) + from(Shape(limb).Scale({-1, 1, 1}), left);
}

Shape Fingers() {
    constexpr float Radius = 0.0135f;
    const auto finger = [](const std::vector<Vec3>& path) {
        std::vector<Section> sections;
        for (const Vec3 point : path)
            sections.push_back({point, Vec2(Radius)});
        // One more section, 0.7 of a radius further on and half as thick, rounds off the tip. Its
        // direction comes from the last two points, so a path needs at least two, and these must
        // differ.
        sections.push_back(
            {path.back() + Normalized(path.back() - path[path.size() - 2]) * Radius * 0.7f, Vec2(Radius * 0.5f)});
        return Sweep(sections, 5);
    };
    Shape fist = finger({{0, -0.07f, 0.012f}, {0, -0.108f, 0.002f}, {0, -0.108f, -0.03f}, {0, -0.085f, -0.04f}});
    // The fingers are 0.022 apart but 0.027 thick, so they overlap and leave no gaps. The thumb is
    // added after the Repeat, or there would be four.
    fist.Move(Right * -0.033f).Repeat(Right * 0.022f, 4);
    fist += finger({{-0.03f, -0.03f, -0.01f}, {-0.056f, -0.055f, -0.03f}, {-0.047f, -0.075f, -0.044f}});

    Shape open = finger({{-0.03f, -0.035f, -0.006f}, {-0.085f, -0.07f, -0.014f}});
    // The tips fan out to 1.9 times x, and the outer fingers are shorter: they end at -0.142, the
    // inner ones at -0.154.
    for (const float x : {-0.03f, -0.01f, 0.01f, 0.03f})
        open += finger({{x, -0.07f, 0}, {x * 1.9f, -0.16f + std::abs(x) * 0.6f, -0.008f}});
    // Both sets of fingers are in the mesh at once, each on a bone of its own, which lets one be
    // shown without the other.
    return fist.Bind(Fist) + open.Bind(OpenHand);
}

Shape Hand(const RiderDesign& design, Detail detail) {
    Shape hand = Ellipsoid({0.05f, 0.062f, 0.038f}, ByDetail(detail, 8, 5), ByDetail(detail, 5, 3));
    hand.Move({0, -0.045f, 0}).Paint(design.shorts);
    if (detail != Detail::Close)
        return (hand + Ellipsoid({0.046f, 0.032f, 0.036f}, 5, 3).Move({0, -0.09f, -0.012f}).Paint(design.skin))
            .Bind(End);
    hand += Cylinder(0.039f, 0.022f, 8).Move(Up * -0.006f).Paint(design.accent);
    // Bind sets the bones of the whole shape it is called on, so the fingers are joined afterwards
    // to keep theirs.
    return hand.Bind(End) + Fingers().Paint(design.skin).Glow(SkinGlow);
}

Shape Shoe(const RiderDesign& design, Detail detail) {
    // Sections from heel to toe, each standing on the sole: half width, height, z.
    std::vector<std::vector<Vec3>> rings;
    const auto close = {Vec3(0.02f, 0.06f, -0.072f), Vec3(0.044f, 0.105f, -0.055f), Vec3(0.052f, 0.115f, 0.03f),
                        Vec3(0.056f, 0.075f, 0.11f), Vec3(0.044f, 0.056f, 0.175f),  Vec3(0.016f, 0.034f, 0.198f)};
    const auto distant = {Vec3(0.04f, 0.1f, -0.06f), Vec3(0.055f, 0.11f, 0.04f), Vec3(0.035f, 0.04f, 0.19f)};
    for (const Vec3 size : detail == Detail::Close ? close : distant) {
        std::vector<Vec3>& ring = rings.emplace_back();
        // The underside of the circle is cut flat to make the sole. With a height of 0.1, y = 1
        // gives 0.1, y = 0 gives 0.035, and y below about -0.54 gives 0. Taking off AnkleHeight
        // puts the ankle at the origin.
        for (const Vec2 point : CircleOutline(1, ByDetail(detail, 10, 5)))
            ring.emplace_back(point.x * size.x, std::max(0.0f, 0.35f + 0.65f * point.y) * size.y - AnkleHeight, size.z);
    }
    Shape shoe = Loft(rings).Paint(Palette::Paper);
    if (detail == Detail::Close) {
        shoe.Stripe({0, -0.6f, 1}, 0.05f, 0.085f, design.jersey);
        shoe.Stripe(Up, -1, 0.016f - AnkleHeight, design.accent);
    }
    return shoe;
}

Shape Arms(const RiderDesign& design, Detail detail) {
    const LimbSize size = Arm(design.build);
    const int sides = ByDetail(detail, 12, 5);
    // The last slice turns the cuff inward. The skin starts at -0.14, inside the sleeve, so no gap
    // opens between them.
    Shape sleeve = Stack({{0.06f, 0, 0},
                          {0.052f, 0.03f, 0.032f, 0, CloseOnly},
                          {0.03f, 0.052f, 0.056f},
                          {-0.01f, 0.062f, 0.067f, 0, CloseOnly},
                          {-0.06f, 0.063f, 0.067f},
                          {-0.15f, 0.057f, 0.06f},
                          {-0.152f, 0.04f, 0.04f, 0, CloseOnly}},
                         sides, design.build, detail);
    sleeve.Paint(design.jersey);
    // This colours everything below -0.115, so it has to run before the skin is joined on.
    if (detail != Detail::Distant) sleeve.Stripe(Up, -1, -0.115f, design.trim);
    Shape skin = Stack({{-0.14f, 0.05f, 0.053f},
                        {-0.21f, 0.045f, 0.048f, 0, CloseOnly},
                        {-0.27f, 0.042f, 0.043f},
                        {-0.33f, 0.046f, 0.047f, 0, CloseOnly},
                        {-0.39f, 0.043f, 0.043f},
                        {-0.535f, 0.031f, 0.029f}},
                       sides, design.build, detail);
    Shape arm = BoundAsLimb(sleeve + skin.Paint(design.skin).Glow(SkinGlow), size);
    // Added after BoundAsLimb, which would overwrite the hand's bones with those of the forearm.
    arm += Hand(design, detail).Move(Up * -(size.upper + size.lower));
    return BothSides(arm.Move(size.root), RightArm, LeftArm);
}

Shape Legs(const RiderDesign& design, Detail detail) {
    const int sides = ByDetail(detail, 12, 5);
    Shape shorts = Stack({{0.085f, 0, 0},
                          {0.06f, 0.056f, 0.064f, 0, CloseOnly},
                          {0, 0.082f, 0.094f},
                          {-0.12f, 0.086f, 0.096f, 0.004f, CloseOnly},
                          {-0.28f, 0.073f, 0.08f, 0.004f},
                          {-0.282f, 0.05f, 0.05f, 0, CloseOnly}},
                         sides, design.build, detail);
    shorts.Paint(design.shorts);
    if (detail != Detail::Distant) shorts.Stripe(Up, -1, -0.24f, design.jersey);
    Shape skin = Stack({{-0.27f, 0.067f, 0.074f, 0.004f},
                        {-0.35f, 0.059f, 0.064f, 0.002f, CloseOnly},
                        {-0.42f, 0.054f, 0.057f},
                        {-0.48f, 0.054f, 0.059f, -0.004f, CloseOnly},
                        {-0.55f, 0.058f, 0.066f, -0.012f},
                        {-0.64f, 0.048f, 0.053f, -0.008f, CloseOnly},
                        {-0.74f, 0.036f, 0.039f, 0, CloseOnly},
                        {-0.83f, 0.034f, 0.037f}},
                       sides, design.build, detail);
    skin.Paint(design.skin).Glow(SkinGlow);
    // The second stripe paints over the first: a pale sock below -0.67 with a ring in the jersey's
    // colour from -0.715 to -0.69.
    if (detail != Detail::Distant)
        skin.Stripe(Up, -1, -0.67f, Palette::Paper).Stripe(Up, -0.715f, -0.69f, design.jersey);
    Shape leg = BoundAsLimb(shorts + skin, Leg);
    leg += Shoe(design, detail).Move(Up * -(Leg.upper + Leg.lower)).Bind(End);
    return BothSides(leg.Move(Leg.root), RightLeg, LeftLeg);
}

void PaintPattern(Shape& jersey, const RiderDesign& design) {
    switch (design.pattern) {
    case JerseyPattern::Band:
        jersey.Stripe(Up, 1.16f, 1.235f, design.trim).Stripe(Up, 1.125f, 1.143f, design.accent);
        break;
    case JerseyPattern::Sash:
        // Measured along a slanted axis, 0.6 * x + 0.8 * y. The band from 0.92 to 1 lies at y =
        // 1.15 to 1.25 in the middle and 0.075 lower at x = 0.1.
        jersey.Stripe({0.6f, 0.8f, 0}, 0.92f, 1, design.trim).Stripe({0.6f, 0.8f, 0}, 0.88f, 0.9f, design.accent);
        break;
    case JerseyPattern::Chevron:
        // Keeps the right half and paints it with stripes that rise outward; MirrorX then adds the
        // left half. The cut at x = 0 gives the V a sharp point.
        jersey.Trim(-Right, 0)
            .Stripe({-0.6f, 0.8f, 0}, 0.9f, 0.955f, design.trim)
            .Stripe({-0.6f, 0.8f, 0}, 0.845f, 0.87f, design.accent);
        jersey.MirrorX();
        break;
    }
}

Shape Trunk(const RiderDesign& design, Detail detail) {
    const int sides = ByDetail(detail, 16, 8);
    Shape pelvis = Stack({{0.8f, 0, 0, -0.02f},
                          {0.82f, 0.1f, 0.062f, -0.026f, CloseOnly},
                          {0.885f, 0.158f, 0.1f, -0.016f},
                          {0.99f, 0.14f, 0.102f}},
                         sides, design.build, detail);
    Shape jersey = Stack({{0.965f, 0.12f, 0.09f, 0, CloseOnly},
                          {0.967f, 0.153f, 0.114f, -0.004f},
                          {1.03f, 0.143f, 0.108f, 0, CloseOnly},
                          {1.1f, 0.145f, 0.108f},
                          {1.18f, 0.16f, 0.118f, 0.004f, CloseOnly},
                          {1.27f, 0.176f, 0.122f, 0.006f},
                          {1.335f, 0.186f, 0.102f, 0, CloseOnly},
                          {1.378f, 0.16f, 0.08f},
                          {1.4f, 0.1f, 0.064f, 0, CloseOnly},
                          {1.412f, 0.05f, 0.05f}},
                         sides, design.build, detail);
    PaintPattern(jersey.Paint(design.jersey), design);

    Shape trunk = pelvis.Paint(design.shorts) + jersey;
    if (detail == Detail::Close) trunk += Torus(0.06f, 0.017f, 10, 4).Move(NeckAt + Up * 0.008f).Paint(design.trim);
    // The weight passes from hips to chest over 0.22 of height, and at ChestAt.y it is 0.1 / 0.22,
    // about 0.45. The neck is joined later, as this would bind it to the wrong bones.
    trunk.Bind(Hips, Chest, [](Vec3 at) { return InverseLerp(ChestAt.y - 0.1f, ChestAt.y + 0.12f, at.y); });
    const Shape neck = Tube({NeckAt - Up * 0.03f, NeckAt + Up * 0.1f}, 0.05f, ByDetail(detail, 8, 4), Ends::Open);
    return trunk + Shape(neck).Paint(design.skin.Scaled(0.92f)).Glow(SkinGlow).Bind(Neck);
}

} // namespace

Figure BodyShape(const RiderDesign& design, Detail detail) {
    return {Trunk(design, detail) + Arms(design, detail) + Legs(design, detail)};
}

} // namespace Tessaro::Art
