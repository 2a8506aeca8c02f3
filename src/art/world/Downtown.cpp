// Downtown at night.
#include "art/Palette.h"
#include "art/world/Dressing.h"
#include "art/world/Roadway.h"
#include "art/world/StreetProps.h"

namespace Tessaro::Art {

namespace {

constexpr Color Metal = Color::Hex(0x565E94);
constexpr Color LampLight = Color::Hex(0xFFD98A);
constexpr Color PoolLight = Color::Hex(0xFFB35C, 0.55f);
constexpr Color SignBack = Color::Hex(0x120E2B);
constexpr float TowerDepth = 11;

/// Unlit windows are left out: they would not show, and towers have a great many.
Shape LitWindows(Lot& lot, Vec2 footprint, int storeys) {
    Dice& dice = lot.dice;
    const Color light = dice.Pick(lot.style.lights);
    const bool hasRibbons = dice.Chance(0.3f);
    return lot.OnWalls(footprint, [&](float width) {
        return WindowGrid(width, ShopHeight + 0.4f, storeys, hasRibbons ? 4.6f : 2.1f, [&](Vec2 centre) {
            if (dice.Chance(0.3f)) return Shape();
            // A ribbon shrinks with a narrow wall so that it stays clear of the corners: on a wall
            // 3 wide it is 2 wide.
            const Vec2 size = hasRibbons ? Vec2(std::min(4.2f, width - 1), 1) : Vec2(1.15f, 1.6f);
            return Panel(centre, size, light.Scaled(dice.Chance(0.3f) ? 0.5f : 1)).Glow();
        });
    });
}

Shape LitShopFront(Lot& lot, Vec2 footprint) {
    const Color neon = lot.dice.Pick(lot.style.accents);
    const Color light = lot.dice.Pick(lot.style.lights);
    return lot.OnWalls(footprint, [&](float width) {
        Shape front = WindowGrid(width, 0.2f, 1, 2.8f, [&](Vec2 centre) {
            // Only the vertices above the centre keep the plain light. The lower ones lean 60%
            // towards the neon and are darkened, so the pane shades from top to bottom.
            return Panel(centre, {2.3f, 2.4f}, light).PaintVertices([&](Vec3 point) {
                return point.y > centre.y ? light : Lerp(light, neon, 0.6f).Scaled(0.6f);
            });
        });
        return (front += Panel({0, ShopHeight - 0.25f}, {width, 0.3f}, neon)).Glow();
    });
}

// The body is built around its own middle and moved back by half its depth, which puts its front
// at z = 0. Windows and shop front are added after that move because OnWalls already places them
// against the footprint.
Shape Tower(Lot& lot) {
    const int storeys = lot.dice.Whole(6, 10);
    const Vec2 footprint{lot.width - 0.7f, TowerDepth};
    const float height = ShopHeight + storeys * StoreyHeight + 1;
    const Color wall = lot.dice.Pick(lot.style.walls);
    const Color neon = lot.dice.Pick(lot.style.accents);

    Shape tower = Block({footprint.x, height, TowerDepth}, wall);
    tower += Block({footprint.x + 0.2f, 0.45f, TowerDepth + 0.2f}, neon).Glow().Move(Up * height);
    if (lot.dice.Chance(0.5f)) {
        // The mast starts on the roof inside a rooftop block 5 high, so 7 of its 12 show above it.
        tower += (Block({footprint.x * 0.55f, 5, 6}, wall) + Post(12, 0.25f, neon).Glow()).Move(Up * height);
    } else {
        // This z is still relative to the tower's middle. After the final move the neon edge
        // stands at z = 0, on the front corner that lot.approach points to.
        tower += Post(height, 0.26f, neon).Glow().Move({lot.approach * footprint.x / 2, 0, -TowerDepth / 2});
    }
    return tower.Move({0, 0, TowerDepth / 2}) + LitWindows(lot, footprint, storeys) + LitShopFront(lot, footprint);
}

Shape NeonFrame(Vec2 size, Color neon) {
    // The dark panel is 0.24 smaller in both directions, which leaves a neon border 0.12 wide all
    // round.
    return (Panel({0, 0}, size, neon, 0) + Panel({0, 0}, size - 0.24f, SignBack)).Glow();
}

/// Sticks out over the pavement and reads from along the street.
Shape BladeSign(Lot& lot) {
    static constexpr std::string_view Words[] = {"HOTEL", "CAFE", "OPEN", "NEON", "TEA", "SALE", "RACE", "SHOP"};
    const std::string_view word = lot.dice.Pick(Words);
    // The sign grows with its word: TEA gives 3 * 1.15 + 0.6 = 4.05 and HOTEL gives 6.35.
    const float height = word.size() * 1.15f + 0.6f;
    Shape sign = NeonFrame({1.6f, height}, lot.dice.Pick(lot.style.accents));
    // Frame and letters pick their accents separately and may get the same one. The blend towards
    // white still sets the letters apart.
    sign += StackedLettering(word, 1, Lerp(lot.dice.Pick(lot.style.accents), Palette::White, 0.45f)).Glow();
    sign = lot.seenFromBehind ? BothFaces(sign, 0.1f) : sign;
    // Adding half the height keeps the lower edge at ShopHeight + 0.4 whatever the length of the
    // word.
    return lot.FacingRiders(sign).Move({lot.approach * (lot.width / 2 - 0.8f), ShopHeight + 0.4f + height / 2, -1});
}

Shape NeonHouse(Lot& lot) {
    constexpr float Depth = 9;
    const int storeys = lot.dice.Whole(2, 4);
    const Vec2 footprint{lot.width, Depth};
    const float height = ShopHeight + storeys * StoreyHeight + 0.8f;
    Shape house = Block({lot.width, height, Depth}, lot.dice.Pick(lot.style.walls)).Move({0, 0, Depth / 2});
    house += Panel({0, height - 0.2f}, {lot.width, 0.25f}, lot.dice.Pick(lot.style.accents)).Glow();
    house += LitWindows(lot, footprint, storeys) + LitShopFront(lot, footprint) + BladeSign(lot);
    return house += Awning(lot.width - 1.5f, lot.dice.Pick(lot.style.accents)).Glow(0.55f);
}

/// A glowing screen with an abstract advertisement on it.
Shape Billboard(Dice& dice, const ThemeStyle& style, Vec2 size) {
    const int first = dice.Whole(0, static_cast<int>(style.accents.size()) - 1);
    const Color top = style.accents[first];
    // The lower colour is the next accent in the list, and the remainder wraps the last one round
    // to the first.
    const Color bottom = style.accents[(first + 1) % style.accents.size()];
    // Only this backing is two-sided, so from behind the screen is a plain dark board.
    Shape screen = Panel({0, 0}, size + 0.4f, SignBack, 0).TwoSided();
    screen +=
        Panel({0, 0}, size, top).PaintVertices([&](Vec3 point) { return point.y > 0 ? top : bottom.Scaled(0.6f); });
    const float radius = size.y * 0.36f;
    const std::vector<Vec2> emblems[] = {StarOutline(radius, radius * 0.45f, 5),
                                         CircleOutline(radius, 10),
                                         {Vec2(0.3f, 1) * radius, Vec2(-0.6f, -0.15f) * radius,
                                          Vec2(-0.1f, -0.15f) * radius, Vec2(-0.3f, -1) * radius,
                                          Vec2(0.6f, 0.2f) * radius, Vec2(0.1f, 0.2f) * radius}};
    // The front faces -z, so the small negative z lifts the emblem off the screen behind it.
    screen += Polygon(dice.Pick(emblems)).Paint(Palette::Paper).Move({-size.x * 0.27f, 0, -0.07f});
    screen += Panel({size.x * 0.2f, size.y * 0.16f}, size * Vec2(0.42f, 0.18f), Palette::Paper, 2);
    screen += Panel({size.x * 0.14f, -size.y * 0.16f}, size * Vec2(0.3f, 0.1f), SignBack, 2);
    return screen.Glow();
}

void AddLightPool(Street& street, float lateral, float along, Vec2 radii, Color color) {
    // The rim keeps the pool's own colour at zero alpha, so the pool fades out without changing
    // hue.
    street.wash += street.OnRoad(Pool(radii, color, color.WithAlpha(0), 12), lateral, along);
}

/// The lamps of the two sides take turns.
void AddStreetLamps(Street& street, Side side) {
    constexpr float Spacing = 16;
    constexpr Vec3 Head{0, 7, -2.6f};
    Shape lamp = Post(6.4f, 0.17f, Metal) + Beam(Up * 6.4f, Head, 0.13f, Metal);
    lamp += Box({0.55f, 0.2f, 1.2f}).Paint(LampLight).Glow().Move(Head);
    street.Every(Spacing, [&](float middle) {
        // Shifts the lamps of the two sides in opposite directions by a fifth of the spacing, 3.2
        // each way. On a block shorter than 16 the length counts instead: 10 gives 2, which keeps
        // the lamp within the block.
        const float along = middle + SignOf(side) * std::min(Spacing, static_cast<float>(street.road.length)) / 5;
        street.Put(lamp, side, 5.8f, along);
        AddLightPool(street, SignOf(side) * 1.9f, along, {3, 4.2f}, PoolLight);
    });
}

void Towers(Street& street, Side side) {
    street.Build(side, Street::BuildingLine + 0.2f, 13, Tower);
    AddStreetLamps(street, side);
}

void NeonRow(Street& street, Side side) {
    street.Build(side, Street::BuildingLine, 9, NeonHouse);
    street.Every(10, [&](float along) {
        AddLightPool(street, SignOf(side) * 3.4f, along, {1.7f, 4.5f},
                     street.dice.Pick(street.style.accents).WithAlpha(0.4f));
    });
}

// The towers stand back at 19 to leave room for trees in front of them. One leaf colour is picked
// before the loop, so the trees of a plaza match.
void Plaza(Street& street, Side side) {
    street.Build(side, 19, 15, Tower);
    const Color leaves = street.dice.Pick(street.style.foliage);
    street.Every(8, [&](float along) {
        street.Put(RoundTree(street.dice, leaves).Glow(0.6f), side, Street::TreeLine + 0.8f, along);
    });
    if (street.IsLong()) {
        // The board's backing is 4.8 high around 9.5, so its lower edge is at 7.1. The post ends
        // at 7.5, a little behind it, and its top stays hidden.
        Shape board = Billboard(street.dice, street.style, {8, 4.4f}).Move(Up * 9.5f) +
                      Post(7.5f, 0.6f, Metal).Move({0, 0, 0.4f});
        street.solid +=
            street.OnRoad(board.Rotate(AngleAxis(SignOf(side) * 18.0f, Up)), SignOf(side) * 12.0f, street.Middle());
    }
    AddStreetLamps(street, side);
}

void SignGantry(Street& street) {
    constexpr float Span = 5.8f;
    constexpr float Height = 7;
    Shape gantry = Post(Height + 1, 0.36f, Metal).Move(Right * Span).MirrorX();
    gantry += Truss({-Span, Height, 0}, {Span, Height, 0}, Up, 10, 0.18f, Metal);
    Shape sign = NeonFrame({2.7f, 1.9f}, Palette::Cool);
    sign += Polygon({{0, 0.65f}, {0.6f, 0}, {0.22f, 0}, {0.22f, -0.6f}, {-0.22f, -0.6f}, {-0.22f, 0}, {-0.6f, 0}})
                .Paint(Palette::Health)
                .Glow()
                .Move({0, 0, -0.07f});
    // The signs stand at -3.1, 0 and 3.1. Each is 2.7 wide, which leaves gaps of 0.4.
    gantry += sign.Move({-3.1f, Height + 0.4f, -0.2f}).Repeat({3.1f, 0, 0}, 3);
    street.overhead += street.OnRoad(gantry, 0, street.Middle());
    AddCrossing(street, street.Middle());
}

void NeonHoops(Street& street) {
    const int first = street.dice.Whole(0, static_cast<int>(street.style.accents.size()) - 1);
    int count = 0;
    street.Every(5, [&](float along) {
        // Halving the count gives two hoops in a row the same neon. With four accents and first =
        // 2 the indices run 2, 2, 3, 3, 0, 0.
        const Color neon = street.style.accents[(first + count++ / 2) % street.style.accents.size()];
        // Only the right half is drawn. It ends at x = 0, where its mirror image meets it.
        Shape hoop = Beam({5.5f, 0, 0}, {5.9f, 5.4f, 0}, 0.2f, neon) + Beam({5.9f, 5.4f, 0}, {3.4f, 8, 0}, 0.2f, neon) +
                     Beam({3.4f, 8, 0}, {0, 8, 0}, 0.2f, neon);
        street.overhead += street.OnRoad(hoop.MirrorX().Glow(), 0, along);
        AddLightPool(street, 0, along, {4.6f, 0.9f}, neon.WithAlpha(0.4f));
    });
}

void Skybridge(Street& street) {
    constexpr Vec3 Size{19, 3.2f, 3};
    Shape bridge = Box(Size).Paint(street.dice.Pick(street.style.walls));
    // Eleven windows at steps of 1.5 run from -7.5 to 7.5, evenly about the middle of the 19 wide
    // bridge.
    Shape face = Panel({-7.5f, 0.2f}, {1.25f, 1.6f}, street.dice.Pick(street.style.lights)).Repeat({1.5f, 0, 0}, 11);
    face += Panel({0, -1.35f}, {Size.x, 0.25f}, street.dice.Pick(street.style.accents));
    bridge += BothFaces(face.Glow(), Size.z);
    // The billboard's backing reaches down to 3.2 - 1.7 = 1.5, just under the roof at 1.6, so no
    // gap shows between them.
    bridge += Billboard(street.dice, street.style, {6, 3}).Move({0, 3.2f, -1});
    street.overhead += street.OnRoad(bridge.Move(Up * 10.0f), 0, street.Middle());
}

// Each row gives left side, right side and feature. The table must hold exactly DressingCount
// rows, or its conversion to Dressings does not compile.
constexpr Dressing AllOfDowntown[] = {
    {NeonRow, Towers, SignGantry}, {Towers, Plaza, nullptr},   {NeonRow, NeonRow, nullptr},
    {Towers, Towers, Skybridge},   {Plaza, NeonRow, nullptr},  {Towers, NeonRow, NeonHoops},
    {Plaza, Plaza, SignGantry},    {Plaza, Towers, NeonHoops},
};

} // namespace

Dressings DowntownDressings() {
    // The span only points at the table, which lives as long as the program, so callers may keep
    // it.
    return AllOfDowntown;
}

Shape DowntownTerrace(Lot& lot) {
    return lot.dice.Chance(0.6f) ? Tower(lot) : NeonHouse(lot);
}

} // namespace Tessaro::Art
