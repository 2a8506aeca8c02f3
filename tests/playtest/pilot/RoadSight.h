#pragma once

#include "foundation/Prelude.h"
#include "race/course/PathUnit.h"

#include <vector>

namespace Platform {
class Collider;
}

namespace Tessaro {
class PathManager;
}

namespace Playtest {

/// A place on the road: metres ahead of the bike along the centre line, and metres to the right of that line.
struct RoadPlace {
    float ahead = 0;
    float side = 0;
};

/// Something on the road that can be seen.
struct Sighting {
    enum class Kind { Pickup, Obstacle, Rival };

    Kind kind;
    RoadPlace place;
    float halfWidth;
    float halfLength;
    float speed;
};

/// What a player sees from the saddle: the road up to the fog, and what stands or rides on it.
class RoadSight {
public:
    static constexpr float Range = 75;

    /// `distance` is roughly how far the bike has come already.
    explicit RoadSight(float distance) : _distance(distance) {}

    /// Follows the bike along the road. Call it every frame.
    void Look(const Tessaro::PathManager& path, Platform::Vec3 bike);

    /// How far the bike has come, and how far it is to the right of the centre line.
    float Distance() const { return _distance; }
    float Side() const { return _side; }
    /// The road runs straight on beyond what is built.
    Platform::Vec3 PointAt(RoadPlace place) const;
    /// Degrees by which the road turns to the right between these two distances ahead.
    float Bend(float from, float to) const;
    std::vector<Sighting> Sightings() const;

private:
    RoadPlace PlaceOf(Platform::Vec3 point) const;

    /// From just behind the bike to the end of the range.
    std::vector<Tessaro::PathUnit> _units;
    /// How far the first of those lies behind the bike.
    float _behind = 0;
    float _distance;
    float _side = 0;
};

} // namespace Playtest
