#include "playtest/pilot/RacingLine.h"

#include <array>
#include <limits>

namespace Playtest {

namespace {

// The road ahead as a grid of rows and lanes.
constexpr float RowLength = 2.5f;
constexpr float LaneWidth = 0.25f;
constexpr int Rows = static_cast<int>(RoadSight::Range / RowLength);
constexpr int LanesEachSide = 15;
constexpr int Lanes = 2 * LanesEachSide + 1;
/// The most lanes crossed in one row.
constexpr int MaxShift = 2;

// Costs.
constexpr float CrashCost = 100;
constexpr float ShiftCostPerSpeed = 0.012f;
constexpr float OffCenterCost = 0.012f;
constexpr float WallCost = 1.5f;
/// For leaving the last plan, fading out over the next seconds of road.
constexpr float SecondThoughtCost = 2;
constexpr float SettledSeconds = 1;

// Metres.
constexpr float BikeHalfWidth = 0.4f;
constexpr float BikeHalfLength = 1;
/// A berth this wide is safe; a narrower one costs a share of a crash.
constexpr float Berth = 1;
constexpr float WallFearFrom = 3.1f;

constexpr float Never = std::numeric_limits<float>::infinity();

using Grid = std::array<std::array<float, Lanes>, Rows>;

float SideOf(int lane) {
    return static_cast<float>(lane - LanesEachSide) * LaneWidth;
}

int LaneOf(float side) {
    return std::clamp(static_cast<int>(std::lround(side / LaneWidth)) + LanesEachSide, 0, Lanes - 1);
}

Grid EmptyRoad() {
    Grid costs;
    for (int lane = 0; lane < Lanes; ++lane) {
        const float side = std::abs(SideOf(lane));
        costs[0][lane] = OffCenterCost * side * side + WallCost * std::max(side - WallFearFrom, 0.0f);
    }
    costs.fill(costs[0]);
    return costs;
}

/// Positive for what is worth riding into.
float ValueOf(const Sighting& sighting, const LineWishes& wishes) {
    if (sighting.kind == Sighting::Kind::Pickup) return wishes.pickupValue;
    if (SecondsTo(sighting, wishes.speed) > wishes.boostSeconds) return -CrashCost;
    return sighting.kind == Sighting::Kind::Rival ? wishes.rivalValue : wishes.obstacleValue;
}

void Mark(Grid& costs, const Sighting& sighting, const LineWishes& wishes) {
    const float seconds = SecondsTo(sighting, wishes.speed);
    if (seconds == Never) return;
    const float value = ValueOf(sighting, wishes);
    const float meeting = seconds * wishes.speed;
    // A rival is alongside for as long as it takes to ride past.
    const float stretch = wishes.speed / (wishes.speed - sighting.speed);
    const float reach = value > 0 ? RowLength / 2 : (sighting.halfLength + BikeHalfLength) * stretch + RowLength;

    for (int row = 0; row < Rows; ++row) {
        if (std::abs(static_cast<float>(row) * RowLength - meeting) > reach) continue;
        for (int lane = 0; lane < Lanes; ++lane) {
            const float miss = std::abs(SideOf(lane) - sighting.place.side);
            const float width = sighting.halfWidth + BikeHalfWidth;
            const float closeness = Platform::Clamp01(1 - (miss - width) / Berth);
            costs[row][lane] -= value * (value > 0 ? Platform::Clamp01(1 - miss / width) : std::pow(closeness, 3.0f));
        }
    }
}

} // namespace

float SecondsTo(const Sighting& sighting, float speed) {
    return speed > sighting.speed ? sighting.place.ahead / (speed - sighting.speed) : Never;
}

void RacingLine::Plan(const RoadSight& sight, std::span<const Sighting> sightings, const LineWishes& wishes) {
    Grid costs = EmptyRoad();
    for (const Sighting& sighting : sightings) {
        Mark(costs, sighting, wishes);
    }

    // Dithering between two ways round is worse than either.
    const float settled = std::min(SettledSeconds * wishes.speed, RoadSight::Range);
    for (int row = 0; static_cast<float>(row) * RowLength < settled; ++row) {
        const float ahead = static_cast<float>(row) * RowLength;
        const float planned = SideAt(sight.Distance() + ahead);
        for (int lane = 0; lane < Lanes; ++lane) {
            costs[row][lane] += SecondThoughtCost * (1 - ahead / settled) * std::pow(SideOf(lane) - planned, 2.0f);
        }
    }

    // From the far end back, each cell adds the cheapest way on from it.
    std::array<std::array<int, Lanes>, Rows> nextLane{};
    for (int row = Rows - 2; row >= 0; --row) {
        for (int lane = 0; lane < Lanes; ++lane) {
            float best = Never;
            for (int next = std::max(lane - MaxShift, 0); next <= std::min(lane + MaxShift, Lanes - 1); ++next) {
                const auto shift = static_cast<float>(next - lane);
                const float cost = costs[row + 1][next] + ShiftCostPerSpeed * wishes.speed * shift * shift;
                if (cost < best) {
                    best = cost;
                    nextLane[row][lane] = next;
                }
            }
            costs[row][lane] += best;
        }
    }

    // The new line goes on from the old one, so that a bike that lags behind it keeps being pulled over.
    int lane = LaneOf(std::clamp(SideAt(sight.Distance()), sight.Side() - Berth, sight.Side() + Berth));
    _start = sight.Distance();
    _sides.clear();
    for (int row = 0; row < Rows; ++row) {
        _sides.push_back(SideOf(lane));
        lane = nextLane[row][lane];
    }
}

float RacingLine::SideAt(float distance) const {
    const float along = std::clamp((distance - _start) / RowLength, 0.0f, static_cast<float>(_sides.size() - 1));
    const auto row = static_cast<size_t>(along);
    return Platform::Lerp(_sides[row], _sides[std::min(row + 1, _sides.size() - 1)], along - static_cast<float>(row));
}

} // namespace Playtest
