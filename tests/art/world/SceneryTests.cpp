/*
 * Dresses four road blocks in the styles of the listed themes and checks where the resulting
 * vertices lie. LineThrough samples the centre line of a block and its neighbours, and Nearest
 * measures a vertex against those samples on the ground plane. The test builds a street for each
 * combination of block, theme and dressing and compares the distances with the limits in Street
 * and RoadShape.
 */
#include "art/world/Dressing.h"
#include "art/world/WorldArt.h"
#include "platform/storage/Resources.h"
#include "support/EngineTest.h"

using namespace Tessaro;
using namespace Tessaro::Art;

namespace {

using Scenery = Testing::EngineTest;

/// The centre line of a block with 30 m of straight before it and of `next` after it.
std::vector<Vec3> LineThrough(RoadShape road, RoadShape next) {
    std::vector<Vec3> line;
    const Pose exit = road.ExitFrom({});
    for (int along = 0; along <= 30; ++along) {
        // Thirty-one samples span the block whatever its length, since the step is a thirtieth of
        // it.
        line.push_back(road.At(along * road.length / 30.0f).position);
        line.push_back(exit.position + exit.rotation * next.At(along).position);
        // Turned half round about the origin, the next shape runs backwards from the block's
        // start.
        line.push_back(AngleAxis(180, Up) * next.At(along).position);
    }
    return line;
}

// Squares are compared and one root is taken at the end. Height is ignored, so a vertex high above
// the road still measures as on it.
float Nearest(const std::vector<Vec3>& line, Vec3 point) {
    float nearest = 1e9f;
    for (const Vec3& place : line) {
        nearest =
            std::min(nearest, (place.x - point.x) * (place.x - point.x) + (place.z - point.z) * (place.z - point.z));
    }
    return std::sqrt(nearest);
}

TEST_F(Scenery, NothingStandsOnTheRoadHangsLowOverItOrReachesAcrossAHairpin) {
    constexpr float PaintHeight = 0.1f;
    constexpr float LeanOverBarrier = 0.4f;
    engine.Add<Resources>();
    const WorldArt& art = engine.Add<WorldArt>();

    const std::pair<const char*, RoadShape> cases[] = {
        {"straight5", {35, 45}}, {"straight30", {35, -45}}, {"left15x15", {35, 45}}, {"right45x35", {35, 45}}};
    for (const auto& [name, next] : cases) {
        const RoadShape road = art.Block(name).shape;
        const std::vector<Vec3> line = LineThrough(road, next);
        for (const MapConstants::THEME theme : MapConstants::Themes) {
            for (int dressing = 0; dressing < DressingCount; ++dressing) {
                SCOPED_TRACE(testing::Message() << name << ", theme " << IndexOf(theme) << ", dressing " << dressing);
                const Street street = Dress({theme, road, dressing}, art.Style(theme));
                for (const Vertex& vertex : (street.solid + street.overhead).vertices) {
                    const Vec3 point = vertex.position;
                    const float distance = Nearest(line, point);
                    // This limit comes before the height filter because it also binds paint and
                    // overhead parts.
                    ASSERT_LE(distance, Street::Reach);
                    // From here on, flat paint and whatever starts at Headroom or higher may lie
                    // over the road.
                    if (point.y < PaintHeight || point.y >= Street::Headroom) continue;
                    ASSERT_GE(distance, RoadShape::HalfWidth - LeanOverBarrier) << "at height " << point.y;
                }
            }
        }
    }
}

} // namespace
