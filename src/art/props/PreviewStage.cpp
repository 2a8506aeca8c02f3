/*
 * Builds the room in which a bike is shown on a turntable, either a workshop or a shop with an
 * awning. BuildPreviewStage adds the camera, the turntable and an empty stand, then joins the
 * chosen room into a single mesh, cut off where the floor is no longer seen. The two glows are
 * separate nodes, and the room has a dim and a lit material, so the caller can switch the light
 * without building anything again.
 */
#include "art/props/PreviewStage.h"

#include "art/Palette.h"
#include "art/mesh/Solids.h"
#include "art/props/Backdrop.h"
#include "art/props/UpgradeStage.h"
#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace Tessaro::Art {
namespace {

/// The workshop is shrunk by this, to fit between the screen's panels.
constexpr float WorkshopScale = 0.78f;
constexpr float PreviewFloorLevel = -0.17f;
constexpr float PreviewWallDistance = 1.6f;
/// How far the floor reaches toward the camera; the rest would be drawn only to be covered by the cards.
constexpr float FloorInSight = 2.3f;

Shape Awning() {
    constexpr float Width = 0.26f;
    constexpr int Pairs = 12;
    const auto strip = [](Color color) {
        Shape cloth = Quad({-Width / 2, 0, -0.4f}, {-Width / 2, 1.1f, 0}, {Width / 2, 1.1f, 0}, {Width / 2, 0, -0.4f});
        // The strip is painted before the round scallop is added to its lower edge, so the scallop
        // keeps its darker shade.
        cloth.Paint(color) += Polygon(CircleOutline(Width / 2, 14)).Move({0, 0, -0.39f}).Paint(color.Scaled(0.85f));
        return cloth.Glow(0.5f);
    };
    // Twelve pairs make 24 strips, with centres from -3.12 to 2.86. The spacing of 0.52 between
    // pairs is also that of the wall panels in Boutique, so each panel stands under a strip of the
    // first colour.
    return (strip(Palette::Hot) + strip(Palette::Paper).Move({Width, 0, 0}))
        .Repeat({2 * Width, 0, 0}, Pairs)
        .Move({-Width * Pairs, 0, 0});
}

Shape PottedTree() {
    Shape tree = Cone(0.13f, 0.26f, 8, 0.18f).Paint(Palette::Orange);
    tree += Cylinder(0.025f, 0.7f, 5).Paint(Color::Hex(0x7A5140));
    tree += Sphere(0.27f, 8, 6).Flat().Move({0, 0.8f, 0}).Paint(Palette::Health.Scaled(0.85f));
    return tree;
}

Shape Boutique() {
    constexpr Color Wall = Color::Hex(0x5B3F9E);
    // The wall and all that hangs on it are modelled around z = 0 and pushed back together at the
    // end, while the floor stays centred on the turntable. Half the height plus the floor level
    // puts the wall's lower edge exactly on the floor.
    Shape wall = Quad({10, 5}).Move({0, 2.5f + PreviewFloorLevel, 0}).Paint(Wall);
    wall.Stripe(Up, PreviewFloorLevel, 0.22f, Color::Hex(0x3B2B70)).Stripe(Up, 0.22f, 0.26f, Palette::Gold);
    // Set 0.01 in front of the wall, because two faces in one plane would flicker.
    wall += Quad({0.22f, 2}).Move({-3.12f, 1.26f, -0.01f}).Repeat({0.52f, 0, 0}, 13).Paint(Wall.Scaled(1.12f));
    wall += Awning().Move({0, 1.46f, 0});
    wall += (PottedTree().Move({1.36f, PreviewFloorLevel, -0.3f}) +
             Polygon(StarOutline(0.12f, 0.055f, 5)).Move({0.98f, 1.1f, -0.02f}).Paint(Palette::Gold).Glow())
                .MirrorX();

    const Shape floor =
        Halo(6, {Color::Hex(0x7A62BE), Color::Hex(0x42357A), Palette::Panel, Palette::Ink, Palette::Ink})
            .Rotate(Vec3(90, 0, 0))
            .Move({0, PreviewFloorLevel, 0})
            .Glow();
    return wall.Move({0, 0, PreviewWallDistance}) + floor;
}

Node& AddGlow(Node& root, const char* name, Shape glow) {
    Node& node = root.AddChild(name);
    node.Add<MeshRenderer>(glow.ToMesh(), Material::Glow());
    return node;
}

void AddCamera(Node& root) {
    constexpr Vec3 Place{0, 1.15f, -5.6f};
    // Aiming 0.3 below the origin raises whatever stands there above the middle of the screen.
    constexpr Vec3 Aim{0, -0.3f, 0};
    Node& eye = root.AddChild("Camera");
    eye.SetLocalPose({Place, LookRotation(Aim - Place)});
    auto& camera = eye.Add<Camera>();
    camera.lens = {.fieldOfView = 44, .near = 1, .far = 20, .minAspect = 0.5625f};
    camera.depth = 1;
    camera.background = Background::Color;
    camera.backgroundColor = Palette::Ink;
    camera.environment.emplace();
}

} // namespace

PreviewStageParts BuildPreviewStage(Node& root, PreviewRoom room) {
    const bool isWorkshop = room == PreviewRoom::Workshop;
    const Color light = isWorkshop ? Color::Hex(0x7E9BFF) : Color::Hex(0xFFB8A0);
    const Material lit{.order = 1};
    // The order in roomMaterials is dim, then lit, so 0 stands for light off and 1 for light on.
    // The room starts out lit.
    const Material dim{.tint = {0.72f, 0.72f, 0.8f}, .order = 1};

    AddCamera(root);
    root.AddChild("Turntable").Add<MeshRenderer>(TestBench().Scale({0.82f, WorkshopScale, 0.82f}).ToMesh());
    Node& stand = root.AddChild("Stand");
    stand.SetLocalEuler({0, 64, 0});

    // The workshop is scaled before the cut, so the limit of 2.3 is measured in the finished room
    // for both kinds.
    const MeshPtr walls =
        (isWorkshop ? Workshop().Scale(WorkshopScale) : Boutique()).Trim(-Forward, FloorInSight).ToMesh();
    // One disc serves for both glows, each working on its own copy. The rear one stands at 1.15,
    // in front of the boutique's wall at 1.6. The other is laid flat, widened to a radius of 1.56
    // and raised by 0.015, so that it does not share a plane with the boutique's floor.
    const Shape halo = Halo(1.3f, {light.WithAlpha(0.7f), light.WithAlpha(0.4f), light.WithAlpha(0)});
    return {.stand = stand,
            .room = root.AddChild("Room").Add<MeshRenderer>(walls, lit),
            .roomMaterials = {dim, lit},
            .backLight = AddGlow(root, "BackLight", Shape(halo).Move({0, 0.4f, 1.15f})),
            .floorLight =
                AddGlow(root, "FloorLight",
                        Shape(halo).Scale(1.2f).Rotate(Vec3(90, 0, 0)).Move({0, PreviewFloorLevel + 0.015f, 0}))};
}

} // namespace Tessaro::Art
