/*
 * Builds the room in which a bike is enhanced, as child nodes of one root, and hands back the
 * nodes that a caller has to work with. BuildUpgradeStage lays out the scenery, two views, the
 * real camera and two effects; the nearer view and both effects start switched off. Everything is
 * placed in the space of root: the bench top is y = 0, the viewer is toward -z and the wall is
 * toward +z. The bench, floor and wall constants are shared by meshes and effects, so a change to
 * one moves all that rests on it.
 */
#include "art/props/UpgradeStage.h"

#include "art/bike/BikeGeometry.h"
#include "art/effects/Emitters.h"
#include "art/mesh/Solids.h"
#include "art/props/Backdrop.h"
#include "foundation/CullingLayer.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraDirector.h"
#include "platform/render/MeshRenderer.h"

namespace Tessaro::Art {
namespace {

constexpr float BenchRadius = 1.2f;
constexpr float FloorLevel = -0.22f;
constexpr float WallDistance = 2.6f;
constexpr Vec3 BikeMiddle{0, 0.55f, 0};
constexpr Color WallColor = Color::Hex(0x343A68);

/// Hangs on the wall, about 0.8 m long.
Shape Spanner() {
    return Extrude({{-0.04f, -0.4f},
                    {-0.04f, 0.2f},
                    {-0.12f, 0.28f},
                    {-0.11f, 0.41f},
                    {-0.05f, 0.45f},
                    {-0.05f, 0.33f},
                    {0.05f, 0.33f},
                    {0.05f, 0.45f},
                    {0.11f, 0.41f},
                    {0.12f, 0.28f},
                    {0.04f, 0.2f},
                    {0.04f, -0.4f}},
                   0.04f)
        .Paint(Palette::Steel);
}

Shape SpareWheel(Color rim) {
    Shape wheel = Torus(0.36f, 0.035f, 24).Paint(Palette::Rubber) + Torus(0.31f, 0.025f, 24).Paint(rim);
    wheel += Box({0.3f, 0.01f, 0.012f}).Move({0.15f, 0, 0}).Around(Up, 12).Paint(Palette::Slate);
    return wheel.Rotate(Vec3(90, 0, 0));
}

Shape ToolChest(Color color) {
    Shape drawer = BevelledBox({0.72f, 0.17f, 0.04f}, 0.015f).Paint(color) +
                   Box({0.36f, 0.03f, 0.04f}).Move({0, 0, -0.03f}).Paint(Palette::Steel);
    Shape chest = BevelledBox({0.84f, 0.95f, 0.5f}, 0.03f).Move({0, 0.475f, 0}).Paint(color.Scaled(0.72f));
    // The drawers sit at 0.17, 0.38, 0.59 and 0.8. Each is 0.17 high, which leaves gaps of 0.04
    // and keeps the last one below the top at 0.95.
    return chest + drawer.Move({0, 0.17f, -0.26f}).Repeat({0, 0.21f, 0}, 4);
}

void AddScenery(Node& root) {
    root.AddChild("Workshop").Add<MeshRenderer>(Workshop().ToMesh(), Material{.order = 1});
    root.AddChild("Bench").Add<MeshRenderer>(TestBench().ToMesh());
    // The height is copied once from where root is now, so root has to be in place before the
    // stage is built.
    root.AddChild("BikeShadow").Add<BlobShadow>(Vec2(2.1f, 0.55f)).groundHeight = root.Position().y - 0.02f;

    // A pool of light behind the bike, so that dark tyres stand out.
    const Color light = Color::Hex(0x7E9BFF);
    Node& halo = root.AddChild("Halo");
    // At 1.9 the halo is just in front of the tool chests, whose handles reach out to 1.99, so
    // nothing along the wall cuts through the glow.
    halo.SetLocalPosition({0, 0.35f, WallDistance - 0.7f});
    halo.Add<MeshRenderer>(Halo(2, {light.WithAlpha(0.6f), light.WithAlpha(0.3f), light.WithAlpha(0)}).ToMesh(),
                           Material::Glow());
}

VirtualCamera& AddView(Node& root, const char* name, Vec3 position, float aimHeight, float blendSeconds) {
    Node& node = root.AddChild(name);
    // Looks at the point of root's upright axis that is aimHeight up: the near view goes from
    // (1.5, 0.95, -4.1) to (0, 0.4, 0).
    node.SetLocalPose({position, LookRotation(Up * aimHeight - position)});
    auto& view = node.Add<VirtualCamera>();
    view.fieldOfView = 46;
    view.blendSeconds = blendSeconds;
    view.priority = 1;
    return view;
}

Camera& AddCamera(Node& root, float depth) {
    Node& node = root.AddChild("Camera");
    auto& camera = node.Add<Camera>();
    camera.lens = {.near = 0.5f, .far = 40, .minAspect = 0.56f};
    camera.depth = depth;
    camera.layers = ~MaskOf(CullingLayer::Gacha);
    camera.background = Background::Color;
    camera.backgroundColor = Palette::Ink;
    camera.environment.emplace();
    // It shares the camera's node, as UpgradeStageParts has no reference of its own for it.
    node.Add<CameraDirector>();
    return camera;
}

// Delays set the order: pulses and streaks at 0, tyre sparks at 0.4, power drawn in at 0.8,
// lightning at 1.7 and the glare from 2.5 to 3.8. All but the glare loop with no end set, so it is
// for the caller to switch the node off.
Node& AddBuildUp(Node& root) {
    Node& effect = root.AddChild("UpgradeEffect");
    effect.SetActive(false);
    AddEmitters(effect, {{.sprite = SpriteOf(Mote::Ring),
                          .additive = 0.8f,
                          .colors = {Palette::Cool},
                          .facing = ParticleFacing::Plane,
                          .rate = 2.5f,
                          .loop = true,
                          .lifetime = 1.1f,
                          .speed = 1.4f,
                          .width = BenchRadius * 2.15f,
                          .fadeIn = 0.1f,
                          .fadeOut = 0.8f},
                         {.sprite = SpriteOf(Mote::Streak),
                          .additive = 0.7f,
                          .colors = Ice,
                          .rate = 45,
                          .loop = true,
                          .lifetime = 0.6f,
                          .radius = BenchRadius,
                          .speed = {2, 4},
                          .width = {0.015f, 0.035f},
                          .height = Range{0.3f, 0.7f},
                          .fadeIn = 0.2f}});

    // Each second adds something: power drawn in, then lightning, then a glare.
    Node& heart = effect.AddChild("Heart");
    heart.SetLocalPosition(BikeMiddle - Forward * 0.3f);
    // The negative outward speed pulls the streaks in: starting 1.5 to 1.8 out, they cover 3.2 *
    // 0.45 = 1.44 in a lifetime and so end close to the middle.
    AddEmitters(heart, {{.sprite = SpriteOf(Mote::Streak),
                         .additive = 0.5f,
                         .colors = Gilt,
                         .facing = ParticleFacing::Flight,
                         .rate = 50,
                         .loop = true,
                         .delay = 0.8f,
                         .lifetime = 0.45f,
                         .radius = {1.5f, 1.8f},
                         .direction = Forward,
                         .outward = -3.2f,
                         .width = 0.03f,
                         .height = Range{0.3f, 0.6f},
                         .fadeIn = 0.4f,
                         .fadeOut = 0.2f},
                        {.sprite = SpriteOf(Mote::Bolt),
                         .additive = 0.3f,
                         .colors = {Palette::Gold, Palette::White, Palette::Cool},
                         .rate = 18,
                         .loop = true,
                         .delay = 1.7f,
                         .lifetime = 0.14f,
                         .box = {0.8f, 0.4f, 0},
                         .width = {0.2f, 0.42f},
                         .angle = {-50, 50}},
                        {.sprite = SpriteOf(Mote::Glow),
                         .additive = 1,
                         .colors = {Palette::Paper},
                         .onTop = true,
                         .burst = 1,
                         .delay = 2.5f,
                         .lifetime = 1.3f,
                         .width = 5,
                         .growth = {{0, 0}, {1, 1}},
                         .fadeOut = 0.05f}});

    for (const Vec3 axle : {BikeGeometry::FrontAxle(1), BikeGeometry::RearAxle(1)}) {
        Node& tyre = effect.AddChild("Tyre");
        // The bike stands turned by 90 degrees, so the axle's z becomes x here. The small height
        // starts the sparks just above the bench top.
        tyre.SetLocalPosition({axle.z, 0.02f, 0});
        AddEmitters(tyre, {{.sprite = SpriteOf(Mote::Streak),
                            .additive = 0.3f,
                            .colors = Fire,
                            .facing = ParticleFacing::Flight,
                            .rate = 50,
                            .loop = true,
                            .delay = 0.4f,
                            .lifetime = {0.2f, 0.4f},
                            .direction = {-1, 0.45f, 0},
                            .spread = 20,
                            .speed = {2, 4},
                            .gravity = {0, -4, 0},
                            .width = 0.025f,
                            .height = Range{0.12f, 0.25f},
                            .growth = Shrinking}});
    }
    return effect;
}

Node& AddTriumph(Node& root) {
    Node& effect = root.AddChild("ResultEffect");
    effect.SetActive(false);
    effect.SetLocalPosition(BikeMiddle);
    AddEmitters(effect, {ShockRing(Palette::Gold, 2, 0.7f), Sparks(Gilt, 40, 1.8f), Confetti(80, 1.8f),
                         Twinkles(Gilt, 12, {1, 0.6f, 0.5f}, 0.24f)});

    // Its position counts from BikeMiddle. At z = 1.5 the beams are behind the bike but in front
    // of the halo at 1.9.
    Node& beams = effect.AddChild("Beams");
    beams.SetLocalPosition({0, 0, 1.5f});
    beams.Add<MeshRenderer>(Sunburst(3.6f, 10, Palette::Gold.WithAlpha(0.95f)).ToMesh(), Material::Translucent());
    Spin(beams, 24);
    return effect;
}

} // namespace

Shape TestBench() {
    constexpr int Sides = 48;
    Shape bench = Lathe({{BenchRadius + 0.14f, FloorLevel},
                         {BenchRadius + 0.14f, -0.09f},
                         {BenchRadius + 0.04f, -0.03f},
                         {0, -0.03f}},
                        Sides, 20)
                      .PaintFaces([](Vec3 at) {
                          // Wrap brings the angle into 0 to 360 before the cast, which rounds
                          // toward zero. So -10 degrees becomes 350, sector 23, which is dark, and
                          // 10 is in sector 0, which is gold. Without it both would fall in sector
                          // 0 and make one stripe of double width.
                          const bool isStripe =
                              static_cast<int>(Wrap(Degrees(std::atan2(at.z, at.x)), 360) / 15) % 2 == 0;
                          // The upright side, from -0.22 to -0.09, has its middle at -0.155 and
                          // gets the stripes. The bevel starts at -0.09 and stays dark.
                          return at.y < -0.1f && isStripe ? Palette::Gold : Palette::Ink;
                      });
    bench += Cylinder(BenchRadius - 0.03f, 0.03f, Sides).Move({0, -0.03f, 0}).Paint(Color::Hex(0x8892BC));
    bench += Torus(BenchRadius, 0.025f, Sides).Move({0, -0.015f, 0}).Paint(Palette::Cool).Glow();
    return bench;
}

Shape Workshop() {
    Shape wall = Quad({16, 9})
                     .Move({0, 4.5f + FloorLevel, 0})
                     .Paint(WallColor)
                     .Stripe(Up, FloorLevel, 0.5f, Palette::Panel)
                     .Stripe(Up, 0.5f, 0.56f, Palette::Gold);
    // The ribs start at 5.06 - 4.5 = 0.56, the upper edge of the gold line, and stand from x =
    // -7.2 to 7.2.
    wall += Box({0.05f, 9, 0.05f}).Move({-7.2f, 5.06f, 0}).Repeat({1.6f, 0, 0}, 10).Paint(Palette::Panel);

    wall += BevelledBox({2.5f, 1.05f, 0.06f}, 0.02f).Move({0, 2.1f, -0.04f}).Paint(Color::Hex(0x474F88));
    // Four spanners, at -0.95, -0.68, -0.41 and -0.14, shrink from 1 to 0.61. The smaller ones are
    // raised so that the heads line up: their tops are at 2.5 + 0.05 * size, between 2.53 and
    // 2.55.
    for (float x = -0.95f, size = 1; x < 0; x += 0.27f, size -= 0.13f)
        wall += Spanner().Scale(size).Move({x, 2.1f + (1 - size) * 0.4f, -0.1f});
    wall += SpareWheel(Palette::Hot).Move({0.68f, 2.1f, -0.12f});
    wall += Tube({{-1.1f, 2.85f, -0.1f}, {1.1f, 2.85f, -0.1f}}, 0.035f).Paint(Palette::Cool).Glow();
    for (const float side : {-1.0f, 1.0f}) {
        wall += ToolChest(side < 0 ? Palette::Hot : Palette::Cool.Scaled(0.8f)).Move({side * 1.75f, FloorLevel, -0.3f});
        wall += SpareWheel(side < 0 ? Palette::Gold : Palette::Health).Move({side * 1.95f, 1.7f, -0.08f});
    }

    // The outer rings are Ink, which is the camera's background colour too, so the edge of the
    // floor does not stand out. The floor stays around the origin while the wall is pushed back.
    Shape floor =
        Halo(9, {Color::Hex(0x4A5290), Color::Hex(0x30365F), Palette::Panel, Palette::Ink, Palette::Ink, Palette::Ink});
    return wall.Move({0, 0, WallDistance}) + floor.Rotate(Vec3(90, 0, 0)).Move({0, FloorLevel, 0}).Glow();
}

UpgradeStageParts BuildUpgradeStage(Node& root, float cameraDepth) {
    AddScenery(root);
    VirtualCamera& near = AddView(root, "CameraNear", {1.5f, 0.95f, -4.1f}, 0.4f, 2.6f);
    // Done before the camera and its director are added, so the director does not meet two active
    // views of this stage.
    near.GetNode().SetActive(false);
    return {.camera = AddCamera(root, cameraDepth),
            .cameraFar = AddView(root, "CameraFar", {0, 1.35f, -5}, 0.2f, 0),
            .cameraNear = near,
            .upgradeEffect = AddBuildUp(root),
            .resultEffect = AddTriumph(root)};
}

} // namespace Tessaro::Art
