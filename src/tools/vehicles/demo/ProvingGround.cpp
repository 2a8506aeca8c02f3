/*
 * Builds the arena from code, keeping what is seen apart from what is hit: meshes are merged into
 * a few shapes, while plain boxes serve as colliders. Everything hangs under one node, with the
 * ground in place first, then four sides, ramps, sheds, a gate and flags. A single dice with a
 * fixed seed is handed from the floor to the sides, so adding, dropping or reordering a roll
 * changes all the scatter that comes after it. The camera is passed down to the doors, which are
 * the parts that react to clicks.
 */
#include "tools/vehicles/demo/ProvingGround.h"

#include "art/Palette.h"
#include "art/mesh/Figure.h"
#include "art/world/Masonry.h"
#include "art/world/StreetProps.h"
#include "art/world/WorldArt.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "tools/vehicles/TestDrive.h"
#include "tools/vehicles/demo/VehicleTemplates.h"
#include "tools/workshop/WorkshopScenes.h"

namespace Halvoss {

namespace {

using namespace Tessaro::Art;
using Tessaro::Art::Shape;

constexpr auto Theme = Tessaro::MapConstants::THEME::HUMMINGBIRD;
constexpr Color Dirt = Color::Hex(0xE2B07A);
constexpr Color Clay = Color::Hex(0xC27F4E);
constexpr Vec3 Middle{0, 0, 48};
// Around Middle this spans x from -56 to 56 and z from -32 to 128. Keep both sizes multiples of
// TileSize: the tile count, here 14 by 20, is cut to whole numbers.
constexpr Vec2 ArenaSize{112, 160};
constexpr float TileSize = 8;
// Just under the floor at 0, so that the two surfaces do not share a plane.
constexpr float MeadowHeight = -0.06f;
/// A thrown rider tumbles over the wall; an unseen fence above it keeps the vehicles in.
constexpr float WallHeight = 0.8f;
constexpr float FenceHeight = 12;
/// More than any tyre's, so that the tyre decides.
constexpr float GroundFriction = 3;
constexpr float WallFriction = 0.2f;

Node& AddProp(Node& parent, std::string name, Vec3 position, float yaw = 0) {
    Node& node = parent.AddChild(std::move(name));
    node.SetLocalPose({position, AngleAxis(yaw, Up)});
    return node;
}

void Show(Node& node, const Shape& shape, Material material = {}) {
    node.Add<MeshRenderer>(shape.ToMesh(), std::move(material));
}

Collider& AddSolid(Node& node, Vec3 size, Vec3 centre, float friction = WallFriction) {
    Collider& solid = node.Add<Collider>(BoxShape{size, centre});
    solid.Friction = friction;
    return solid;
}

/// Paints every other band of `width` along `axis`, from the origin on.
Shape& Banded(Shape& shape, Vec3 axis, float length, float width, Color color) {
    // Stepping by two widths leaves every second band bare: the first ramp's kerb, 16 long with
    // bands of 1, is painted from 0 to 1, 2 to 3 and so on up to 14 to 15.
    for (float from = 0; from < length; from += 2 * width)
        shape.Stripe(axis, from, from + width, color);
    return shape;
}

Shape GroundMarks(Dice& dice) {
    Shape marks = Patch({0.18f, 2}, Palette::Paper).Move({3, 0, -6}).Repeat(Forward * 4.0f, 32).MirrorX();
    const Shape square = Patch(Vec2(0.5f), Palette::Ink);
    // A chequered line ahead of the start: twelve half-metre squares fill x from -3 to 3, in two
    // rows centred on z 3 and 3.5.
    for (int column = 0; column < 12; ++column)
        for (int row = 0; row < 2; ++row)
            marks += Shape(square)
                         .Paint((column + row) % 2 ? Palette::Ink : Palette::Paper)
                         .Move({column * 0.5f - 2.75f, 0, 3 + row * 0.5f});
    for (int i = 0; i < 420; ++i) {
        // Braces evaluate from left to right, so x is rolled before z and the scatter stays the
        // same from run to run.
        const Vec3 place{dice.Between(-0.48f, 0.48f) * ArenaSize.x, 0, dice.Between(-0.48f, 0.48f) * ArenaSize.y};
        const Color scuff = Lerp(Dirt, Clay, dice.Between(0.25f, 0.5f));
        // Keeps the scuffs' centres off the marked lane. The place and colour are rolled even for
        // a scuff that is dropped, the size is not.
        if (std::abs(place.x) > 4)
            marks += Pool({dice.Between(0.2f, 0.6f), dice.Between(0.4f, 1.3f)}, scuff, scuff, 6).Move(Middle + place);
    }
    return marks.Move(Up * 0.01f);
}

void AddFloor(Node& arena, Dice& dice) {
    Shape floor;
    const glm::ivec2 tiles(ArenaSize / TileSize);
    for (int x = 0; x < tiles.x; ++x) {
        for (int z = 0; z < tiles.y; ++z) {
            // The half centres each tile on its cell: along x the centres run from -52 to 52,
            // relative to Middle.
            const Vec2 centre = (Vec2(x, z) + 0.5f) * TileSize - ArenaSize / 2.0f;
            floor +=
                Patch(Vec2(TileSize), Dirt.Scaled((x + z) % 2 ? 1 : 0.96f)).Move(Middle + Vec3(centre.x, 0, centre.y));
        }
    }
    Node& node = arena.AddChild("Floor");
    Show(node, floor);
    Show(node, GroundMarks(dice), {.decal = true});
    // Sunk by half its height, so its top lies at 0. It reaches far past the walls, so a rider
    // thrown over them still lands on it.
    AddSolid(node, {400, 4, 400}, Middle - Up * 2.0f, GroundFriction);
}

/// One side of the arena, facing its middle: hoardings, with trees behind them.
void AddSide(Node& arena, float yaw, float distance, float length, const ThemeStyle& style, Dice& dice) {
    constexpr std::array Boards{Palette::Hot,   Palette::Paper, Palette::Cool,
                                Palette::Paper, Palette::Gold,  Palette::Paper};
    constexpr float BoardWidth = 4;
    // The same yaw turns both the offset and the node, so the side's z points out of the arena.
    // Wall and fence start at z 0 and thus leave the full arena free.
    Node& side = AddProp(arena, "Wall", Middle + AngleAxis(yaw, Up) * Forward * distance, yaw);
    Shape look = Box({length, 0.14f, 0.6f}).Paint(Palette::Panel).Move({0, WallHeight, 0.2f});
    for (int i = 0; i * BoardWidth < length; ++i) {
        const float x = (i + 0.5f) * BoardWidth - length / 2;
        look += Block({BoardWidth, WallHeight, 0.4f}, Boards[i % Boards.size()]).Move({x, 0, 0.2f});
        // Trees stand at every other board; halving the index moves the foliage on by one colour
        // per tree instead of two.
        if (i % 2 == 0)
            look += RoundTree(dice, style.foliage[i / 2 % style.foliage.size()])
                        .Scale(dice.Between(1.2f, 1.8f))
                        .Move({x, 0, dice.Between(4, 9)});
    }
    Show(side, look);
    AddSolid(side, {length, WallHeight, 0.4f}, {0, WallHeight / 2, 0.2f});
    // Centred at ground level, so half of its height is buried and it ends at FenceHeight. The
    // extra length closes the corners. It meets the vehicles' layer alone, which lets a thrown
    // rider pass above the wall.
    AddSolid(side, {length + 4, 2 * FenceHeight, 2}, Forward).Layer.meets = VehicleLayer.is;
}

/// A ridge across z: a straight slope up to `crest`, and another down.
void AddRamp(Node& arena, Vec3 crest, float width, float rise, float fall, Color color) {
    constexpr float Thickness = 0.5f;
    // Dropping the crest's height puts the node on the ground below it. The outline's first
    // coordinate is z, so the first ramp climbs from z 41 to 48 and ends at 57.
    Node& ramp = AddProp(arena, "Ramp", OnPlane(crest, Up));
    const std::vector<Vec2> outline{{-rise, 0}, {0, crest.y}, {fall, 0}};
    Shape look = SidePlate(outline, width).Paint(color);
    // Banded paints from the origin on, so the kerb is first shifted to start at z 0, then moved
    // back by the rise once it is striped.
    Shape kerb = SidePlate(outline, 0.5f).Paint(Palette::Paper).Move({width / 2, 0.03f, rise});
    look += Banded(kerb, Forward, rise + fall, 1, Palette::Hot).Move(Forward * -rise).MirrorX();

    for (const float foot : {-rise, fall}) {
        // Runs from the foot to the crest on both sides, -7 giving (0, 1.2, 7) and 9 giving (0,
        // 1.2, -9). Each face's z therefore points uphill, and so do its chevrons.
        const Vec3 slope = Vec3(0, crest.y, -foot);
        Node& face = ramp.AddChild("Slope");
        face.SetLocalPose({Vec3(0, 0, foot) + slope / 2.0f, LookRotation(slope)});
        // Lowered by half its thickness, so that its top is the slope that is seen. The added
        // width covers the outer halves of the two kerbs.
        AddSolid(face, {width + 0.5f, Thickness, glm::length(slope)}, Up * -Thickness / 2.0f, GroundFriction);
        const Shape chevron =
            Polygon({{0, 0.7f}, {1.3f, -0.2f}, {1.3f, -0.8f}, {0, 0.1f}, {-1.3f, -0.8f}, {-1.3f, -0.2f}})
                .Paint(Palette::Paper)
                .Rotate(Right * 90.0f)
                .Move({0, 0.02f, -1.6f})
                .Repeat(Forward * 1.6f, 3);
        Show(face, chevron, {.decal = true});
    }
    Show(ramp, look);
}

/// A door swings about the z of `hinge`. `look` and its box reach along x.
void AddDoor(Node& hinge, std::string name, const Shape& look, const BoxShape& box, Camera& camera) {
    Node& door = hinge.AddChild(std::move(name));
    Show(door, look, Material::Inked());
    door.Add<Collider>(box);
    door.Add<DoorTrigger>().camera = camera;
}

void AddShed(Node& arena, std::string doorName, Vec3 position, float yaw, Color color, Camera& camera) {
    constexpr Vec3 Size{4, 3, 5};
    constexpr Vec2 Doorway{2.4f, 2.4f};
    Node& shed = AddProp(arena, "Shed", position, yaw);
    Shape look = Block(Size, Palette::Paper) +
                 GabledRoof(Size * Vec3(1.15f, 0.45f, 1.1f), color, Palette::Paper).Move(Up * Size.y);
    look += Panel({0, Doorway.y / 2}, Doorway, Palette::Ink).Move(Forward * -Size.z / 2.0f);
    Show(shed, look);
    // The box fills the whole shed: the doorway is a dark panel on its front, not an opening.
    AddSolid(shed, Size, Up * Size.y / 2.0f);

    // With its z up, the hinge's y points out of the doorway.
    Node& hinge = shed.AddChild("Hinge");
    // Hinged at the doorway's edge and 0.12 in front of the wall, which leaves 0.07 behind a leaf
    // that is 0.1 thick.
    hinge.SetLocalPose({{-Doorway.x / 2, 0, -Size.z / 2 - 0.12f}, FromEuler(Right * -90.0f)});
    const BoxShape leaf{{Doorway.x, 0.1f, Doorway.y}, Vec3(Doorway.x, 0, Doorway.y) / 2.0f};
    Shape boards = Box(leaf.size).Paint(color).Move(leaf.center);
    Banded(boards, Right, Doorway.x, 0.3f, color.Scaled(0.86f));
    boards += Sphere(0.1f, 8, 5).Paint(Palette::Gold).Move({Doorway.x - 0.25f, 0.1f, 1.1f});
    AddDoor(hinge, std::move(doorName), boards, leaf, camera);
}

/// At the height of a rider's chest.
void AddBoomGate(Node& arena, Vec3 position, Camera& camera) {
    constexpr BoxShape Boom{{8, 0.3f, 0.2f}, {4, 0, 0}};
    constexpr Vec3 PostSize{0.6f, 1.7f, 0.6f};
    Node& gate = AddProp(arena, "Gate", position);
    Show(gate, BevelledBox(PostSize, 0.06f).Paint(Palette::Gold).Move(Up * PostSize.y / 2.0f), Material::Inked());
    AddSolid(gate, PostSize, Up * PostSize.y / 2.0f);
    Shape boom = Box(Boom.size).Paint(Palette::Paper).Move(Boom.center);
    // This hinge is not turned, so its z is level and the boom swings up and down, where a shed's
    // door swings sideways. It sits in front of the post, clear of the post's box.
    AddDoor(AddProp(gate, "Hinge", {0, 1.4f, -0.4f}), "Boom", Banded(boom, Right, Boom.size.x, 0.8f, Palette::Hot),
            Boom, camera);
}

// The whole arena is in view at once, so the fog lies further off than on a road.
void AddMeadow(Node& arena) {
    Tessaro::Workshop::AddSurroundings(AddProp(arena, "Meadow", Up * (MeadowHeight - ThemeStyle::GroundHeight)), Theme);
    Fog& fog = Use<Renderer>().environment.fog;
    fog.start = 70;
    fog.end = 200;
}

void AddFlags(Node& arena) {
    constexpr std::array Colors{Palette::Hot, Palette::Gold, Palette::Cool, Palette::Violet};
    Shape flags;
    for (int i = 0; i < 8; ++i) {
        Shape flag = Post(3.6f, 0.07f, Palette::Panel);
        flag += Polygon({{0, 1.3f}, {0.6f, 1.6f}, {0.7f, 3.2f}, {0, 3.6f}}).Paint(Colors[i % Colors.size()]).TwoSided();
        // The poles stand just outside the lane, from z 24 to 108, and have no colliders.
        flags += flag.Move({4.6f, 0, 24 + 12.0f * i}).MirrorX();
    }
    Show(arena.AddChild("Flags"), flags);
}

} // namespace

void AddProvingGround(Node& parent, Camera& camera) {
    const ThemeStyle& style = Use<WorldArt>().Style(Theme);
    Dice dice(1);
    Node& arena = parent.AddChild("ProvingGround");
    AddMeadow(arena);
    AddFloor(arena, dice);
    // Each pass adds one side across z and one across x, so the yaws come out as 0, 90, 180 and
    // 270.
    for (const float yaw : {0.0f, 180.0f}) {
        AddSide(arena, yaw, ArenaSize.y / 2, ArenaSize.x, style, dice);
        AddSide(arena, yaw + 90, ArenaSize.x / 2, ArenaSize.y, style, dice);
    }
    AddRamp(arena, {0, 1.2f, 48}, 6, 7, 9, Palette::Cool);
    AddRamp(arena, {-18, 2.4f, 76}, 8, 9, 14, Palette::Violet);
    AddRamp(arena, {18, 0.6f, 76}, 8, 5, 5, Palette::Orange);
    AddShed(arena, "LeftDoor", {-7, 0, 19}, -20, Palette::Hot, camera);
    AddShed(arena, "RightDoor", {7, 0, 19}, 20, Palette::Cool, camera);
    AddBoomGate(arena, {8, 0, 96}, camera);
    AddFlags(arena);
}

} // namespace Halvoss
