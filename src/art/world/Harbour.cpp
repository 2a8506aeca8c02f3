// The harbour town at sunset. The ground of this theme is the sea, so each district lays its own land.
#include "art/Palette.h"
#include "art/world/Dressing.h"
#include "art/world/Roadway.h"
#include "art/world/StreetProps.h"

namespace Tessaro::Art {

namespace {

constexpr Color Timber = Color::Hex(0xB57A4A);
constexpr Color Tar = Color::Hex(0x3B2F4D);
constexpr Color Sand = Color::Hex(0xF6D08F);
constexpr Color QuayLight = Color::Hex(0xFFE9A8);
constexpr Vec3 ContainerSize{6, 2.6f, 2.5f};

Shape Palm(Dice& dice, Color leaves) {
    constexpr int Fronds = 7;
    // Values in braces are evaluated from left to right, so the three draws come in a fixed order
    // and a seed gives the same palm again.
    const Vec3 top{dice.Between(-0.9f, 0.9f), dice.Between(6.6f, 8.2f), dice.Between(-0.3f, 0.5f)};
    // The middle ring has half the height but only a quarter of the lean, which bends the trunk. A
    // top at (0.8, 8, 0.4) puts it at (0.2, 4, 0.1).
    Shape palm = Sweep({{Vec3(0), Vec2(0.26f)}, {top * Vec3(0.25f, 0.5f, 0.25f), Vec2(0.17f)}, {top, Vec2(0.14f)}}, 5,
                       Ends::Open)
                     .Paint(Timber);
    for (int i = 0; i < Fronds; ++i) {
        // A folded leaf, so that it shows from the side as well as from below.
        const Vec3 spine{0, 0.75f, 1.25f};
        const Vec3 tip{0, dice.Between(-0.9f, 0.2f), 2.7f};
        Shape frond;
        // The order of the points matters, because the indices below refer to it: 0 is the root, 1
        // the raised spine, 2 the tip, 3 and 4 the two edges.
        for (const Vec3 point : {Vec3(0), spine, tip, Vec3(0.55f, 0.2f, 1.3f), Vec3(-0.55f, 0.2f, 1.3f)}) {
            // The comparison is exact, which works because the list holds a copy of spine. That
            // vertex alone is brightened, so the fold catches the eye.
            frond.vertices.push_back({point, Up, leaves.Scaled(point == spine ? 1.1f : 0.8f)});
        }
        // The first four triangles cover both halves of the leaf. The last four are the same ones
        // wound the other way, so that the leaf shows from either side.
        frond.indices = {0, 1, 3, 1, 2, 3, 0, 4, 1, 1, 4, 2, 0, 3, 1, 1, 3, 2, 0, 1, 4, 1, 2, 4};
        // The fronds are 360 / 7, about 51 degrees, apart, and the random 12 either way keeps the
        // crown from looking regular.
        palm += frond.Rotate(AngleAxis(360.0f * i / Fronds + dice.Between(-12, 12), Up)).Move(top);
    }
    return palm;
}

/// Lies on the ground from the origin toward -z. No two parts overlap, which would show as darker spots.
Shape PalmShadow() {
    constexpr float Trunk = 5.6f;
    const Shape frond = Polygon({{0, 0}, {-0.2f, 0.6f}, {-0.17f, 1.2f}, {0.3f, 1.9f}, {0.26f, 1.15f}, {0.19f, 0.55f}});
    Shape shadow = Polygon({{-0.16f, 0}, {-0.1f, 0.3f - Trunk}, {0, -Trunk}, {0.1f, 0.3f - Trunk}, {0.16f, 0}});
    // Starts at 1 because the frond at angle 0 would point back along the trunk and overlap it.
    // The other seven stand 45 degrees apart.
    for (int i = 1; i < 8; ++i) {
        // Rotate and Move change the shape they are called on, so each turn needs its own copy of
        // frond.
        shadow += Shape(frond).Rotate(AngleAxis(45.0f * i, Forward)).Move(Up * -Trunk);
    }
    return shadow.Rotate(AngleAxis(90, Right));
}

/// Long along x.
Shape Container(Color color, float approach) {
    Shape box = Block(ContainerSize, color);
    const Color rib = color.Scaled(0.74f);
    box += Panel({-2.2f, 1.3f}, {0.3f, 2.1f}, rib).Repeat({1.1f, 0, 0}, 5).Move({0, 0, -ContainerSize.z / 2});
    // The doors are drawn facing -z at half the container's length, so the quarter turn below
    // lands them on its short end. The sign of approach decides which end.
    Shape doors = Panel({-0.56f, 1.3f}, {0.92f, 2.1f}, rib).Repeat({1.12f, 0, 0}, 2).Move({0, 0, -ContainerSize.x / 2});
    return box += doors.Rotate(AngleAxis(-90 * approach, Up));
}

Shape ContainerStack(Lot& lot) {
    Shape stack;
    for (int row = 0; row < 2; ++row) {
        // The level count is drawn once, when the loop starts. The front row gets 1 or 2
        // containers and the back row 2 or 3, so the back is never lower than the front.
        for (int level = lot.dice.Whole(1, 2) + row; level-- > 0;) {
            stack += Container(lot.dice.Pick(lot.style.accents), lot.approach)
                         .Move({lot.dice.Between(-0.25f, 0.25f), level * ContainerSize.y, 1.3f + row * 2.8f});
        }
    }
    // A container of 6 with a shift of up to 0.25 either way needs 6.5. Narrower lots squeeze the
    // stack along x: a width of 5.2 scales it by 0.8. Wider lots leave it as it is.
    return stack.Scale({std::min(1.0f, lot.width / (ContainerSize.x + 0.5f)), 1, 1});
}

Shape Warehouse(Lot& lot) {
    static constexpr std::string_view Names[] = {"FISH", "PIER", "PORT", "SALT", "ICE", "ROPE"};
    constexpr float Depth = 12;
    const float width = lot.width - 0.9f;
    const float height = lot.dice.Between(5.4f, 7.6f);
    const Color wall = lot.dice.Pick(lot.style.walls);
    const Color roof = lot.dice.Pick(lot.style.roofs);
    const Color door = lot.dice.Pick(lot.style.accents);

    Shape shed = Block({width, height, Depth}, wall);
    const int bays = lot.dice.Whole(1, 2);
    // Each bay has a gable of its own, and the move centres the row: a width of 12 with two bays
    // puts 6 wide roofs at -3 and 3.
    shed += GabledRoof({width / bays, width / bays * 0.3f, Depth}, roof, wall)
                .Repeat({width / bays, 0, 0}, bays)
                .Move({-width / bays * (bays - 1) / 2, height, 0});
    // Moves the shed in place so that its front is at z = 0. This has to come before the wall
    // details, which OnWalls places by itself.
    shed.Move({0, 0, Depth / 2});
    shed += lot.OnWalls({width, Depth}, [&](float wallWidth) {
        return Panel({0, 0.5f}, {wallWidth, 1}, wall.Scaled(0.68f)) +
               WindowGrid(wallWidth, height - 2.7f, 1, 1.9f, [&](Vec2 centre) {
                   return Panel(centre, {1.3f, 0.9f}, lot.style.glass).Glow(lot.style.glassGlow);
               });
    });
    // The pale panel is 0.5 wider and 0.3 taller than the door on it, and so forms its frame.
    shed += Panel({0, 1.9f}, {width * 0.5f + 0.5f, 3.8f}, Palette::Paper, 2) +
            Panel({0, 1.75f}, {width * 0.5f, 3.5f}, door, 3);
    shed += Panel({0, 0.8f}, {width * 0.5f, 0.12f}, door.Scaled(0.7f), 4).Repeat(Up * 0.9f, 3);
    // Moving the name out by half the width before FacingRiders turns it puts it against the side
    // wall. The last move then slides it 3.2 back from the front corner.
    Shape name = Lettering(lot.dice.Pick(Names), 1.5f, Palette::Paper).Glow(0.5f).Move({0, 2.7f, -width / 2});
    return shed += lot.FacingRiders(name).Move({0, 0, 3.2f});
}

Shape Crates(Dice& dice) {
    // The smaller crate is moved up by 1.2, the height of the lower one, and so rests on it.
    return Block(Vec3(1.2f), Timber).Rotate(AngleAxis(dice.Between(0, 40), Up)) +
           Block(Vec3(0.9f), Sand).Move({0.1f, 1.2f, 0}) +
           Cylinder(0.45f, 1.2f, 6).Paint(Palette::Cool).Move({1.4f, 0, 0});
}

/// Its jib reaches toward -z.
Shape DockCrane(Color color) {
    constexpr float Deck = 11;
    Shape crane = Beam({2.2f, 0, 2.2f}, {1.1f, Deck, 1.1f}, 0.5f, color).Around(Up, 4);
    // Halfway up, at 5.5, the legs have closed in from 2.2 to 1.65. The first beam meets the
    // neighbouring leg there, and the second runs from that point back to the top of its own leg.
    crane += (Beam({2.2f, 0.5f, 2.2f}, {-1.6f, 5.5f, 1.65f}, 0.24f, color) +
              Beam({-1.6f, 5.5f, 1.65f}, {1.1f, Deck, 1.1f}, 0.24f, color))
                 .Around(Up, 4);
    crane += Block({3.2f, 2.6f, 4.6f}, Palette::Paper).Move({0, Deck, 0.6f});
    crane += Block({3.3f, 0.9f, 1.8f}, QuayLight).Glow(0.9f).Move({0, Deck + 1.2f, -0.9f});
    constexpr Vec3 Tip{0, 19.5f, -11};
    constexpr Vec3 Mast{0, 19, 1.5f};
    crane += Truss({0, Deck + 1, -1.6f}, Tip, {0, 0.9f, 0.7f}, 8, 0.3f, color);
    crane += Beam({0, Deck + 2, 1.5f}, Mast, 0.35f, color) + Beam(Mast, Tip, 0.1f, Tar);
    // The cable ends at 19.5 - 6 = 13.5. The crate is 1.8 high and starts at 11.7, so its top
    // meets the cable.
    return crane += Beam(Tip, Tip - Up * 6.0f, 0.09f, Tar) + Block(Vec3(1.8f), Timber).Move(Tip - Up * 7.8f);
}

/// Its rotor faces -z.
Shape WindTurbine(Dice& dice) {
    const float height = dice.Between(17, 22);
    Shape blades = Polygon({{-0.2f, 0}, {-0.6f, 1.8f}, {0, 8}, {0.25f, 1.8f}, {0.2f, 0}}).TwoSided().Around(Forward, 3);
    blades += Sphere(0.6f, 6, 4);
    // Three blades look the same after 120 degrees, so a larger range would add nothing. The turn
    // must come before the move, or the rotor would swing around the foot of the mast instead of
    // its own hub.
    blades.Rotate(AngleAxis(dice.Between(0, 120), Forward)).Move({0, height, -0.9f});
    return (Drum({0.75f, -1}, {0.35f, height}, Palette::Paper, 6) + blades.Paint(Palette::Paper)).Glow(0.45f);
}

Shape Lighthouse() {
    constexpr int Bands = 5;
    constexpr float Height = 15;
    // Gives radius and height of the joint below a band, from (2.4, 0) to (1.4, 15). Neighbouring
    // bands share a joint and so meet without a step. The cast matters, as whole numbers would
    // divide to 0 for every joint but the last.
    const auto at = [](int band) {
        return Vec2(Lerp(2.4f, 1.4f, static_cast<float>(band) / Bands), Height * band / Bands);
    };
    Shape tower = Drum({4.4f, -1}, {3, 1.2f}, Tar, 7).Flat();
    for (int band = 0; band < Bands; ++band) {
        tower += Drum(at(band), at(band + 1), band % 2 ? Palette::Paper : Palette::Hot, 10).Glow(0.3f);
    }
    tower += Cylinder(2.1f, 0.4f, 10).Paint(Tar).Move(Up * Height);
    tower += Drum({1.1f, Height}, {1.1f, Height + 2.2f}, QuayLight).Glow();
    return tower += Drum({1.7f, Height + 2.2f}, {0, Height + 3.8f}, Palette::Hot);
}

/// Long along x.
Shape Freighter(Lot& lot) {
    // The ship grows with the lot up to a length of 24, leaving 1 free at each end.
    const float half = std::min(lot.width, 26.0f) / 2 - 1;
    constexpr float Deck = 3.4f;
    Shape ship = Extrude({{-half + 1, -1}, {half - 3, -1}, {half, Deck + 0.8f}, {half - 4, Deck}, {-half, Deck}}, 6.4f)
                     .Paint(Color::Hex(0x2C4A7C))
                     .Stripe(Up, -1, 0.7f, Palette::Hot);
    ship += Block({3.6f, 5.4f, 5.4f}, Palette::Paper).Move({-half + 2.6f, Deck, 0});
    ship += Block({3.7f, 0.8f, 5.5f}, lot.style.glass).Glow(lot.style.glassGlow).Move({-half + 2.6f, Deck + 4, 0});
    ship += Drum({0.9f, 0}, {0.8f, 2.4f}, Palette::Hot, 6).Move({-half + 2.4f, Deck + 5.4f, 0});
    // Stacks start ahead of the bridge and stop short of the bow. At full length, where half is
    // 12, they stand at -4 and 2.2. A lot of 15 or less has no room for any.
    for (float x = -half + 8; x < half - 5; x += ContainerSize.x + 0.2f) {
        for (int level = lot.dice.Whole(1, 2); level-- > 0;) {
            // The approach is negated because the final mirroring along x swaps the ends, which
            // brings the doors back to the side lot.approach points to. Doubling z makes the cargo
            // 5 wide on a hull of 6.4.
            ship += Container(lot.dice.Pick(lot.style.accents), -lot.approach)
                        .Scale({1, 1, 2})
                        .Move({x, Deck + level * ContainerSize.y, 0});
        }
    }
    return ship.Scale({-1, 1, 1}).Move({0, 0, 3.2f});
}

Shape Silos(Lot& lot) {
    const float radius = std::min(lot.width / 2 - 0.3f, 3.4f);
    const float height = lot.dice.Between(8, 13);
    const Color band = lot.dice.Pick(lot.style.accents);
    const Color wall = Lerp(lot.dice.Pick(lot.style.walls), Palette::Paper, 0.55f);
    // Staves of two shades keep it round where the low sun does not reach.
    Shape silo = Drum({radius, 0}, {radius, height - 2.4f}, wall, 10).PaintFaces([&](Vec3 centre) {
        // Sorts the faces by their angle around the axis into ten sectors, as many as the drum has
        // sides, and darkens every other one.
        return wall.Scaled(static_cast<int>((std::atan2(centre.x, centre.z) + Pi) / (Pi / 5)) % 2 ? 1 : 0.86f);
    });
    // The hoops stand 0.06 proud of the wall. The upper one ends at 4.85, below the 5.6 where the
    // coloured band begins on the lowest silo.
    silo += Drum({radius + 0.06f, 2.2f}, {radius + 0.06f, 2.45f}, Tar, 10).Repeat(Up * 2.4f, 2);
    silo += Drum({radius, height - 2.4f}, {radius, height - 1}, band, 10);
    silo += Lathe({{radius, height - 1}, {radius, height}, {radius * 0.6f, height + 1.1f}, {0, height + 1.5f}}, 10)
                .Paint(Palette::Steel);
    return silo.Move({0, 0, radius + 0.5f});
}

void AddLand(Street& street, Side side, float reach, Color color) {
    street.solid += street.SideBand(side, {Street::BuildingLine, 0.05f}, {reach, 0.05f}).Paint(color);
}

/// The low sun throws the shadows of those on the left right across the road.
void AddPalms(Street& street, Side side, float spacing) {
    street.Every(spacing, [&](float along) {
        street.Put(Palm(street.dice, street.dice.Pick(street.style.foliage)), side, Street::TreeLine, along);
        // Leaves only this call of the lambda, so the other palms on the right are still planted,
        // just without shadows.
        if (side == RightSide) return;
        Shape shadow = PalmShadow();
        // The shadow starts just inside the left edge of the road, not at the trunk. It has one
        // fixed form, although the palms differ.
        street.wash += street.OnRoad(shadow.Paint(street.style.shadow).Rotate(AngleAxis(-62, Up)),
                                     -RoadShape::HalfWidth + 0.1f, along);
    });
}

void AddSeafront(Street& street, Side side) {
    AddRipples(street, side, Street::BuildingLine + 3, 30, ThemeStyle::GroundHeight);
    street.Every(5, [&](float along) {
        street.Put(Drum({0.22f, 0}, {0.16f, 1.5f}, Timber, 5), side, Street::BuildingLine, along);
    });
}

void Warehouses(Street& street, Side side) {
    AddLand(street, side, 30, street.style.pavement.Scaled(0.9f));
    street.Build(side, Street::BuildingLine + 0.6f, 14, Warehouse);
    // Keeps the crates at least 2 away from both ends of the block.
    street.Put(Crates(street.dice), side, 7.7f, street.dice.Between(2, street.road.length - 2));
    AddPalms(street, side, 15);
}

void ContainerYard(Street& street, Side side) {
    AddLand(street, side, 30, street.style.pavement.Scaled(0.8f));
    street.Build(side, Street::BuildingLine - 0.6f, 7.6f, ContainerStack);
    if (street.IsLong()) street.Put(DockCrane(Palette::Gold), side, 17, street.Middle());
}

void TankFarm(Street& street, Side side) {
    AddLand(street, side, 24, street.style.pavement.Scaled(0.85f));
    street.Build(side, Street::BuildingLine + 0.4f, 8.5f, Silos);
    AddPalms(street, side, 14);
}

void Cottages(Street& street, Side side) {
    AddLand(street, side, 24, Sand);
    // Build calls its builder with the lot alone, so the lambda supplies Townhouse's second
    // argument.
    street.Build(side, Street::BuildingLine, 8.5f, [](Lot& lot) { return Townhouse(lot, 1); });
    AddPalms(street, side, 11);
}

void Marina(Street& street, Side side) {
    AddSeafront(street, side);
    street.Every(8, [&](float along) {
        // The boats are moved to GroundHeight, the level AddSeafront gives its ripples, so that
        // they sit on the water.
        street.Put(Sailboat(street.dice, street.style).Move(Up * ThemeStyle::GroundHeight), side,
                   street.dice.Between(13, 22), along);
    });
    AddPalms(street, side, 10);
}

void WindFarm(Street& street, Side side) {
    AddSeafront(street, side);
    street.Every(16, [&](float along) {
        // OnRoad takes a signed distance from the middle of the road, so the side has to be worked
        // in here, whereas Put is given the side itself.
        street.solid += street.OnRoad(WindTurbine(street.dice), SignOf(side) * street.dice.Between(15, 27), along);
    });
    AddPalms(street, side, 12);
}

void Beach(Street& street, Side side) {
    AddLand(street, side, 15, Sand);
    AddRipples(street, side, 17, 30, ThemeStyle::GroundHeight);
    street.Every(8, [&](float along) {
        street.Put(Parasol(street.dice.Pick(street.style.accents)), side, street.dice.Between(9.5f, 13), along);
    });
    // The sand ends at 15, so the lighthouse at 19 stands off the beach on its own dark base.
    if (street.IsLong()) street.Put(Lighthouse(), side, 19, street.Middle());
    AddPalms(street, side, 9);
}

void Dock(Street& street, Side side) {
    AddSeafront(street, side);
    if (street.road.length >= 25) {
        // Asking for lots twice as long as the block gives the side one ship instead of a row of
        // them. Blocks shorter than 25 get palms in its place.
        street.Build(side, 13, street.road.length * 2, Freighter);
    } else {
        AddPalms(street, side, 10);
    }
    // The jib reaches towards the road by default, and the half turn swings it out over the water.
    if (street.IsLong()) street.Put(DockCrane(Palette::Hot).Rotate(AngleAxis(180, Up)), side, 9, 3);
}

void PortalCrane(Street& street) {
    constexpr float Span = 6.6f;
    constexpr float Height = 11;
    const Color color = street.dice.Chance(0.5f) ? Palette::Orange : Palette::Cool;
    // Two beams with their feet 3.6 apart lean together at the top, and the mirror image gives the
    // pair across the road.
    Shape crane =
        (Beam({Span, 0, -1.8f}, {Span, Height, 0}, 0.6f, color) + Beam({Span, 0, 1.8f}, {Span, Height, 0}, 0.6f, color))
            .MirrorX();
    crane += Truss({-Span - 1.5f, Height, 0}, {Span + 1.5f, Height, 0}, Up * 1.5f, 10, 0.42f, color);
    // The dark patch has the container's 6 by 2.5 footprint and is turned inside out to face down,
    // because riders see the load from below.
    Shape load = Container(street.dice.Pick(street.style.accents), 1) + Patch({6, 2.5f}, Tar).InsideOut();
    load += Beam({2, 2.6f, 0}, {0.6f, 3.8f, 0}, 0.09f, Tar).MirrorX();
    // The slings end at 3.8 above the container's floor, so this height hangs them exactly from
    // the truss at 11 and leaves 7.2 free below the load.
    crane += load.Move({street.dice.Between(-2, 2), Height - 3.8f, 0});
    street.overhead += street.OnRoad(crane.Glow(0.25f), 0, street.Middle());
    AddShadowAcross(street, street.Middle() - 4, 1.6f);
}

void StringLights(Street& street) {
    constexpr int Bulbs = 11;
    constexpr float Sag = 0.8f;
    constexpr Vec3 From{-5.7f, 7, 0};
    constexpr Vec3 To{5.7f, 7, 0};
    Shape line = Cord(From, To, Sag, Tar) + Post(To.y + 0.2f, 0.16f, Timber).Move(Right * To.x).MirrorX();
    for (int i = 0; i < Bulbs; ++i) {
        line += Polygon(CircleOutline(0.19f, 6))
                    .Paint(i % 3 == 1 ? Palette::Hot : QuayLight)
                    .Glow()
                    .TwoSided()
                    .Move(OnCord(From, To, Sag, (i + 0.5f) / Bulbs) - Up * 0.18f);
    }
    street.Every(12, [&](float along) { street.overhead += street.OnRoad(line, 0, along); });
}

void Pipeline(Street& street) {
    const auto pipe = [](float span, float height, Color color) {
        return Tube({{-span, 0, 0},
                     {-span, height - 0.8f, 0},
                     {0.8f - span, height, 0},
                     {span - 0.8f, height, 0},
                     {span, height - 0.8f, 0},
                     {span, 0, 0}},
                    0.38f, 6, Ends::Open)
            .Paint(color);
    };
    // The second pipe is 0.9 wider and 0.9 higher than the first, so it runs around the outside
    // without touching it.
    street.overhead += street.OnRoad(pipe(6, 7, Palette::Steel) + pipe(6.9f, 7.9f, Palette::Hot), 0, street.Middle());
    AddShadowAcross(street, street.Middle() - 3, 1.1f);
}

// Left and right are not interchangeable here: a district that plants palms throws shadows over
// the road only when it stands on the left.
constexpr Dressing AllOfHarbour[] = {
    {Cottages, Marina, StringLights},         {ContainerYard, Dock, nullptr}, {Warehouses, WindFarm, nullptr},
    {Warehouses, ContainerYard, PortalCrane}, {Beach, Cottages, nullptr},     {TankFarm, Warehouses, Pipeline},
    {WindFarm, Beach, StringLights},          {Dock, Warehouses, nullptr},
};

} // namespace

Dressings HarbourDressings() {
    return AllOfHarbour;
}

Shape HarbourTerrace(Lot& lot) {
    return lot.dice.Chance(0.5f) ? Warehouse(lot) : Townhouse(lot, 1);
}

} // namespace Tessaro::Art
