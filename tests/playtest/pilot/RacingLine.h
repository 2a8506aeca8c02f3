#pragma once

#include "playtest/pilot/RoadSight.h"

#include <span>

namespace Playtest {

/// What the pilot wants of the road ahead.
struct LineWishes {
    float speed = 0;
    /// What a pickup is worth; a crash costs 100.
    float pickupValue = 0;
    /// For this many seconds the boost will sweep things away.
    float boostSeconds = 0;
    /// What sweeping each kind away is worth; a negative value steers clear even in a boost.
    float obstacleValue = 0;
    float rivalValue = 0;
};

/// The best way across the lanes of the road in sight: toward what is wanted, around what hurts, and otherwise calm.
class RacingLine {
public:
    void Plan(const RoadSight& sight, std::span<const Sighting> sightings, const LineWishes& wishes);
    /// Metres to the right of the centre line, at this distance from the start of the course.
    float SideAt(float distance) const;

private:
    float _start = 0;
    std::vector<float> _sides{0};
};

/// Seconds until the bike reaches it at this speed; infinite for what it never catches.
float SecondsTo(const Sighting& sighting, float speed);

} // namespace Playtest
