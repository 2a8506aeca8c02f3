/*
 * Makes the obstacles and pickups, each from a few painted solids. ObstacleFigure picks a maker by
 * type; the coin and the box have functions of their own. A Figure takes the body first and, for
 * some items, a second shape with flat markings and lights that lie just proud of it. Parts are
 * painted and striped at the origin before they are moved, because stripe limits are measured
 * there. Vehicles are built facing +z, so that riders see their backs.
 */
#include "art/world/RoadItems.h"

#include "art/Palette.h"
#include "art/world/Masonry.h"

namespace Tessaro::Art {

namespace {

using Palette::Cool, Palette::Gold, Palette::Health, Palette::Hot, Palette::Ink, Palette::Orange, Palette::Paper,
    Palette::Rubber, Palette::Steel, Palette::Violet;

constexpr Color Glass = Color::Hex(0x9FE3F7);
constexpr Color DeepGold = Color::Hex(0xF29A12);

/// Its axle runs along x.
Shape Wheel(float radius, float width) {
    // The hub is 0.04 longer than the tyre and lowered by 0.02, so it shows by 0.02 on either
    // side.
    Shape wheel = Cylinder(radius, width, 10).Paint(Rubber) +
                  Cylinder(radius * 0.5f, width + 0.04f, 6).Paint(Steel).Move(Up * -0.02f);
    // The order matters: centre the upright cylinder on its axle, lay it on its side, then lift it
    // by its radius so that it touches the ground.
    return wheel.Move(Up * (-width / 2)).Rotate(AngleAxis(90, Forward)).Move(Up * radius);
}

Shape FourWheels(float track, float base) {
    // `track` and `base` are measured between wheel centres. One wheel is placed, repeated
    // lengthwise and then mirrored.
    return Wheel(0.36f, 0.26f).Move({track / 2, 0, -base / 2}).Repeat(Forward * base, 2).MirrorX();
}

Shape TailLights(float apart, float height) {
    return (Panel({apart / 2, height}, {0.32f, 0.18f}, Hot).MirrorX() +
            Panel({0, height - 0.06f}, {0.44f, 0.16f}, Paper))
        .Glow();
}

Figure Sign() {
    Shape sign = Extrude(CircleOutline(0.72f, 3), 0.08f).Paint(Hot).Move(Up * 1.05f);
    sign += Tube({{0.4f, 0, 0}, {0.2f, 0.8f, 0.05f}}, 0.04f, 4).Paint(Steel).MirrorX();
    sign += Tube({{0, 0, 0.5f}, {0, 1, 0.05f}}, 0.04f, 4).Paint(Steel);
    // Three depths keep the sign readable: the red plate ends at 0.04 from its middle, the gold
    // lies at 0.055 and the ink at 0.07. The 0.08 given to BothFaces has to match the plate's
    // thickness.
    Shape face = Polygon(CircleOutline(0.5f, 3)).Paint(Gold).Move({0, 0, -0.015f});
    face += Panel({0, 0.1f}, {0.09f, 0.28f}, Ink) + Panel({0, -0.13f}, {0.09f, 0.09f}, Ink);
    return {sign, BothFaces(face, 0.08f).Move(Up * 1.05f)};
}

Figure Tyres() {
    const auto tyre = [](Color color, Vec3 place) {
        // The outline returns to its first point, so the ring is closed on the inside as well. A
        // tyre is 0.3 high and the stack climbs by 0.31, so none cut into each other.
        Shape ring = Lathe({{0.26f, -0.1f},
                            {0.42f, -0.15f},
                            {0.5f, -0.08f},
                            {0.5f, 0.08f},
                            {0.42f, 0.15f},
                            {0.26f, 0.1f},
                            {0.26f, -0.1f}},
                           12);
        return ring.Paint(color).Stripe(Up, -0.02f, 0.02f, color.Scaled(0.55f)).Move(place);
    };
    return {tyre(Color::Hex(0x454B6B), {0, 0.17f, 0}) + tyre(Paper, {0.04f, 0.48f, 0}) + tyre(Hot, {-0.03f, 0.79f, 0})};
}

Figure TrafficCone() {
    // Both bands are cut while the cone still stands on y = 0, so their limits are heights above
    // the road.
    Shape cone = Cone(0.34f, 1, 10, 0.06f).Paint(Orange).Stripe(Up, 0.3f, 0.46f, Paper).Stripe(Up, 0.62f, 0.76f, Paper);
    return {cone + Box({0.82f, 0.09f, 0.82f}).Paint(Orange.Scaled(0.8f)).Move(Up * 0.045f)};
}

Figure Scooter() {
    // The wheels end up at z = -0.6 and 0.65. Everything is placed along z, and the turn by 50
    // degrees comes last so that the parts stay together.
    Shape scooter = Wheel(0.26f, 0.18f).Move(Forward * -0.6f).Repeat(Forward * 1.25f, 2);
    scooter += Ellipsoid({0.3f, 0.3f, 0.52f}, 8, 5).Paint(Health).Move({0, 0.52f, -0.42f});
    scooter += SidePlate({{-0.1f, 0.22f},
                          {0.45f, 0.22f},
                          {0.68f, 0.6f},
                          {0.52f, 1.05f},
                          {0.42f, 1.02f},
                          {0.36f, 0.36f},
                          {-0.1f, 0.36f}},
                         0.46f)
                   .Paint(Health);
    scooter += Box({0.34f, 0.12f, 0.7f}).Paint(Rubber).Move({0, 0.84f, -0.3f});
    scooter += Box({0.5f, 0.42f, 0.45f}).Paint(Hot).Move({0, 1.08f, -0.78f});
    scooter += Box({0.76f, 0.07f, 0.07f}).Paint(Steel).Move({0, 1.14f, 0.46f});
    return {scooter.Rotate(Vec3(0, 50, 0))};
}

Figure OilDrum() {
    // The rims start at 0 and 1.1 and are 0.07 high, so the upper one ends 0.02 above the drum and
    // covers its edge.
    return {Cylinder(0.43f, 1.15f, 10).Paint(Color::Hex(0x2F8CF0)).Stripe(Up, 0.4f, 0.75f, Gold) +
            Cylinder(0.46f, 0.07f, 10).Paint(Steel).Repeat(Up * 1.1f, 2)};
}

Figure Barricade() {
    // Of unit length, so the stripe limits below are true distances along the diagonal.
    constexpr Vec3 Slant{0.7071f, 0.7071f, 0};
    Shape board = Box({1.9f, 0.34f, 0.07f}).Paint(Paper);
    // The starts are 0.38 apart and a stripe is 0.19 wide, which leaves red and white equal.
    // Striping comes before the repeat, so both boards match.
    for (const float from : {-0.66f, -0.28f, 0.1f, 0.48f}) {
        board.Stripe(Slant, from, from + 0.19f, Hot);
    }
    Shape barricade = board.Move(Up * 0.48f).Repeat(Up * 0.5f, 2);
    barricade +=
        (Box({0.1f, 1.2f, 0.1f}).Move({0.78f, 0.6f, 0.08f}) + Box({0.14f, 0.08f, 0.7f}).Move({0.78f, 0.04f, 0.08f}))
            .Paint(Steel)
            .MirrorX();
    return {barricade + Sphere(0.13f, 6, 4).Paint(Gold).Move({0.78f, 1.3f, 0.08f}).MirrorX()};
}

Figure Car() {
    Shape car = BevelledBox({1.7f, 0.66f, 3.1f}, 0.14f).Paint(Gold).Move(Up * 0.62f) + FourWheels(1.56f, 1.9f);
    // The side outline gives z first and then height. The cabin is 1.44 wide against the body's
    // 1.7, and the roof plate below spans 1.47 to 1.59, covering the glass's top edge at 1.5.
    car += SidePlate({{-1.25f, 0.9f}, {0.85f, 0.9f}, {0.4f, 1.5f}, {-0.9f, 1.5f}}, 1.44f).Paint(Glass);
    car += BevelledBox({1.5f, 0.12f, 1.45f}, 0.04f).Paint(Gold).Move({0, 1.53f, -0.25f});
    car += Box({0.5f, 0.2f, 0.22f}).Paint(Paper).Move({0, 1.68f, -0.25f});
    car += Box({1.74f, 0.16f, 3.26f}).Paint(Steel).Move(Up * 0.4f);
    // Half the body's length of 3.1, which puts the lights on its rear face.
    return {car, TailLights(1.1f, 0.72f).Move(Forward * -1.55f)};
}

Figure ContainerBox() {
    constexpr Color Paint = Color::Hex(0xF2543F);
    constexpr Vec3 Size{1.9f, 1.9f, 2.4f};
    // Only one door is drawn and then mirrored. The bar and the plate are on layer 2 because they
    // overlap the door on layer 1.
    Shape doors =
        Panel({0.44f, 0.95f}, {0.78f, 1.56f}, Paint.Scaled(0.78f)) + Panel({0.2f, 0.95f}, {0.06f, 1.7f}, Steel, 2);
    doors += Panel({0.55f, 1.3f}, {0.32f, 0.32f}, Gold, 2);
    Shape ribs = Panel({-0.9f, 0.95f}, {0.16f, 1.56f}, Paint.Scaled(0.78f)).Repeat(Right * 0.45f, 5);
    // The distance between the faces is the box's own size: its length for the doors, its width
    // for the ribs, which are then turned to the sides.
    return {BevelledBox(Size, 0.06f).Paint(Paint).Move(Up * (Size.y / 2)),
            BothFaces(doors.MirrorX(), Size.z) + BothFaces(ribs, Size.x).Rotate(AngleAxis(90, Up))};
}

Figure FoodTruck() {
    constexpr Color Paint = Color::Hex(0xFF8FB8);
    // The stripe starts at -0.9, below the body's foot at -0.875, so the paint reaches the bottom
    // edge. After the move it covers heights from 0.375 to 1.15.
    Shape truck =
        BevelledBox({1.85f, 1.75f, 2.5f}, 0.14f).Paint(Paper).Stripe(Up, -0.9f, -0.1f, Paint).Move({0, 1.25f, -0.45f});
    truck += BevelledBox({1.75f, 1.25f, 1.1f}, 0.2f).Paint(Paint).Stripe(Up, 0.05f, 0.42f, Glass).Move({0, 1, 1.15f});
    truck += FourWheels(1.7f, 2.1f);
    Shape iceCream = Drum({0.03f, 0}, {0.3f, 0.6f}, DeepGold) + Sphere(0.36f, 8, 5).Paint(Cool).Move(Up * 0.78f);
    // The roof is at 2.125, so the cone's tip is sunk a little into it and no gap shows.
    truck += iceCream.Move({0, 2.08f, -0.6f});
    const Shape back = Panel({0, 1.6f}, {1.3f, 0.5f}, Glass) + TailLights(1.2f, 0.8f);
    const Shape hatch = Panel({0, 1.55f}, {1.7f, 0.6f}, Ink) + Panel({0, 1.9f}, {1.9f, 0.16f}, Hot, 2);
    // The copy leaves the const `back` as it is. The rear face is at -0.45 - 1.25 = -1.7, and the
    // hatches share the body's width and its shift of -0.45.
    return {truck, Shape(back).Move(Forward * -1.7f) +
                       BothFaces(hatch, 1.85f).Rotate(AngleAxis(90, Up)).Move(Forward * -0.45f)};
}

} // namespace

Figure ObstacleFigure(MapConstants::OBSTACLE_TYPE type) {
    // Indexed by the enum's value, so the makers must stay in the order of the enum, one for each
    // type. An entry left out at the end would be a null pointer.
    constexpr Figure (*Makers[MapConstants::ObstacleTypeCount])() = {Sign,      Tyres, TrafficCone,  Scooter,  OilDrum,
                                                                     Barricade, Car,   ContainerBox, FoodTruck};
    return Makers[static_cast<std::size_t>(type)]();
}

Figure CoinFigure() {
    constexpr float Radius = 0.38f;
    constexpr float Thickness = 0.12f;
    // The disc and the star lie 0.004 and 0.01 off the coin, so the star stays in front.
    Shape face = Polygon(CircleOutline(Radius * 0.74f, 12)).Paint(DeepGold).Move(Forward * -0.004f);
    face += Polygon(StarOutline(Radius * 0.6f, Radius * 0.28f, 5)).Paint(Color::Hex(0xFFF0A8)).Move(Forward * -0.01f);
    // The cylinder is centred on its axis before the quarter turn, which keeps the coin's middle
    // on the origin.
    return {Cylinder(Radius, Thickness, 12).Paint(Gold).Move(Up * (-Thickness / 2)).Rotate(AngleAxis(90, Right)),
            BothFaces(face, Thickness)};
}

Figure RainbowBoxFigure() {
    constexpr Color Rainbow[] = {Violet, Cool, Health, Gold, Orange, Hot};
    constexpr float Size = 0.9f;
    constexpr float Band = Size / std::size(Rainbow);
    Shape box = Box(Vec3(Size));
    for (std::size_t i = 0; i < std::size(Rainbow); ++i) {
        // Six bands of 0.15 start at -0.45, violet at the bottom. The extra 0.001 makes neighbours
        // overlap, so that rounding leaves no bare line between them.
        box.Stripe(Up, i * Band - Size / 2, (i + 1) * Band - Size / 2 + 0.001f, Rainbow[i]);
    }
    box += Box({0.16f, Size + 0.03f, Size + 0.03f}).Paint(Paper).Around(Up, 4);
    box += Torus(0.13f, 0.055f, 8, 4).Paint(Paper).Rotate(Vec3(90, 0, 0)).Move({0.15f, Size / 2 + 0.14f, 0}).MirrorX();
    return {box};
}

} // namespace Tessaro::Art
