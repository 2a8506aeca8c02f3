/*
 * Turns a plan into a filled Street, drawing every random choice from one Dice that is seeded from
 * that plan. Furniture comes first, then the two sides, a feature where one is allowed, the crowd
 * and the closing row. They all add to the same Street and share its dice, so an extra or moved
 * draw changes what is drawn after it.
 */
#include "art/world/Scenery.h"

#include "art/world/Dressing.h"
#include "art/world/Roadway.h"
#include "art/world/StreetProps.h"

namespace Tessaro::Art {

namespace {

using Kind = SceneryPlan::Kind;

/// Above the road's paint.
constexpr float WashHeight = 0.02f;

struct ThemeParts {
    Dressings (*dressings)();
    Shape (*terrace)(Lot&);
};

constexpr ThemeParts Themes[MapConstants::ThemeCount] = {
    {RiversideDressings, RiversideTerrace}, {HarbourDressings, HarbourTerrace}, {DowntownDressings, DowntownTerrace}};

// Packs the fields like digits: angle 0, length 20, dressing 1 and swapped give (20 *
// DressingCount + 1) * 2 + 1. Theme and kind are left out, so they do not change where the dice
// start.
std::uint32_t SeedOf(const SceneryPlan& plan) {
    return ((plan.road.angle * 100 + plan.road.length) * DressingCount + plan.dressing) * 2 + plan.swapped;
}

// Three 11 m lots stand at -11, 0 and 11 across the road, their fronts 3 m beyond its end.
void CloseFarEnd(Street& street, Shape (*terrace)(Lot&)) {
    constexpr float Width = 11;
    constexpr float Forecourt = 3;
    const float end = street.road.length;
    Shape row = Patch({3 * Width + 2, 16}, street.style.pavement).Move({0, Street::PavementHeight + 0.03f, 8});
    row += Panel({0, 0.36f}, {2 * RoadShape::HalfWidth, 0.72f}, street.style.kerb.front());
    for (const float lateral : {-Width, 0.0f, Width}) {
        Lot lot{street.style, street.dice, Width, 1, false};
        row += terrace(lot).Move({lateral, 0, Forecourt});
    }
    street.solid += street.OnRoad(row, 0, end);
}

void AddCrowd(Street& street) {
    constexpr int Group = 4;
    for (const Side side : {LeftSide, RightSide}) {
        for (const float along : {3.5f, 9.5f, 17.0f}) {
            street.Put(Spectators(street.dice, street.style, Group), side, RoadShape::HalfWidth + 0.6f, along);
        }
    }
}

} // namespace

Street Dress(const SceneryPlan& plan, const ThemeStyle& style) {
    const ThemeParts& theme = Themes[IndexOf(plan.theme)];
    Street street(plan.road, style, SeedOf(plan), plan.kind != Kind::Road);
    const bool hasFeature = street.IsLong() && (plan.kind == Kind::Road || plan.kind == Kind::AllRound);
    if (plan.kind != Kind::Closure) {
        const Dressing& dressing = theme.dressings()[plan.dressing];
        AddRoadFurniture(street);
        dressing.left(street, plan.swapped ? RightSide : LeftSide);
        dressing.right(street, plan.swapped ? LeftSide : RightSide);
        if (dressing.feature && hasFeature) dressing.feature(street);
    }
    // Lifts all the wash collected so far in one go; anything laid there later would stay at the
    // height of the paint.
    street.wash.Move(Up * WashHeight);
    if (plan.kind == Kind::DeadEnd) AddCrowd(street);
    if (plan.kind == Kind::DeadEnd || plan.kind == Kind::Closure) CloseFarEnd(street, theme.terrace);
    return street;
}

} // namespace Tessaro::Art
