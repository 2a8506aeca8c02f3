/*
 * Keeps a window of path units around the bike and converts between world points and places on the
 * road, given as metres ahead of the bike and metres to the right of the centre line. Look must
 * run first whenever the bike has moved: it refills the window and sets the offset that the other
 * methods measure from. Bend and Sightings build on these conversions.
 */
#include "playtest/pilot/RoadSight.h"

#include "foundation/MapConstants.h"
#include "platform/core/SceneTree.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "race/Tag.h"
#include "race/course/PathManager.h"

namespace Playtest {

using namespace Tessaro;

namespace {

constexpr float UnitLength = MapConstants::PathUnitLength;
// Bend and Sightings reach one unit behind the bike, so the window has to begin before it.
constexpr int UnitsBehind = 2;
constexpr float RoadHalfWidth = 5;

Vec3 ForwardOf(const PathUnit& unit) {
    // With right along +x and up along +y, this gives +z.
    return glm::cross(unit.RightVector, Up);
}

/// Units count from the start line, before which the road runs straight along +z.
std::optional<PathUnit> UnitAt(const PathManager& path, int index) {
    // Index 0 lies on the start line and index -2 two unit lengths before it; the path's own unit
    // 0 is index 1.
    const Vec3 center = Forward * (static_cast<float>(index) * UnitLength);
    return index > 0 ? path.GetPathUnit(index - 1) : PathUnit(center, center + Right);
}

std::optional<Sighting::Kind> KindOf(const std::string& tag) {
    if (tag == Constants::Tag::Gold || tag == Constants::Tag::Box) return Sighting::Kind::Pickup;
    if (tag == Constants::Tag::Obstacle) return Sighting::Kind::Obstacle;
    if (tag == Constants::Tag::Enemy) return Sighting::Kind::Rival;
    return std::nullopt;
}

/// Half the width and half the length.
Vec2 FootprintOf(const Shape& shape) {
    if (const auto* box = std::get_if<BoxShape>(&shape)) return Vec2(box->size.x, box->size.z) / 2.0f;
    if (const auto* capsule = std::get_if<CapsuleShape>(&shape)) {
        // Ends at z -0.5 and 0.5 with a radius of 0.3 give half a width of 0.3 and half a length
        // of 0.8.
        const Vec3 half = glm::abs(capsule->to - capsule->from) / 2.0f + capsule->radius;
        return {half.x, half.z};
    }
    return Vec2(std::get<SphereShape>(shape).radius);
}

} // namespace

void RoadSight::Look(const PathManager& path, Vec3 bike) {
    // The last known distance picks the window. Rounding down, not toward zero, keeps this right
    // before the start line, where distances are negative.
    const int first = static_cast<int>(std::floor(_distance / UnitLength)) - UnitsBehind;
    _units.clear();
    for (int index = first; index <= first + UnitsBehind + static_cast<int>(Range / UnitLength); ++index) {
        const std::optional<PathUnit> unit = UnitAt(path, index);
        // Near the end of the course the window is simply shorter.
        if (!unit) break;
        _units.push_back(*unit);
    }
    if (_units.empty()) return;

    // With no offset, PlaceOf measures from the window's first unit, and its answer becomes the
    // new offset. If the window starts at unit 4 and the bike is 2.3 units into it, the distance
    // is 6.3 units.
    _behind = 0;
    const RoadPlace place = PlaceOf(bike);
    _behind = place.ahead;
    _side = place.side;
    _distance = static_cast<float>(first) * UnitLength + _behind;
}

Vec3 RoadSight::PointAt(RoadPlace place) const {
    const float along = (_behind + place.ahead) / UnitLength;
    const int last = static_cast<int>(_units.size()) - 1;
    const int index = std::clamp(static_cast<int>(along), 0, last);
    const Vec3 start = _units.at(index).GetPosition(place.side);
    // Past the last unit the road is taken to run straight on. Before the first, the factor below
    // turns negative and extends the first stride backwards.
    const Vec3 stride =
        index < last ? _units[index + 1].GetPosition(place.side) - start : ForwardOf(_units[index]) * UnitLength;
    return start + stride * (along - static_cast<float>(index));
}

float RoadSight::Bend(float from, float to) const {
    // The direction at a place is the chord from one unit before it to one unit after.
    const auto direction = [&](float ahead) { return PointAt({ahead + UnitLength}) - PointAt({ahead - UnitLength}); };
    return SignedAngle(direction(from), direction(to), Up);
}

std::vector<Sighting> RoadSight::Sightings() const {
    std::vector<Sighting> sightings;
    for (const Collider* collider : Use<SceneTree>().FindComponents<Collider>()) {
        const auto kind = KindOf(collider->GetNode().Tag());
        if (!kind || !collider->IsActive()) continue;
        const RoadPlace place = PlaceOf(collider->GetNode().Position());
        // Things up to one unit behind still count, as the bike may be alongside them.
        if (place.ahead < -UnitLength || place.ahead > Range || std::abs(place.side) > RoadHalfWidth) continue;
        const Vec2 footprint = FootprintOf(collider->GetShape());
        const RigidBody* body = collider->Body();
        // Without a body the speed is 0, so SecondsTo treats it as standing still.
        sightings.push_back({*kind, place, footprint.x, footprint.y, body ? body->Speed() : 0});
    }
    return sightings;
}

RoadPlace RoadSight::PlaceOf(Vec3 point) const {
    // Needs a window that is not empty; Look returns before this call when it is.
    const auto nearest = std::ranges::min_element(
        _units, {}, [&](const PathUnit& unit) { return glm::distance(unit.CenterPosition, point); });
    const Vec3 offset = point - nearest->CenterPosition;
    // A point 0.4 units short of the centre of unit 5 lies 4.6 units along the window.
    const float along =
        static_cast<float>(nearest - _units.begin()) * UnitLength + glm::dot(offset, ForwardOf(*nearest));
    return {along - _behind, glm::dot(offset, nearest->RightVector)};
}

} // namespace Playtest
