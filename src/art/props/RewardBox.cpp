/*
 * Builds a reward box whose lid can move on its own, in several looks that share one mesh. Each
 * part of the mesh points at one cell of a small colour table, and each look brings its own table
 * as a texture, so changing the look means changing only the material. The vertices are bound to
 * one of two bones, the root for the body and the node Lid for the lid, which lets clips move the
 * lid through that node. RewardBoxSprite renders the same model as a picture.
 */
#include "art/props/RewardBox.h"

#include "art/effects/Emitters.h"
#include "art/mesh/Solids.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Portrait.h"

namespace Tessaro::Art {
namespace {

constexpr float BodyHeight = 0.74f;
constexpr float LidHeight = 0.22f;

/// The parts that a look colours. Each is a row of its texture; along the row lie the bands from foot to lid.
enum Role { Body, Lid, Ribbon, Badge, Inside, RoleCount };
constexpr int Bands = 6;
// The values are indices into the list given to BindBones, so root and lid must stay in this order
// there.
enum Bone { BodyBone, LidBone };

struct Dress {
    // Runs from the foot upward and needs at least one colour. If there are fewer than the bands,
    // they repeat.
    Colors body;
    Color lid;
    Color ribbon;
    Color badge;
    float gloss;
};

Material MaterialOf(const Dress& dress) {
    Bitmap colors(Bands, RoleCount);
    for (int band = 0; band < Bands; ++band) {
        const Color body = dress.body[band % dress.body.size()];
        // The colours are listed in the order of Role, since the counter is the row to write. A
        // new role needs its place in both. Only the body's colour changes along a row; the inside
        // is the same for every look.
        for (int role = 0; const Color color : {body, dress.lid, dress.ribbon, dress.badge, Color::Hex(0xFFD84F)})
            colors.Set(band, role++, color);
    }
    return {.texture = Texture::Create(std::move(colors)), .rim = 0.6f, .outline = 4.5f, .gloss = dress.gloss};
}

Shape As(Role role, Shape shape, int band = 0) {
    for (Vertex& vertex : shape.vertices)
        vertex.uv = (Vec2(band, role) + 0.5f) / Vec2(Bands, RoleCount);
    return shape;
}

Shape BodyShape() {
    constexpr float Band = BodyHeight / Bands;
    constexpr float Hollow = 0.42f;
    Shape body;
    for (int band = 0; band < Bands; ++band) {
        const float low = Band * static_cast<float>(band);
        body += As(Body,
                   Quad({-0.5f, low, -0.5f}, {-0.5f, low + Band, -0.5f}, {0.5f, low + Band, -0.5f}, {0.5f, low, -0.5f})
                       .Around(Up, 4),
                   band);
    }
    body += As(Body, Quad(Vec2(1)).Rotate(Vec3(-90, 0, 0)));
    // The rim between the outer wall at 0.5 and the hollow at 0.42, seen once the lid is off.
    body += As(Lid, Quad({-0.5f, BodyHeight, -0.5f}, {-Hollow, BodyHeight, -Hollow}, {Hollow, BodyHeight, -Hollow},
                         {0.5f, BodyHeight, -0.5f})
                        .Around(Up, 4));
    // The box reaches from 0.05 to 1.05. Cutting it at BodyHeight removes its top, and turning it
    // inside out makes the remaining walls and floor face the viewer who looks in.
    body +=
        As(Inside, Box({Hollow * 2, 1, Hollow * 2}).Move({0, 0.55f, 0}).Trim(Up, BodyHeight).InsideOut().Glow(0.4f));
    // Lies 0.005 outside the wall so that the two do not flicker.
    body += As(Ribbon, Quad({0.25f, BodyHeight}).Move({0, BodyHeight / 2, -0.505f}).Around(Up, 4));
    body += As(Lid, BevelledBox(Vec3(0.2f), 0.03f).Move({0.43f, 0.08f, 0.43f}).Around(Up, 4));
    body += As(Badge, Extrude(StarOutline(0.24f, 0.125f, 5), 0.07f, 0.02f).Move({0, 0.34f, -0.56f}).Around(Up, 4));
    return body.Bind(BodyBone);
}

Shape LidShape() {
    constexpr float Width = 1.12f;
    Shape lid = As(Lid, BevelledBox({Width, LidHeight, Width}, 0.035f));
    // A little larger than the lid, so it stands 0.015 above the top and 0.02 beyond the sides. A
    // second copy turned by 90 degrees completes the cross.
    const Shape strap = BevelledBox({0.25f, LidHeight + 0.03f, Width + 0.04f}, 0.03f);
    lid += As(Ribbon, strap + Shape(strap).Rotate(Vec3(0, 90, 0)));

    const Shape loop = Sweep(Spline(std::vector<Section>{{{0, 0, 0.02f}, {0.05f, 0.03f}},
                                                         {{0, 0.2f, 0.17f}, {0.1f, 0.035f}},
                                                         {{0, 0.2f, 0.37f}, {0.13f, 0.035f}},
                                                         {{0, 0.05f, 0.36f}, {0.11f, 0.035f}},
                                                         {{0, 0.01f, 0.04f}, {0.05f, 0.03f}}},
                                    3));
    lid += As(Ribbon,
              (Shape(loop).Around(Up, 2).Rotate(Vec3(0, 90, 0)) + Ellipsoid({0.1f, 0.09f, 0.11f}).Move({0, 0.04f, 0}))
                  .Move({0, LidHeight / 2 + 0.02f, 0}));
    // The lid's centre comes to 0.74 + 0.11 - 0.04 = 0.81, so its lower edge at 0.7 reaches 0.04
    // below the top of the body and hides the seam. It is modelled in place on the closed box, not
    // around its own node.
    return lid.Move({0, BodyHeight + LidHeight / 2 - 0.04f, 0}).Bind(LidBone);
}

} // namespace

const std::vector<Material>& RewardBoxMaterials() {
    // The look is used as an index into this list, so the entries have to follow the order of
    // BoxLook. The rainbow is reversed because bands count from the foot upward.
    static const std::vector<Material> materials{
        MaterialOf({{Color::Hex(0xF3EFEA)}, Palette::White, Palette::Hot, Palette::Gold, 0}),
        MaterialOf({{Color::Hex(0xC9773C)}, Color::Hex(0xE89B5C), Color::Hex(0x1F9E8C), Color::Hex(0xFFD3A1), 0.1f}),
        MaterialOf({{Color::Hex(0xB4BFDA)}, Color::Hex(0xE4EAF8), Color::Hex(0x3D7BFF), Palette::White, 0.15f}),
        MaterialOf({{Color::Hex(0xFFB619)}, Color::Hex(0xFFD84F), Palette::Hot, Palette::Paper, 0.2f}),
        MaterialOf({Colors(Rainbow.rbegin(), Rainbow.rend()), Palette::Violet, Palette::Paper, Palette::Gold, 0.2f})};
    return materials;
}

MeshRenderer& BuildRewardBox(Node& root, BoxLook look) {
    // Made on the first call and shared by every box after that, whatever its look.
    static const MeshPtr mesh = (BodyShape() + LidShape()).ToMesh();
    // The name is part of the contract: the stage's clips and RewardBoxSprite look this node up as
    // "Lid".
    Node& lid = root.AddChild("Lid");
    lid.SetLocalPosition({0, BodyHeight, 0});
    auto& renderer = root.Add<MeshRenderer>(mesh, RewardBoxMaterials().at(static_cast<std::size_t>(look)));
    renderer.BindBones({root, lid});
    return renderer;
}

Sprite RewardBoxSprite(BoxLook look, float size, BoxLid lid) {
    constexpr float PixelsPerUnit = 1.5f;
    const Template box("RewardBox", [look, lid](Node& root) {
        BuildRewardBox(root, look).material.outline = 9;
        // Lifts the lid from 0.74 to 1.1, moves it back and tips it, so that the picture shows
        // into the open box.
        if (lid == BoxLid::Off) root.Find("Lid")->SetLocalPose({{-0.1f, 1.1f, 0.45f}, FromEuler({38, 0, 8})});
    });
    // The size is in canvas units, and fractions of a pixel are dropped: 100 units give 150
    // pixels, 101 give 151.
    const int side = static_cast<int>(size * PixelsPerUnit);
    return PortraitSprite(box, {.width = side, .height = side, .yaw = -32, .pitch = 22, .margin = 0.04f},
                          PixelsPerUnit);
}

} // namespace Tessaro::Art
