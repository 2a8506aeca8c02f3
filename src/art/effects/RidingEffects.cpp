/*
 * Assembles the bike's riding effects out of particle systems, trails, meshes and looping clips.
 * Each builder receives a root and hangs its parts on it or on named children; nothing here runs
 * per frame, as the components carry the motion. Clips find their targets by path from the root,
 * so a child's name and the path in the clip must change together. The flame and wind meshes are
 * static: they are made on the first call and shared by every later one, with their colours baked
 * into the vertices.
 */
#include "art/effects/RidingEffects.h"

#include "art/effects/Emitters.h"
#include "art/mesh/Solids.h"
#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Trail.h"
#include "race/bike/DriftSmokeController.h"
#include "race/bike/EffectController.h"

namespace Tessaro::Art {
namespace {

/// The smoke's own sizes run from 1 to 2.5; this makes metres of them.
constexpr float SmokeScale = 0.27f;
/// About how far the race camera looks down.
constexpr float CameraPitch = 8;
// Both points are in the bike's space, so the negative z puts them behind the middle of the
// wheelbase.
constexpr Vec3 RearHub{0, 0.36f, -0.55f};
constexpr Vec3 UnderSaddle{0, 0.78f, -0.36f};

/// A teardrop that points backward from the origin.
Shape Jet(float radius, float length, Color root, Color tip) {
    // The profile pairs a radius with a height along y, and is widest at 22% of the length.
    // Painting has to come before the turn, because the blend reads at.y, and only the unturned
    // shape has its length along y: 0 gives the root's colour and the full length the tip's.
    return Lathe({{0, 0},
                  {radius * 0.8f, length * 0.08f},
                  {radius, length * 0.22f},
                  {radius * 0.55f, length * 0.6f},
                  {0, length}},
                 8)
        .PaintVertices([&](Vec3 at) { return Lerp(root, tip, at.y / length); })
        .Rotate(Vec3(-90, 0, 0));
}

/// One blade of air, which parts ahead of the rider and winds back around them.
Shape WindBlade(float halfAngle, Color color) {
    // Eight steps need nine ribs, each a pair of points that the quads below join to the next
    // pair.
    constexpr int Steps = 8;
    std::vector<std::vector<Vec3>> ribs;
    for (int step = 0; step <= Steps; ++step) {
        const float t = static_cast<float>(step) / Steps;
        // The square root makes a blunt nose: the blade starts on the axis at z 1.7, is already
        // 0.81 away from it halfway at z 0.25, and ends 1.15 away at z -1.2.
        const Vec3 point(0, 1.15f * std::sqrt(t), 1.7f - 2.9f * t);
        // The sine closes the blade to a point at both ends and reaches halfAngle in the middle,
        // so a halfAngle of 9 spans 18 degrees there.
        const float half = halfAngle * std::sin(Pi * t);
        // Both sides share the twist of 50 * t, which winds the blade 50 degrees around the axis
        // by its tail.
        ribs.push_back({AngleAxis(50 * t - half, Forward) * point, AngleAxis(50 * t + half, Forward) * point});
    }
    Shape blade;
    for (int step = 0; step < Steps; ++step)
        blade += Quad(ribs[step][0], ribs[step][1], ribs[step + 1][1], ribs[step + 1][0]);
    // Scales the colour's own alpha, so a translucent blade stays translucent. The tail nearly
    // vanishes: z -1.2 gives 0.1 / 1.5, about 0.07.
    return blade.PaintVertices([&](Vec3 at) { return color.WithAlpha(color.a * InverseLerp(-1.3f, 0.2f, at.z)); });
}

} // namespace

void BuildDriftSmoke(Node& root) {
    // The scale sits on a child so that it shrinks the smoke alone. The sparks go on the root,
    // where their sizes stay in metres.
    Node& cloud = root.AddChild("Smoke");
    cloud.SetLocalScale(SmokeScale);
    auto& smoke = cloud.Add<ParticleSystem>(
        ParticleSettings{.sprite = SpriteOf(Mote::Puff),
                         .colors = {Palette::White.WithAlpha(0.85f), Palette::Paper.WithAlpha(0.7f)},
                         .cameraClearance = 3.5f,
                         .rate = 42,
                         .loop = true,
                         .lifetime = {0.35f, 0.55f},
                         .spread = 55,
                         .speed = {2, 6},
                         .drag = 0.8f,
                         .leftBehind = 0.9f,
                         .growth = {{0, 0.35f}, {0.35f, 1}, {0.75f, 1.05f}, {1, 0.4f}},
                         .angle = {-30, 30},
                         .spin = {-90, 90},
                         .fadeOut = 0.4f});
    // Thrown up and backward, then pulled down: within the longest life of 0.3 s the gravity of 9
    // takes off about 0.4 m, while the fastest spark covers up to 1.8 m.
    auto& sparks = root.Add<ParticleSystem>(ParticleSettings{.sprite = SpriteOf(Mote::Streak),
                                                             .additive = 0.3f,
                                                             .colors = Fire,
                                                             .facing = ParticleFacing::Flight,
                                                             .onTop = true,
                                                             .rate = 70,
                                                             .loop = true,
                                                             .lifetime = {0.15f, 0.3f},
                                                             .direction = {0, 0.7f, -1},
                                                             .spread = 60,
                                                             .speed = {3, 6},
                                                             .gravity = {0, -9, 0},
                                                             .width = {0.03f, 0.05f},
                                                             .height = Range{0.2f, 0.4f},
                                                             .growth = Shrinking});

    // The effect controller gets both systems, the smoke controller only the puffs. Both systems
    // must exist by now, since their references are what is handed over.
    root.Add<EffectController>()._particleSystems = {smoke, sparks};
    root.Add<DriftSmokeController>()._smoke = smoke;
}

// Head and tail share the ink colour and differ in alpha, so the mark fades out without changing
// hue.
void BuildSkidMark(Node& root) {
    root.Add<Trail>(TrailStyle{.headWidth = 0.13f,
                               .tailWidth = 0.11f,
                               .headColor = Palette::Ink.WithAlpha(0.7f),
                               .tailColor = Palette::Ink.WithAlpha(0),
                               .groundHeight = 0.03f,
                               .spacing = 0.5f},
                    1.5f);
}

void BuildRearLightTrail(Node& root) {
    // Replaces any local position the caller has given the root; an offset has to go on a parent
    // or be set afterwards.
    root.SetLocalPosition(UnderSaddle);
    root.Add<Trail>(TrailStyle{.headWidth = 0.05f,
                               .tailWidth = 0.01f,
                               .headColor = Palette::Hot.WithAlpha(0.9f),
                               .tailColor = Palette::Hot.WithAlpha(0),
                               .additive = 0.4f,
                               .spacing = 0.2f},
                    0.05f);
    // A glow is born about every 0.5 s and lives 0.9 s, so neighbours overlap and the lamp swells
    // without going dark between them.
    root.Add<ParticleSystem>(ParticleSettings{.sprite = SpriteOf(Mote::Glow),
                                              .additive = 0.4f,
                                              .colors = {Palette::Hot},
                                              .rate = 2,
                                              .loop = true,
                                              .lifetime = 0.9f,
                                              .width = 0.17f,
                                              .fadeIn = 0.3f});
}

void BuildBoosterFlame(Node& root) {
    // A white core inside a longer blue jet. The tilt comes before the move so that it turns the
    // jet about its own root, and the mirroring comes last so that it takes in both the tilt and
    // the offset.
    static const MeshPtr jet = (Jet(0.15f, 1.5f, Palette::Cool.WithAlpha(0.75f), Color::Hex(0x3D7BFF, 0.3f)) +
                                Jet(0.08f, 0.9f, Palette::White, Palette::White.WithAlpha(0.6f)))
                                   .Rotate(Vec3(4, -9, 0))
                                   .Move({0.17f, 0, 0})
                                   .MirrorX()
                                   .ToMesh();
    Node& nozzle = root.AddChild("Nozzle");
    nozzle.SetLocalPosition(RearHub);
    nozzle.AddChild("Jet").Add<MeshRenderer>(jet, Material::Translucent());
    // Squeezes the jet while it lengthens and widens it while it shortens. The jets start near z
    // 0, so the stretch moves their tips and hardly their roots. The first and last keys are
    // equal, which lets the loop close without a jump.
    root.Add<Animator>(Clip(0.16f).Loop().Stretch(
        "Nozzle/Jet", {{0, Vec3(1)}, {0.05f, {0.85f, 0.85f, 1.25f}}, {0.1f, {1.12f, 1.12f, 0.85f}}, {0.16f, Vec3(1)}}));

    // The flames outrun the 1.5 m jet: they cover between 6 * 0.16 = 0.96 m and 9 * 0.26 = 2.34 m,
    // and the rings 7 * 0.3 = 2.1 m.
    AddEmitters(nozzle, {{.sprite = SpriteOf(Mote::Glow),
                          .additive = 0.9f,
                          .colors = {Palette::Cool.WithAlpha(0.5f)},
                          .rate = 14,
                          .loop = true,
                          .lifetime = 0.14f,
                          .width = {0.9f, 1.2f},
                          .fadeIn = 0.3f},
                         {.sprite = SpriteOf(Mote::Flame),
                          .additive = 0.4f,
                          .colors = Ice,
                          .endColor = Color::Hex(0x3D7BFF),
                          .facing = ParticleFacing::Flight,
                          .rate = 60,
                          .loop = true,
                          .lifetime = {0.16f, 0.26f},
                          .radius = 0.17f,
                          .direction = -Forward,
                          .spread = 22,
                          .speed = {6, 9},
                          .width = {0.14f, 0.24f},
                          .height = Range{0.5f, 0.8f},
                          .growth = Shrinking},
                         {.sprite = SpriteOf(Mote::Ring),
                          .additive = 0.6f,
                          .colors = {Palette::Cool},
                          .facing = ParticleFacing::Plane,
                          .onTop = true,
                          .rate = 7,
                          .loop = true,
                          .lifetime = 0.3f,
                          .direction = -Forward,
                          .speed = 7,
                          .width = 0.9f,
                          .growth = Spreading,
                          .fadeOut = 0.8f},
                         ShockRing(Palette::White, 1.5f, 0.3f)});
}

void BuildWindCone(Node& root) {
    static const MeshPtr wide = WindBlade(9, Palette::Cool.WithAlpha(0.7f)).Around(Forward, 3).ToMesh();
    static const MeshPtr thin = WindBlade(3, Palette::White).Around(Forward, 5).ToMesh();
    // The squeeze in x belongs to the parent of the spinning meshes. The blades turn through an
    // oval that stays upright; on the meshes themselves, the squeeze would turn with them.
    Node& cone = root.AddChild("Cone");
    cone.SetLocalPosition({0, 1.1f, 0});
    cone.SetLocalScale({0.85f, 1, 1});
    cone.AddChild("Wide").Add<MeshRenderer>(wide, Material::Glow());
    cone.AddChild("Thin").Add<MeshRenderer>(thin, Material::Translucent());
    // Whole turns end where they began, so the loop shows no seam, and linear keys keep the speed
    // even across it. The thin blades make two turns while the wide ones make one.
    root.Add<Animator>(Clip(0.7f)
                           .Loop()
                           .Linear()
                           .Rotation("Cone/Wide", {{0, Vec3(0)}, {0.7f, {0, 0, -360}}})
                           .Rotation("Cone/Thin", {{0, Vec3(0)}, {0.7f, {0, 0, -720}}}));

    Node& ahead = cone.AddChild("Ahead");
    // Starts in front of the cone's nose at z 1.7. At 16 to 22 m/s for 0.22 s the streaks fly 3.5
    // to 4.8 m back, which takes them past the blades' tails at z -1.2.
    ahead.SetLocalPosition({0, 0, 2});
    AddEmitters(ahead, {{.sprite = SpriteOf(Mote::Streak),
                         .additive = 0.4f,
                         .colors = Ice,
                         .facing = ParticleFacing::Flight,
                         .rate = 50,
                         .loop = true,
                         .lifetime = 0.22f,
                         .radius = {0.4f, 0.8f},
                         .direction = -Forward,
                         .speed = {16, 22},
                         .outward = 2.5f,
                         .width = {0.025f, 0.045f},
                         .height = Range{1, 1.8f},
                         .fadeIn = 0.3f}});
}

void BuildSpeedLines(Node& root) {
    // An upright oval of lines that fly at the lens, and so out of the picture's edges.
    Node& oval = root.AddChild("Lines");
    // Tilting up by the camera's pitch undoes its downward look, so the lines stream from the
    // horizon and not from the middle of the picture.
    const Quat towardHorizon = FromEuler({-CameraPitch, 0, 0});
    // The same turn sets both the place and the facing, so -Forward in the oval's space leads
    // straight back to the lens. The lines fly 1.4 to 2.6 m of the 4 m and end before it; one at
    // radius 1.3 above the axis goes from 18 to as much as 44 degrees off it.
    oval.SetLocalPose({towardHorizon * Forward * 4.0f, towardHorizon});
    oval.SetLocalScale({0.6f, 1, 1});
    AddEmitters(
        oval, {{.sprite = SpriteOf(Mote::Streak),
                .additive = 0.2f,
                .colors = {Palette::White.WithAlpha(0.8f), Palette::White.WithAlpha(0.55f), Color::Hex(0x9BEBFF, 0.7f)},
                .facing = ParticleFacing::Flight,
                .onTop = true,
                .rate = 260,
                .loop = true,
                .lifetime = {0.16f, 0.22f},
                .radius = {1.3f, 2.2f},
                .direction = -Forward,
                .speed = {9, 12},
                .width = {0.025f, 0.07f},
                .height = Range{1.2f, 2.2f},
                .fadeIn = 0.25f,
                .fadeOut = 0.1f}});
}

} // namespace Tessaro::Art
