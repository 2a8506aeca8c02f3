// The riverside city in the morning.
#include "art/Palette.h"
#include "art/world/Dressing.h"
#include "art/world/Roadway.h"
#include "art/world/StreetProps.h"

namespace Tessaro::Art {

namespace {

constexpr Color Lawn = Color::Hex(0x8FDB6E);
constexpr Color Ironwork = Color::Hex(0x2F5D73);
constexpr Color Stone = Color::Hex(0xF3E3C8);
constexpr float RiverWidth = 17;

// The shell and what stands on its roof are modelled round the y axis and pushed back together;
// wall panels and balconies are added afterwards, in the lot's own place. The one draw for storeys
// sets the height, the window rows and the number of balconies, so these three agree.
Shape ApartmentBlock(Lot& lot) {
    constexpr float Depth = 10;
    const int storeys = lot.dice.Whole(4, 6);
    const float height = ShopHeight + storeys * StoreyHeight + 0.6f;
    const Color wall = lot.dice.Pick(lot.style.walls);
    const Color accent = lot.dice.Pick(lot.style.accents);
    const float width = lot.width - 0.8f;

    Shape block = Block({width, height, Depth}, wall);
    block += Block({width + 0.5f, 0.5f, Depth + 0.5f}, Palette::Paper).Move(Up * height);
    // The cone is 0.2 wider than the tank and starts where the tank ends, at 2.4. Its z of -2.5
    // becomes 2.5 behind the front once the block is pushed back.
    block += (Drum({1.1f, 0}, {1.1f, 2.4f}, Palette::Steel, 6) + Drum({1.3f, 2.4f}, {0, 3.3f}, accent, 6))
                 .Move({0, height, -2.5f});
    // Brings the front from z = -5 to z = 0. Anything added above this line moves along, anything
    // below must already be placed from the front.
    block.Move({0, 0, Depth / 2});
    // The callback is given the width of the wall it is to fill, and measures heights from the
    // foot. Only the upper windows glow; the shop window uses the same glass without it.
    block += lot.OnWalls({width, Depth}, [&](float wallWidth) {
        return WindowGrid(wallWidth, ShopHeight, storeys, 2.9f,
                          [&](Vec2 centre) {
                              return Panel(centre, {1.9f, 1.6f}, lot.style.glass).Glow(lot.style.glassGlow);
                          }) +
               Panel({0, 1.7f}, {wallWidth - 2, 2.4f}, lot.style.glass) +
               Panel({0, ShopHeight - 0.3f}, {wallWidth, 0.6f}, accent);
    });
    // Each balcony is 0.9 deep and centred at -0.45, so its back touches the front wall at z = 0.
    return block += Block({width * 0.62f, 0.9f, 0.9f}, Palette::Paper)
                        .Move({0, ShopHeight + 0.1f, -0.45f})
                        .Repeat(Up * StoreyHeight, storeys);
}

Shape BannerLamp(Color color) {
    Shape lamp = Post(5, 0.14f, Ironwork) + Sphere(0.3f, 6, 4).Paint(Palette::Paper).Glow(0.8f).Move(Up * 5.2f);
    // Drawn from x = 0.12, just clear of the post's half thickness of 0.07. The quarter turn below
    // then sets it along z, and as it is flat it needs two sides to show from both directions.
    Shape banner = Polygon({{0.12f, 4.7f}, {0.85f, 4.7f}, {0.85f, 3.1f}, {0.48f, 2.8f}, {0.12f, 3.1f}});
    return lamp += banner.Paint(color).Glow(0.5f).TwoSided().Rotate(AngleAxis(90, Up));
}

Shape Poplar(Dice& dice, Color leaves) {
    // The same draw shapes the foliage and lifts it, so the two have to change together.
    const float height = dice.Between(3, 4.2f);
    return Foliage({1.25f, height, 1.25f}, leaves).Move(Up * (height + 0.5f));
}

// The ledges sit at 11.6 and 16.8, the upper one hiding the top edge of the shaft and ending at
// 17.4, where the roof begins. The dial spans 12.8 to 16.2 and so fits between them.
Shape ClockTower(Color roof) {
    constexpr float Width = 4.4f;
    constexpr float Height = 17;
    Shape tower = Block({Width, Height, Width}, Stone) +
                  Block({Width + 0.7f, 0.6f, Width + 0.7f}, Palette::Paper).Move(Up * 11.6f).Repeat(Up * 5.2f, 2);
    // Four sides of radius 3.6, turned by 45 degrees, give a square with a half width of 2.55,
    // which is that of the ledge below. Changing the tower's width means changing this radius too.
    tower += Drum({3.6f, Height + 0.4f}, {0, Height + 6.5f}, roof, 4).Flat().Rotate(AngleAxis(45, Up));
    Shape face = Polygon(CircleOutline(1.7f, 12)).Paint(Ironwork) +
                 Polygon(CircleOutline(1.45f, 12)).Paint(Palette::Paper).Glow(0.8f).Move({0, 0, -0.03f});
    // Layer 2 puts the hands at -0.06, in front of the white dial at -0.03. One points up and the
    // other to the viewer's left: nine o'clock.
    face += Panel({0, 0.5f}, {0.18f, 1.2f}, Palette::Ink, 2) + Panel({-0.35f, 0}, {0.85f, 0.18f}, Palette::Ink, 2);
    face += Panel({0, -6.5f}, {1, 3.4f}, Ironwork);
    // The face is kept 0.03 off the wall, then repeated by quarter turns so that all four sides
    // show the time.
    return tower += face.Move({0, 14.5f, -Width / 2 - 0.03f}).Around(Up, 4);
}

/// Its axle runs along z.
Shape FerrisWheel(const ThemeStyle& style) {
    constexpr int Cabins = 10;
    constexpr float Radius = 8;
    constexpr Vec3 Hub{0, 10.5f, 0};
    // Cabins are 36 degrees apart. Point 10 comes round to point 0, which lets the last rim bar
    // close the ring.
    const auto onRim = [&](int i) { return Hub + AngleAxis(360.0f * i / Cabins, Forward) * Up * Radius; };
    Shape wheel = Beam({3.6f, 0, -0.6f}, Hub, 0.5f, Palette::Hot).MirrorX();
    for (int i = 0; i < Cabins; ++i) {
        wheel += Beam(Hub, onRim(i), 0.18f, Palette::Paper) + Beam(onRim(i), onRim(i + 1), 0.3f, Palette::Paper);
        // Cabins are moved but not turned, so they hang upright all the way round. The lowest rim
        // point is at 2.5, which leaves that cabin's floor 1 above the ground. The list of accents
        // is reused when it is shorter than the cabins and must not be empty.
        wheel += Block({1.5f, 1.4f, 1.3f}, style.accents[i % style.accents.size()]).Move(onRim(i) - Up * 1.5f);
    }
    return wheel +=
           Polygon(StarOutline(1.4f, 0.7f, 5)).Paint(Palette::Gold).Move(Hub - Forward * 0.7f).Glow(0.6f).TwoSided();
}

void Shops(Street& street, Side side) {
    street.Build(side, Street::BuildingLine, 8.5f, [](Lot& lot) { return Townhouse(lot, lot.dice.Whole(2, 3)); });
    AddStreetTrees(street, side, 13);
}

void Apartments(Street& street, Side side) {
    street.Build(side, Street::BuildingLine + 0.4f, 13, ApartmentBlock);
    AddStreetTrees(street, side, 11);
}

void Lamps(Street& street, Side side) {
    const Color color = street.dice.Pick(street.style.accents);
    street.Every(10, [&](float along) { street.Put(BannerLamp(color), side, Street::TreeLine - 0.5f, along); });
}

// The houses stand 1.8 behind the building line, which leaves room for the parasols. Spectators at
// 5.9 are just beyond the back of the barrier, which is at 5.22.
void Cafes(Street& street, Side side) {
    street.Build(side, Street::BuildingLine + 1.8f, 9, [](Lot& lot) { return Townhouse(lot, lot.dice.Whole(1, 2)); });
    street.Every(7.5f,
                 [&](float along) { street.Put(Parasol(street.dice.Pick(street.style.accents)), side, 7.6f, along); });
    if (street.IsLong()) street.Put(Spectators(street.dice, street.style, 2), side, 5.9f, street.Middle());
    Lamps(street, side);
}

// Round trees keep within 8.5 to 12 and poplars within 20 to 27. TowerPark and Funfair call this
// first and then set their centrepieces at 14 and 17, between the two rows.
void Park(Street& street, Side side) {
    Dice& dice = street.dice;
    street.solid += street.SideBand(side, {Street::BuildingLine, 0.14f}, {30, 0.14f}).Paint(Lawn);
    street.Every(7, [&](float along) {
        street.Put(RoundTree(dice, dice.Pick(street.style.foliage)).Scale(dice.Between(1, 1.5f)), side,
                   dice.Between(8.5f, 12), along);
    });
    street.Every(6, [&](float along) {
        street.Put(Poplar(dice, street.style.foliage.front()).Scale(1.4f), side, dice.Between(20, 27), along);
    });
}

void TowerPark(Street& street, Side side) {
    Park(street, side);
    if (street.IsLong()) street.Put(ClockTower(street.dice.Pick(street.style.roofs)), side, 14, street.Middle());
}

void Funfair(Street& street, Side side) {
    Park(street, side);
    if (street.IsLong())
        street.solid += street.OnRoad(FerrisWheel(street.style), SignOf(side) * 17.0f, street.Middle());
}

void AddRiver(Street& street, Side side, float farBank) {
    street.solid += street.SideBand(side, {Street::BuildingLine, 0}, {farBank, 0}).Paint(street.style.water).Glow(0.5f);
    AddRipples(street, side, Street::BuildingLine + 3, farBank - 2, 0);
    street.Every(16, [&](float along) {
        street.Put(Sailboat(street.dice, street.style), side, street.dice.Between(13, 20), along);
    });
}

void Quay(Street& street, Side side) {
    constexpr float FarBank = Street::BuildingLine + RiverWidth;
    AddRiver(street, side, FarBank);
    // Both ends of the band have the same distance and differ in height, which makes it an upright
    // wall.
    street.solid += street.SideBand(side, {FarBank, 0}, {FarBank, 1.1f}).Paint(Stone);
    street.Build(side, FarBank + 0.5f, 10, [](Lot& lot) { return Townhouse(lot, 2); });
    Lamps(street, side);
}

void OpenRiver(Street& street, Side side) {
    AddRiver(street, side, Street::Reach - 2);
}

// One string of flags and its shadow are built once, then laid down along the block. The string
// goes to `overhead` and the shadow to `wash`.
void Bunting(Street& street) {
    constexpr int Flags = 13;
    constexpr float Sag = 0.7f;
    constexpr Vec3 From{-5.7f, 7.2f, 0};
    constexpr Vec3 To{5.7f, 7.2f, 0};
    Shape flags;
    for (int i = 0; i < Flags; ++i) {
        // A flag takes the shares from 0.1 to 0.9 of its thirteenth, so neighbours stay apart. The
        // lowest tip hangs at 7.2 - 0.7 - 0.8 = 5.7.
        const Vec3 left = OnCord(From, To, Sag, (i + 0.1f) / Flags);
        const Vec3 right = OnCord(From, To, Sag, (i + 0.9f) / Flags);
        flags += Triangle(left, right, (left + right) / 2.0f - Up * 0.8f)
                     .Paint(street.style.accents[i % street.style.accents.size()]);
    }
    const Shape line = flags.Glow(0.7f).TwoSided() + Cord(From, To, Sag, Ironwork) +
                       Post(To.y + 0.2f, 0.13f, Palette::Paper).Move(Right * To.x).MirrorX();
    // Eleven triangles at steps of 0.8 run from -4.3 to 4.3, and the cord's strip from -4.4 to
    // 4.4, so the shadow ends at the kerbs.
    Shape shadow =
        Triangle({0.1f, 0, 0}, {0.4f, 0, 0.7f}, {0.7f, 0, 0}).Repeat(Right * 0.8f, 11).Move({-4.4f, 0, 0.03f});
    (shadow += Patch({8.8f, 0.06f}, {})).Paint(street.style.shadow);
    street.Every(12, [&](float along) {
        street.overhead += street.OnRoad(line, 0, along);
        street.wash += street.OnRoad(shadow, 0, along + 2);
    });
}

void Crossing(Street& street) {
    AddCrossing(street, street.Middle());
    // The arm reaches towards the road: with the post at 5.7 the head, moved by -3, hangs 2.7
    // right of the centre line.
    Shape signal = Post(6.6f, 0.18f, Ironwork) + Beam({0, 6.4f, 0}, {-3.4f, 6.4f, 0}, 0.14f, Ironwork);
    // A block stands on y = 0, so half its height is taken off to centre it on the arm. The lamps
    // at -0.18 clear its front at -0.15.
    Shape head = Block({1.5f, 0.56f, 0.3f}, Palette::Ink).Move(Up * -0.28f);
    head += Polygon(CircleOutline(0.18f, 6)).Paint(Palette::Panel).Move({-0.46f, 0, -0.18f}).Repeat({0.46f, 0, 0}, 2);
    head += Polygon(CircleOutline(0.2f, 6)).Paint(Palette::Health).Glow().Move({0.46f, 0, -0.18f});
    // Well past the stripes, so that a rider on them sees the lights on their mast ahead, and not a stray
    // panel at the top edge of the picture beside the pause button.
    constexpr float PastStripes = 9;
    street.overhead += street.OnRoad(signal + head.Move({-3, 6.4f, -0.2f}), 5.7f, street.Middle() + PastStripes);
}

void ArchBridge(Street& street) {
    constexpr int Bays = 8;
    constexpr float Rise = 8.6f;
    constexpr float Out = 5.9f;
    const Color steel = street.dice.Pick(street.style.accents);
    // The parabola of a hanging cord turned upside down, laid along the road so that it follows
    // curves. With eight bays, joint 2 is 6.45 high and joint 4 reaches the full 8.6.
    const auto onArch = [&](float lateral, int joint) {
        const float share = static_cast<float>(joint) / Bays;
        return street.road.Point(lateral, 4 * Rise * share * (1 - share), share * street.road.length);
    };
    for (int joint = 0; joint < Bays; ++joint) {
        for (const float lateral : {-Out, Out}) {
            const Vec3 top = onArch(lateral, joint);
            street.overhead += Beam(top, onArch(lateral, joint + 1), 0.55f, steel);
            // Joint 0 lies on the ground, where a hanger would have no length.
            if (joint > 0) street.solid += Beam({top.x, 0, top.z}, top, 0.13f, Palette::Paper);
        }
        // Crossbars are set only where riders pass well beneath, and each one brings its shadow at
        // the same distance along.
        if (onArch(0, joint).y > Street::Headroom + 1) {
            street.overhead += Beam(onArch(-Out, joint), onArch(Out, joint), 0.4f, steel);
            AddShadowAcross(street, static_cast<float>(joint) / Bays * street.road.length, 0.5f);
        }
    }
}

// Each row names a dressing for either side and one that spans the road, with null where nothing
// does.
constexpr Dressing AllOfRiverside[] = {
    {Shops, Shops, Bunting},
    {Quay, Shops, nullptr},
    {Apartments, Cafes, Crossing},
    {TowerPark, Apartments, nullptr},
    {OpenRiver, OpenRiver, ArchBridge},
    {Shops, Funfair, nullptr},
    {Cafes, Quay, Bunting},
    {Shops, Apartments, Crossing},
};

} // namespace

Dressings RiversideDressings() {
    return AllOfRiverside;
}

Shape RiversideTerrace(Lot& lot) {
    return Townhouse(lot, lot.dice.Whole(2, 4));
}

} // namespace Tessaro::Art
