/*
 * Builds the road surface, the pavements and the fixtures that line a block. DrivewayShape and
 * WalkwayShape need only the road's shape, so they work on a Street without a real style; the Add
 * functions write into the caller's Street and take their colours from it. AddRoadFurniture runs
 * the marks, kerbs and barriers for each side, then the wear, and on curves the boards and arrows.
 * Flat things on the road are kept apart by small heights, and patterns repeat within a block's
 * Period.
 */
#include "art/world/Roadway.h"

#include "art/Palette.h"

namespace Tessaro::Art {

namespace {

constexpr float Wall = RoadShape::HalfWidth;
constexpr float KerbEdge = 4.4f;
constexpr float KerbHeight = 0.05f;
// Half a Period, so that one stripe of each colour fills it and the next block starts with the
// first colour again.
constexpr float KerbStripe = 2.5f;
/// Every block is a whole number of these long, so patterns run on across the joints.
constexpr float Period = 5;
constexpr float PaintHeight = 0.01f;
constexpr float LaneLine = 1.47f;
constexpr float BarrierHeight = 0.72f;
constexpr float RailHeight = 0.56f;
constexpr float BarrierThickness = 0.22f;

Street Bare(RoadShape road) {
    // Static, so that it outlives the call for a Street that refers to it.
    static const ThemeStyle noStyle;
    return {road, noStyle, 0};
}

void AddLaneMarks(Street& street, Side side) {
    const auto paint = [&](Shape band) { street.solid += band.Paint(street.style.line).Glow(street.style.markGlow); };
    paint(street.SideBand(side, {KerbEdge - 0.3f, PaintHeight}, {KerbEdge - 0.22f, PaintHeight}));
    // Dashes run from 1.4 to 3.6 in every 5, which leaves the gaps centred on multiples of Period.
    // AddCrossing relies on that.
    for (float along = 0; along < street.road.length; along += Period) {
        paint(street.SideBand(side, {LaneLine - 0.07f, PaintHeight}, {LaneLine + 0.07f, PaintHeight}, along + 1.4f,
                              along + 3.6f));
    }
}

void AddKerb(Street& street, Side side) {
    // A block 20 long gets stripes 0 to 7, the last ending exactly at its exit.
    for (int stripe = 0; stripe * KerbStripe < street.road.length; ++stripe) {
        street.solid +=
            street.SideBand(side, {KerbEdge, 0}, {Wall, KerbHeight}, stripe * KerbStripe, (stripe + 1) * KerbStripe)
                .Paint(street.style.kerb[stripe % 2])
                .Glow(street.style.markGlow);
    }
}

void AddBarrier(Street& street, Side side) {
    const ThemeStyle& style = street.style;
    constexpr float Back = Wall + BarrierThickness;
    for (int panel = 0; panel * Period < street.road.length; ++panel) {
        street.solid +=
            street.SideBand(side, {Wall, KerbHeight}, {Wall, RailHeight}, panel * Period, (panel + 1) * Period)
                .Paint(style.barrier[panel % style.barrier.size()])
                .Glow(style.markGlow / 2);
    }
    // The rail is two bands: an upright one from 0.56 to 0.72 facing the road, and a level one
    // that caps the barrier's thickness.
    Shape rail = street.SideBand(side, {Wall, RailHeight}, {Wall, BarrierHeight});
    rail += street.SideBand(side, {Wall, BarrierHeight}, {Back, BarrierHeight});
    street.solid += rail.Paint(style.rail[side]).Glow(style.railGlow);
    // The inside of a curve shows the barrier's back.
    if (SignOf(side) * street.road.angle > 0) {
        street.solid += street.SideBand(side, {Back, BarrierHeight}, {Back, 0}).Paint(style.barrier.front());
    }
}

/// Flecks, mended patches and manhole covers: what makes the road itself stream by.
void AddWear(Street& street) {
    // Keeps the flecks' centres 0.7 inside the kerb. They lie at half the height of the paint, so
    // lane marks cover them.
    constexpr float Spread = KerbEdge - 0.7f;
    constexpr float Height = PaintHeight / 2;
    Dice& dice = street.dice;
    const Color road = street.style.road;
    street.Every(0.8f, [&](float along) {
        Shape fleck =
            Patch({dice.Between(0.04f, 0.09f), dice.Between(0.3f, 1)}, road.Scaled(dice.Chance(0.6f) ? 1.16f : 0.8f));
        street.solid += street.OnRoad(fleck.Move(Up * Height), dice.Between(-Spread, Spread), along);
    });
    if (!street.IsLong()) return;

    const Color rim = road.Scaled(0.74f);
    const Color lid = road.Scaled(1.08f);
    // The same colour in the middle and at the rim makes a plain disc. The lid is 0.002 above the
    // rim and the bars 0.004, so each shows on the one below.
    Shape cover = Pool(Vec2(0.5f), rim, rim, 12) + Pool(Vec2(0.41f), lid, lid, 12).Move(Up * 0.002f);
    cover += Patch({0.52f, 0.07f}, rim).Move({0, 0.004f, -0.18f}).Repeat(Forward * 0.18f, 3);
    // Gives -2.94, 0 or 2.94, the middles of the three lanes that the lines at 1.47 mark off.
    const float lane = dice.Whole(-1, 1) * 2 * LaneLine;
    street.solid +=
        street.OnRoad(cover.Move(Up * (Height * 1.4f)), lane + dice.Between(-0.4f, 0.4f), dice.Between(2, 6));
}

/// Painted down the middle of a curve, leaning the way it turns.
void AddTurnArrows(Street& street) {
    const float turn = street.road.angle > 0 ? 1 : -1;
    Shape arrow = Polygon({{0, 0.9f}, {0.62f, -0.2f}, {0.62f, -0.9f}, {0, 0.2f}, {-0.62f, -0.9f}, {-0.62f, -0.2f}});
    // Laid flat before it is repeated, so the second arrow follows on the ground. The lean comes
    // after that and turns the pair as one.
    arrow.Paint(street.style.arrow).Glow(street.style.markGlow).Rotate(Vec3(90, 0, 0)).Repeat(Forward * 1.5f, 2);
    arrow.Rotate(AngleAxis(turn * 10, Up)).Move(Up * (PaintHeight * 1.5f));
    street.Every(15, [&](float along) { street.solid += street.OnRoad(arrow, 0, along + 1); });
}

/// Points to the right.
Shape ChevronBoard() {
    constexpr Vec2 Size{1.5f, 1.1f};
    // The ink board is 0.14 larger and one coat behind, which leaves a frame of 0.07 round the
    // gold.
    Shape board = Panel({0, 0}, Size + 0.14f, Palette::Ink, 0) + Panel({0, 0}, Size, Palette::Gold);
    const Shape arrow = Polygon({{-0.3f, 0.42f}, {0, 0.42f}, {0.3f, 0}, {0, -0.42f}, {-0.3f, -0.42f}, {0, 0}});
    board += Shape(arrow).Paint(Palette::Ink).Move({-0.26f, 0, -0.06f}).Repeat({0.56f, 0, 0}, 2);
    board.Glow(0.9f);
    // Added after the glow, so the back of the board stays dull.
    board += Panel({0, 0}, Size, Palette::Slate, 0).InsideOut();
    return board.Move({0, 1.75f, 0}) + Post(1.3f, 0.1f, Palette::Ink).Move({0, 0, 0.06f});
}

void AddChevrons(Street& street) {
    constexpr float Spacing = 7;
    constexpr float TurnedToRoad = 28;
    const float turn = street.road.angle > 0 ? 1 : -1;
    // Scaling x by -1 makes the arrows point left for a left curve. The board's turn towards the
    // road changes sign with it.
    const Shape board = ChevronBoard().Scale({turn, 1, 1}).Rotate(AngleAxis(-turn * TurnedToRoad, Up));
    // The minus sign sets the boards on the outside of the curve, 0.85 beyond the wall.
    street.Every(Spacing, [&](float along) { street.solid += street.OnRoad(board, -turn * (Wall + 0.85f), along); });
}

} // namespace

Shape DrivewayShape(RoadShape road) {
    // Faint bands stream by and show the speed; the worn middle is lighter than the edges.
    constexpr float BandLength = Period / 2;
    constexpr float EdgeShade = 0.9f;
    const Street street = Bare(road);
    Shape surface;
    for (int band = 0; band * BandLength < road.length; ++band) {
        const Color color = Color{}.Scaled(band % 2 ? 0.965f : 1);
        for (const Side side : {LeftSide, RightSide}) {
            Shape half = street.SideBand(side, {0, 0}, {KerbEdge, 0}, band * BandLength, (band + 1) * BandLength);
            for (std::size_t i = 0; i < half.vertices.size(); ++i) {
                // Relies on the order in which SideBand lists its vertices: they alternate between
                // the two edges, and the kerb edge has the odd places on the right and the even
                // ones on the left.
                const bool isEdge = (i % 2 == 1) == (side == RightSide);
                half.vertices[i].color = color.Scaled(isEdge ? EdgeShade : 1);
            }
            surface += half;
        }
    }
    // Lies under the joint with the next block, where rounding would let the ground sparkle through.
    return surface += street.Band({-KerbEdge, -0.02f}, {KerbEdge, -0.02f}, road.length - 0.2f, road.length + 0.2f);
}

Shape WalkwayShape(RoadShape road) {
    const Street street = Bare(road);
    // Starts under the middle of the barrier, which hides the edge. The outer edge runs 0.4 past
    // the building line, as far as the fronts that are set back the most lightly, so the ground
    // meets them.
    constexpr Vec2 Inner{Wall + BarrierThickness / 2, Street::PavementHeight};
    constexpr Vec2 Outer{Street::BuildingLine + 0.4f, Street::PavementHeight};
    return street.SideBand(LeftSide, Inner, Outer) + street.SideBand(RightSide, Inner, Outer);
}

void AddRoadFurniture(Street& street) {
    for (const Side side : {LeftSide, RightSide}) {
        AddLaneMarks(street, side);
        AddKerb(street, side);
        AddBarrier(street, side);
    }
    AddWear(street);
    // Both calls below take any angle that is not positive for a left curve, so a straight road
    // has to stop here.
    if (street.road.angle == 0) return;
    AddChevrons(street);
    AddTurnArrows(street);
}

void AddCrossing(Street& street, float along) {
    constexpr int Bars = 8;
    constexpr float Pitch = 0.98f;
    // Centred between two lane dashes, which it would otherwise cross.
    const float between = std::round(along / Period) * Period;
    Shape bars = Patch({0.52f, 2.4f}, street.style.line).Glow(street.style.markGlow).Repeat({Pitch, 0, 0}, Bars);
    // Eight bars have seven gaps, so moving by half of those centres them: the outer edges are at
    // 3.69 on either side, inside the kerbs.
    street.solid += street.OnRoad(bars.Move({-Pitch * (Bars - 1) / 2, PaintHeight, 0}), 0, between);
}

void AddShadowAcross(Street& street, float along, float depth) {
    // Reaches from wall to wall, with `along` at the middle of its depth.
    street.wash += street.OnRoad(Patch({2 * Wall, depth}, street.style.shadow), 0, along);
}

} // namespace Tessaro::Art
