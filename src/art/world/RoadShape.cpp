/*
 * Works out places and headings along a block's centre line, from which blocks are also chained
 * end to end.
 */
#include "art/world/RoadShape.h"

namespace Tessaro::Art {

Pose RoadShape::At(float along) const {
    // A straight block has no radius: the division below would be by zero.
    if (angle == 0) return {Forward * along};
    const float radius = length / Radians(angle);
    const float turn = along / radius;
    // The arc's centre lies `radius` to the right; a negative angle makes the radius negative and
    // bends the road left.
    return {{radius * (1 - std::cos(turn)), 0, radius * std::sin(turn)}, AngleAxis(Degrees(turn), Up)};
}

Vec3 RoadShape::Point(float lateral, float height, float along) const {
    const Pose pose = At(along);
    return pose.position + pose.rotation * Vec3(lateral, height, 0);
}

Pose RoadShape::ExitFrom(const Pose& entry) const {
    const Pose exit = At(length);
    return {entry.position + entry.rotation * exit.position, entry.rotation * exit.rotation};
}

} // namespace Tessaro::Art
