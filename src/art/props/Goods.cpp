/*
 * Models the gold and the cranks that a reward box can hold, and wraps them as templates. The
 * meshes are made when the lists are built and captured by the templates, so building a node from
 * a template adds a renderer without modelling anything again. Gold comes as single pieces, each
 * with its own place in the heap, while cranks come as whole groups, one template for each count.
 */
#include "art/props/Goods.h"

#include "art/Palette.h"
#include "art/mesh/Solids.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Scatter.h"

namespace Tessaro::Art {
namespace {

constexpr float GoldShownScale = 3.6f;
constexpr float CoinRadius = 0.2f;
constexpr float CoinThickness = 0.07f;
constexpr Color DeepGold = Color::Hex(0xF29A16);
const Material Polished{.emissive = 0.25f, .rim = 0.7f, .outline = 3, .gloss = 0.2f};

/// Lies flat around the origin.
Shape Coin() {
    constexpr float Half = CoinThickness / 2;
    constexpr float Face = CoinRadius * 0.76f;
    // The profile climbs over the rim and stops halfway down inside it, which leaves a recess in
    // the top. The disc closes the recess at 0.0175, and the star lies above it at 0.0245, still
    // below the rim at 0.035. The disc is 3 percent too wide on purpose, so that no gap opens
    // along the recess wall.
    Shape coin = Lathe({{0, -Half}, {CoinRadius, -Half}, {CoinRadius, Half}, {Face, Half}, {Face, Half / 2}}, 18)
                     .Paint(Palette::Gold);
    coin += Polygon(CircleOutline(Face * 1.03f, 18)).Paint(DeepGold).Rotate(Vec3(90, 0, 0)).Move({0, Half / 2, 0});
    coin += Polygon(StarOutline(Face * 0.8f, Face * 0.38f, 5))
                .Paint(Color::Hex(0xFFE27A))
                .Rotate(Vec3(90, 0, 0))
                .Move({0, Half * 0.7f, 0});
    return coin;
}

Shape CoinStack(int count) {
    Scatter scatter(count);
    Shape stack;
    // The spacing is 12 percent more than a coin's thickness, which leaves a thin gap between
    // coins. The lowest one is centred on 0, so eight coins reach from -0.035 to about 0.58.
    for (int i = 0; i < count; ++i)
        stack += Coin().Move({scatter.In({-0.025f, 0.025f}), CoinThickness * 1.12f * static_cast<float>(i),
                              scatter.In({-0.025f, 0.025f})});
    return stack;
}

Shape Bar() {
    // The factors depend on height and give the bar its sloping sides: from -0.08 at the bottom to
    // 0.08 at the top, the width factor falls from 1 to 0.84 and the depth factor from about 0.99
    // to 0.71.
    return BevelledBox({0.56f, 0.16f, 0.28f}, 0.02f)
        .Warp([](Vec3 at) { return Vec3(at.x * (0.92f - at.y), at.y, at.z * (0.85f - at.y * 1.8f)); })
        .Flat()
        .Paint(Palette::Gold);
}

/// A chainring with its arm and pedal, of radius 0.5, in the xy plane.
Shape Crank() {
    constexpr int Teeth = 16;
    const Shape tooth = Extrude({{-0.06f, 0.42f}, {-0.03f, 0.53f}, {0.03f, 0.53f}, {0.06f, 0.42f}}, 0.05f);
    Shape crank = Lathe({{0.31f, -0.04f}, {0.45f, -0.04f}, {0.45f, 0.04f}, {0.31f, 0.04f}, {0.31f, -0.04f}}, Teeth * 2)
                      .Rotate(Vec3(90, 0, 0));
    // The teeth start at 0.42, inside the ring that ends at 0.45, so no seam shows. The ring has
    // two sides for each tooth, so every tooth meets it in the same way.
    crank += Shape(tooth).Around(Forward, Teeth);
    // Painted before the spokes are added, since it colours all that the shape holds by then. The
    // spokes bring their own colour.
    crank.Paint(Palette::Cool);
    crank += Extrude({{-0.075f, 0}, {-0.04f, 0.35f}, {0.04f, 0.35f}, {0.075f, 0}}, 0.05f)
                 .Around(Forward, 5)
                 .Paint(Color::Hex(0x1B9BC4));

    Shape arm = Sweep({{{0, 0, 0}, {0.085f, 0.04f}}, {{0, -0.66f, 0}, {0.055f, 0.035f}}}) +
                Ellipsoid({0.125f, 0.125f, 0.06f}, 14);
    arm.Paint(Palette::Steel);
    arm += Ellipsoid({0.055f, 0.055f, 0.03f}).Move({0, 0, -0.05f}).Paint(Palette::Panel);
    // The pedal is turned by -38 degrees and the finished arm by +38, so the pedal ends up level.
    // Change both angles together.
    arm +=
        BevelledBox({0.27f, 0.09f, 0.2f}, 0.025f).Rotate(Vec3(0, 0, -38)).Move({0, -0.66f, -0.1f}).Paint(Palette::Gold);
    return crank + arm.Rotate(Vec3(0, 0, 38)).Move({0, 0, -0.08f});
}

} // namespace

std::vector<Template> GoldHeapPieces() {
    std::vector<Template> pieces;
    const auto add = [&](Shape shape, Vec3 position, Vec3 turn) {
        // Only the mesh is shrunk, not the position. A scale of 3.6 on the piece's own node
        // restores the modelled size, and leaves its place in the heap as given here.
        pieces.emplace_back("Gold", [mesh = shape.Scale(1 / GoldShownScale).ToMesh(), position, turn](Node& root) {
            root.SetLocalPose({position, FromEuler(turn)});
            root.Add<MeshRenderer>(mesh, Polished);
        });
    };
    add(CoinStack(8), {0, 0, 0.2f}, {0, 0, 0});
    add(CoinStack(6), {-0.4f, 0, 0.1f}, {0, 0, 2});
    add(CoinStack(5), {0.41f, 0, 0.12f}, {0, 0, -2});
    add(CoinStack(3), {-0.62f, 0, -0.22f}, {0, 0, 0});
    add(Bar(), {0.44f, 0.04f, -0.28f}, {0, -22, 0});
    add(Coin(), {-0.14f, 0.15f, -0.24f}, {-62, 12, 0});
    add(Coin(), {-0.62f, 0.78f, 0}, {-70, -28, 0});
    add(Coin(), {0.1f, 1, 0.1f}, {-80, 14, 0});
    add(Coin(), {0.68f, 0.7f, -0.05f}, {-58, 34, 0});
    return pieces;
}

std::vector<Template> CrankGroups() {
    constexpr int MostCranks = 5;
    const MeshPtr mesh = Crank().ToMesh();
    std::vector<Template> groups;
    // The entry at index n holds n + 1 cranks.
    for (int count = 1; count <= MostCranks; ++count) {
        groups.emplace_back("Cranks", [mesh, count](Node& root) {
            // More cranks are drawn smaller and set on a wider circle: two have size 0.8 at radius
            // 0.46, five have 0.575 at 0.58. A single one is larger and sits in the middle. The
            // extra 60 degrees put a pair on a slant instead of one above the other.
            const float size = count == 1 ? 1.15f : 0.95f - 0.075f * static_cast<float>(count);
            for (int i = 0; i < count; ++i) {
                const float around = 360 * static_cast<float>(i) / static_cast<float>(count) + (count == 2 ? 60 : 0);
                Node& crank = root.AddChild("Crank");
                crank.SetLocalPosition(AngleAxis(around, Forward) *
                                       Vec3(0, count == 1 ? 0 : 0.38f + 0.04f * static_cast<float>(count), 0));
                crank.SetLocalEuler({0, -18, 0});
                crank.SetLocalScale(size);
                crank.Add<MeshRenderer>(mesh, Polished);
            }
        });
    }
    return groups;
}

} // namespace Tessaro::Art
