/*
 * Builds the rider's head around the middle of the skull and places it at HeadAt at the very end.
 * Eyes, mouth, brows and cheeks are drawn flat in x and y, and Drawn lays them on the skin through
 * OnFace, which follows the same jaw curves as the skull. Layer numbers lift the drawings by small
 * steps and so decide what covers what. Expressions and whatever streams behind have bones of
 * their own, so they join after the rest is bound to the head. A distant head returns early, with
 * painted hair and sunglasses instead of eyes and locks.
 */
#include "art/rider/RiderShapes.h"
#include "art/rider/Skeleton.h"

namespace Tessaro::Art {

namespace {

using namespace Skeleton;

// The head is modelled around the middle of the skull.

constexpr Vec3 SkullRadii{0.162f, 0.165f, 0.16f};
constexpr Vec2 RightEye{0.068f, -0.014f};
constexpr float MouthHeight = -0.088f;
constexpr Color Blush = Color::Hex(0xFF7B7B);
constexpr Color Throat = Color::Hex(0x7A2238);

/// The jaw narrows toward the chin and comes forward.
float JawWidth(float y) {
    const float low = InverseLerp(-0.04f, -SkullRadii.y, y);
    // The width is 1 at y = -0.04, 0.97 halfway down and 0.88 at the chin. Squaring lets the
    // narrowing set in without a crease.
    return 1 - 0.12f * low * low;
}

float JawJut(float y) {
    const float low = InverseLerp(0, -SkullRadii.y, y);
    return 0.04f * low * low;
}

/// The point of the face that is seen at `at` from the front, `lift` off the skin.
Vec3 OnFace(Vec2 at, float lift = 0) {
    // Undoes the narrowing of the jaw to find the point on a unit sphere, whose third coordinate
    // then gives the depth. This has to match the Warp in HeadShape, or the drawings would sink
    // into the skin or float off it.
    const Vec2 unit{at.x / (SkullRadii.x * JawWidth(at.y)), at.y / SkullRadii.y};
    // A point outside the outline would ask for the root of a negative number; max gives it a
    // depth of 0 instead.
    const Vec3 round{unit, std::sqrt(std::max(0.0f, 1 - glm::dot(unit, unit)))};
    return Vec3(at, round.z * SkullRadii.z + JawJut(at.y)) + round * lift;
}

/// The face is lit as if it were flatter and tilted up, so that no band of shade cuts across it like a beard.
Vec3 FaceNormal(Vec3 at) {
    const Vec3 round = Normalized(at);
    // The blend grows from nothing at round.z = -0.2 to 0.75 at 0.5, so the back of the head keeps
    // its round shading.
    return Normalized(Lerp(round, Vec3(round.x * 0.5f, 0.3f, 1), InverseLerp(-0.2f, 0.5f, round.z) * 0.75f));
}

/// Lays a flat drawing on the face; higher layers cover lower ones.
Shape Drawn(Shape drawing, int layer, Color color) {
    constexpr float LayerGap = 0.0013f;
    for (Vertex& vertex : drawing.vertices) {
        vertex.position = OnFace(vertex.position, LayerGap * layer);
        // Taken from the new position, as for the skull, so that a drawing is shaded like the skin
        // under it.
        vertex.normal = FaceNormal(vertex.position);
    }
    return drawing.Paint(color);
}

Shape Oval(Vec2 centre, Vec2 radii, int sides = 14) {
    return Lathe({{1, 0}, {0, 0}}, sides).Rotate(Vec3(90, 0, 0)).Scale({radii, 1}).Move({centre, 0});
}

/// A brush stroke through the points, thickest in the middle.
Shape Stroke(const std::vector<Vec2>& points, float width) {
    std::vector<Vec3> path;
    for (const Vec2 point : points)
        path.emplace_back(point, 0);
    path = Spline(path, 3);
    std::vector<Section> sections;
    // The half width is a quarter of `width` at the ends and half of it in the middle. At least
    // two points are needed, as the step is divided by the count less one and path[1] sets how the
    // ribbon lies.
    for (std::size_t i = 0; i < path.size(); ++i)
        sections.push_back({path[i], Vec2(width * (0.25f + 0.25f * std::sin(Pi * i / (path.size() - 1))))});
    // Two sides make a ribbon with a face each way; the one that ends up facing inward is never seen.
    return Sweep(sections, 2, Ends::Open, glm::cross(path[1] - path[0], Forward));
}

Shape Eyes(const RiderDesign& design) {
    const Vec2 size{0.036f, design.look == Look::Scholar ? 0.036f : 0.043f};
    const Vec2 iris = RightEye + Vec2(-0.004f, -0.001f);
    Shape eye = Drawn(Oval(RightEye, size), 1, Palette::White).Glow(0.6f);
    eye += Drawn(Oval(iris, size * Vec2(0.72f, 0.86f)), 2, design.eyes).Glow(0.6f);
    eye += Drawn(Oval(iris + Vec2(0, 0.005f), size * Vec2(0.48f, 0.6f)), 3, Palette::Ink);
    // Counts in radii of the eye from its centre, so the lid follows when the size changes with
    // the look.
    const auto lid = [&](float x, float y) { return RightEye + size * Vec2(x, y); };
    eye +=
        Drawn(Stroke({lid(-1, 0.3f), lid(-0.45f, 0.9f), lid(0.45f, 0.9f), lid(1.1f, 0.2f)}, 0.013f), 4, Palette::Ink);
    if (design.look == Look::Ponytail)
        eye += Drawn(Stroke({lid(0.7f, 0.6f), lid(1.1f, 0.6f), lid(1.35f, 0.85f)}, 0.009f), 4, Palette::Ink);
    // Has to come before the glints, which would be flipped with the rest. From an iris at 0.064
    // they land at 0.073 and -0.055, both shifted to the right.
    eye.MirrorX();
    // Both glints come from the same side.
    for (const float side : {-1.0f, 1.0f})
        eye += Drawn(Oval({iris.x * side + 0.009f, iris.y + 0.013f}, Vec2(0.009f), 8), 5, Palette::White).Glow();
    return eye;
}

Shape Grin() {
    return Drawn(
        Stroke({{-0.036f, MouthHeight + 0.008f}, {0, MouthHeight - 0.008f}, {0.04f, MouthHeight + 0.012f}}, 0.009f), 2,
        Throat);
}

// Open and shut eyes, the smile and the open mouth are all in the mesh together, each on its own
// bone, so that a pose can choose between them.
Shape Expressions(const RiderDesign& design) {
    Shape shut =
        Drawn(Stroke({RightEye + Vec2(-0.033f, -0.012f), RightEye + Vec2(0, 0.014f), RightEye + Vec2(0.035f, -0.012f)},
                     0.014f),
              2, Palette::Ink);

    const Vec2 lip{0, MouthHeight + 0.012f};
    // Cutting the oval at the lip leaves its lower half, from -0.076 down to -0.12. The teeth end
    // at -0.088 and the tongue starts at -0.096, so these two can share layer 3.
    const Shape gape = Oval(lip, {0.04f, 0.044f}, 16).Trim(Up, lip.y);
    Shape open = Drawn(gape, 2, Throat) + Drawn(Oval(lip - Vec2(0, 0.031f), {0.021f, 0.011f}, 10), 3, Blush);
    open += Drawn(Oval(lip, {0.033f, 0.012f}, 12).Trim(Up, lip.y), 3, Palette::White).Glow(0.6f);
    return Eyes(design).Bind(OpenEyes) + shut.MirrorX().Bind(ShutEyes) + Grin().Bind(Smile) + open.Bind(OpenMouth);
}

Shape Marks(const RiderDesign& design) {
    // For Spiky the inner end of the brow drops from 0.05 to 0.04, the outer end rises from 0.048
    // to 0.058, and the stroke thickens from 0.011 to 0.016.
    const float frown = design.look == Look::Spiky ? 0.01f : 0;
    Shape marks =
        Drawn(Stroke({{0.032f, 0.05f - frown}, {0.066f, 0.058f}, {0.102f, 0.048f + frown}}, 0.011f + frown / 2), 2,
              design.hair.Scaled(0.7f));
    marks += Drawn(Oval({0.098f, -0.068f}, {0.022f, 0.012f}, 10), 1, Lerp(design.skin, Blush, 0.55f));
    // Comes before the nose, which lies in the middle, and the plaster, which is on one cheek
    // only. The glasses are mirrored by themselves.
    marks.MirrorX();
    marks +=
        Ellipsoid({0.015f, 0.014f, 0.022f}, 8, 5).Move(OnFace({0, -0.048f})).Paint(Lerp(design.skin, Blush, 0.25f));

    if (design.look == Look::Spiky) {
        const Shape plaster = Stroke({{0.078f, -0.084f}, {0.097f, -0.073f}, {0.116f, -0.06f}}, 0.02f);
        marks += Drawn(plaster, 3, Palette::Paper);
    } else if (design.look == Look::Scholar) {
        std::vector<Vec3> rim;
        for (const Vec2 point : CircleOutline(0.05f, 14))
            rim.push_back(OnFace(RightEye + point, 0.014f));
        // Repeating the first point closes the ring, as the tube itself is left open.
        rim.push_back(rim.front());
        Shape glasses = Tube(rim, 0.0055f, 4, Ends::Open);
        glasses += Tube({OnFace({0, 0}, 0.016f), OnFace({0.02f, -0.003f}, 0.014f)}, 0.005f, 4, Ends::Open);
        glasses +=
            Tube({OnFace({0.117f, -0.005f}, 0.014f), {0.163f, 0, 0.06f}, {0.17f, 0.005f, 0}}, 0.005f, 4, Ends::Open);
        marks += glasses.MirrorX().Paint(Palette::Panel);
    }
    return marks;
}

Shape Sunglasses(const RiderDesign& design) {
    std::vector<Section> band;
    // The band is pinched at the nose. Comparing with 0 is exact here, since the values come
    // straight from this list.
    for (const float x : {-0.158f, -0.11f, -0.045f, 0.0f, 0.045f, 0.11f, 0.158f})
        band.push_back({OnFace({x, 0}, 0.004f), {x == 0 ? 0.018f : 0.034f, 0.01f}});
    return Sweep(band, 4, Ends::Open, Up).Paint(Lerp(design.jersey, Palette::Ink, 0.75f));
}

/// A tuft that swells and ends in a point; it lies flat against the head.
Shape Lock(Vec3 root, Vec3 middle, Vec3 tip, float width) {
    const Vec2 radii{width, width * 0.5f};
    const std::vector<Section> sections{{root, radii * 0.8f}, {middle, radii}, {tip, Vec2(0)}};
    // The cross product is at right angles both to the lock's run and to the way out from the
    // skull, so the wide side lies along the head. The middle must not be in line with the root as
    // seen from the skull's centre, or the product is zero.
    return Sweep(Spline(sections, 2), 6, Ends::Open, glm::cross(middle - root, middle));
}

/// A lock over the forehead, from under the helmet to the point `tip`.
Shape Fringe(float rootX, Vec2 tip, float width) {
    return Lock(OnFace({rootX * 0.8f, 0.135f}), OnFace({Lerp(rootX, tip.x, 0.5f), 0.092f}, 0.012f), OnFace(tip, 0.012f),
                width);
}

/// A lock that hangs from under the helmet, `degrees` round from the nose.
Shape Hanging(float degrees, float tipHeight, float tipReach, float width) {
    // The root sinks toward the back: 0.095 at the nose, 0.045 at the side and about 0 at 168
    // degrees. The lock is built in front and then turned around Up, so tipReach is the tip's
    // distance from the upright axis.
    const float top = 0.045f + 0.05f * std::cos(Radians(degrees));
    return Lock({0, top, 0.145f}, {0, Lerp(top, tipHeight, 0.55f), 0.168f}, {0, tipHeight, tipReach}, width)
        .Rotate(AngleAxis(degrees, Up));
}

// The side and back locks are given for the right half and mirrored, while the fringe is listed
// lock by lock and so can be uneven. A look without a case gets no locks.
Shape Hair(const RiderDesign& design) {
    Shape locks;
    switch (design.look) {
    case Look::Spiky:
        locks = Hanging(72, -0.06f, 0.163f, 0.026f) + Hanging(118, -0.075f, 0.225f, 0.04f) +
                Hanging(143, -0.11f, 0.235f, 0.045f) + Hanging(168, -0.13f, 0.22f, 0.045f);
        return locks.MirrorX() + Fringe(-0.09f, {-0.122f, 0.05f}, 0.03f) + Fringe(-0.04f, {-0.055f, 0.056f}, 0.032f) +
               Fringe(0.005f, {0.006f, 0.026f}, 0.032f) + Fringe(0.05f, {0.072f, 0.06f}, 0.03f) +
               Fringe(0.09f, {0.126f, 0.048f}, 0.028f);
    case Look::Ponytail:
        locks = Hanging(66, -0.16f, 0.135f, 0.03f);
        return locks.MirrorX() + Fringe(0.02f, {-0.125f, 0.035f}, 0.04f) + Fringe(0.035f, {-0.045f, 0.045f}, 0.036f) +
               Fringe(0.04f, {0.012f, 0.04f}, 0.028f) + Fringe(0.07f, {0.124f, 0.04f}, 0.034f);
    case Look::Scholar:
        locks = Hanging(70, -0.085f, 0.158f, 0.03f) + Hanging(115, -0.11f, 0.17f, 0.045f) +
                Hanging(140, -0.13f, 0.165f, 0.05f) + Hanging(167, -0.14f, 0.16f, 0.05f);
        return locks.MirrorX() + Fringe(-0.07f, {-0.125f, 0.045f}, 0.032f) + Fringe(-0.045f, {0.01f, 0.035f}, 0.034f) +
               Fringe(-0.01f, {0.075f, 0.048f}, 0.038f) + Fringe(0.05f, {0.132f, 0.035f}, 0.036f);
    }
    return locks;
}

/// What streams behind, bound to the tail bone more and more toward its end.
Shape Streamer(const RiderDesign& design) {
    // HeadAt is taken off because the whole head is moved there at the end.
    const Vec3 root = TailAt - HeadAt;
    Shape streamer;
    if (design.look == Look::Ponytail) {
        const std::vector<Section> tail{{{0, 0, 0.02f}, Vec2(0.03f)},
                                        {{0, 0.01f, -0.06f}, Vec2(0.032f)},
                                        {{0, 0.02f, -0.15f}, {0.06f, 0.07f}},
                                        {{0, -0.05f, -0.27f}, {0.046f, 0.056f}},
                                        {{0, -0.07f, -0.42f}, Vec2(0)}};
        streamer = Sweep(Spline(tail, 2), 8, Ends::Open).Paint(design.hair);
        streamer += Torus(0.034f, 0.016f, 8, 4).Rotate(Vec3(90, 0, 0)).Move({0, 0.008f, -0.05f}).Paint(design.accent);
        streamer.Move(root);
    } else if (design.look == Look::Scholar) {
        const Vec3 knot{0, -0.135f, -0.085f};
        const auto end = [&](Vec3 middle, Vec3 tip) {
            return Sweep(
                Spline({{knot, Vec2(0.02f)}, {knot + middle, {0.02f, 0.042f}}, {knot + tip, {0.006f, 0.03f}}}, 3), 6);
        };
        streamer =
            end({0.03f, 0.05f, -0.19f}, {0.07f, 0.03f, -0.42f}) + end({-0.04f, 0, -0.15f}, {-0.09f, -0.01f, -0.31f});
        streamer.Paint(design.accent);
    }
    // The tail's weight is 0 at the root, 0.5 at 0.125 behind it and 1 at 0.25. The scarf's ring
    // is joined after this so that it stays on the neck.
    streamer.Bind(Head, Tail, [&](Vec3 at) { return InverseLerp(root.z, root.z - 0.25f, at.z); });
    if (design.look == Look::Scholar)
        streamer += Torus(0.068f, 0.034f, 10, 6).Move(NeckAt - HeadAt + Up * 0.035f).Paint(design.accent).Bind(Neck);
    return streamer;
}

} // namespace

Figure HeadShape(const RiderDesign& design, Detail detail) {
    Shape skull = Ellipsoid(SkullRadii, ByDetail(detail, 22, 9), ByDetail(detail, 16, 6));
    skull.Warp([](Vec3 at) { return Vec3(at.x * JawWidth(at.y), at.y, at.z + JawJut(at.y)); });
    skull.Paint(design.skin).Glow(SkinGlow);
    // Runs after the Warp, as the normals come from the final positions, and before ears and hair
    // are joined, which keep their own.
    for (Vertex& vertex : skull.vertices)
        vertex.normal = FaceNormal(vertex.position);

    // Points forward and down, so the crown gives a negative value and the nose a positive one:
    // what lies below the limit is hair, what lies above it is face.
    const Vec3 hairline{0, -0.95f, 1};
    if (detail == Detail::Distant)
        return Figure{skull.Stripe(hairline, -1, 0.02f, design.hair), Sunglasses(design) + Grin()}.Bind(Head).Place(
            {HeadAt});

    Shape ears = Ellipsoid({0.018f, 0.036f, 0.026f}, ByDetail(detail, 8, 4), ByDetail(detail, 6, 3));
    ears.Rotate(Vec3(0, -20, -10)).Move({0.167f, -0.035f, 0.005f}).MirrorX().Paint(design.skin).Glow(SkinGlow);
    // Tilted so that its rings run along the hairline.
    Shape hair = Sphere(0.174f, ByDetail(detail, 16, 9), ByDetail(detail, 10, 6)).Rotate(RotationBetween(Up, hairline));
    // Takes away the side toward the face. The sphere is 0.174 against the skull's largest radius
    // of 0.165, so the hair lies just over the skin.
    hair.Trim(hairline, 0.04f);
    Figure head{skull + ears + hair.Paint(design.hair), Marks(design).Glow(SkinGlow)};
    // At a race's size an outline would be all that is seen of the locks.
    (detail == Detail::Close ? head.inked : head.fine) += Hair(design).Paint(design.hair);
    // Bind comes first because it would overwrite the tail, neck and expression bones that these
    // two bring along.
    head.Bind(Head) += {Streamer(design), Expressions(design)};
    return head.Place({HeadAt});
}

} // namespace Tessaro::Art
