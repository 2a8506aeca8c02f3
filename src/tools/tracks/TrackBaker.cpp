/*
 * Turns a track's source into the JSON entry that describes it for the bundle. BakeTrack checks
 * the opening, lays the blocks out as nodes, checks that the road keeps clear of itself, has
 * RoadPolisher derive signals, checkpoints and lengths, and reads the results back from the nodes.
 * A source that breaks a rule ends the bake with an exception. BakeRoadBlocks writes the entries
 * for the kinds of block themselves.
 */
#include "tools/tracks/TrackBaker.h"

#include "art/world/Street.h"
#include "platform/core/Format.h"
#include "race/course/BlockController.h"
#include "tools/tracks/RoadPolisher.h"

namespace Tessaro::Tools {

namespace {

/// The race opens with this many blocks, which must reach the end of the view.
constexpr std::size_t OpeningBlocks = 5;
constexpr int OpeningLength = 100;
/// Two parts of a road need room for the scenery of both between them, unless they are this close along the road.
constexpr float Clearance = 2 * Art::Street::Reach;
constexpr std::size_t NeighbourLength = 150;
constexpr int SampleStep = 5;

// Chains the blocks: each starts in the pose where the one before it ends, and the first in the
// default pose. Children stand in the order of source.blocks, which CheckClearance relies on to
// match them by index.
Node& LayOut(const std::string& mapId, const TrackSource& source) {
    Node& road = Node::Create(mapId);
    Pose entry;
    for (const Art::BlockKind& kind : source.blocks) {
        Node& node = road.AddChild(kind.name);
        node.SetLocalPose(entry);
        BlockController& block = node.Add<BlockController>();
        block.Length = kind.shape.length;
        block.InOutAngle = kind.shape.angle;
        entry = kind.shape.ExitFrom(entry);
    }
    return road;
}

void CheckOpening(const TrackSource& source) {
    int length = 0;
    // A source with fewer blocks is measured by those it has, and a sum of exactly 100 passes.
    for (std::size_t i = 0; i < std::min(OpeningBlocks, source.blocks.size()); ++i) {
        length += source.blocks[i].shape.length;
    }
    if (length < OpeningLength) throw std::invalid_argument(Format("the first five blocks make only {0} m", length));
}

void CheckClearance(const Node& road, const TrackSource& source) {
    std::vector<Vec3> samples;
    for (int i = 0; i < road.ChildCount(); ++i) {
        const Art::RoadShape shape = source.blocks[i].shape;
        // Stops short of the block's end, because the next block's first sample lies there.
        for (int along = 0; along < shape.length; along += SampleStep) {
            samples.push_back(road.Child(i).ToWorld(shape.At(along).position));
        }
    }
    for (std::size_t first = 0; first < samples.size(); ++first) {
        // Skips 150 / 5 = 30 samples, since points that near along the road are naturally close.
        // An index times 5 is the distance along the road as long as block lengths are multiples
        // of 5: samples 10 and 60 stand for 50 m and 300 m.
        for (std::size_t second = first + NeighbourLength / SampleStep; second < samples.size(); ++second) {
            if (glm::distance(samples[first], samples[second]) >= Clearance) continue;
            throw std::invalid_argument(
                Format("at {0} m the road comes too near its own {1} m", second * SampleStep, first * SampleStep));
        }
    }
}

Json ValuesOf(const BlockController& block) {
    const Node& node = block.GetNode();
    return {{"art", node.Name()},
            {"length", block.Length},
            {"angle", block.InOutAngle},
            {"x", node.LocalPosition().x},
            {"z", node.LocalPosition().z},
            {"yaw", node.LocalEuler().y},
            {"opensCurve", block.IsStartCurveSignal},
            {"closesCurve", block.IsEndCurveSignal},
            {"checkPoint", block.IsCheckPoint}};
}

} // namespace

Json BakeTrack(const std::string& mapId, const TrackSource& source) {
    CheckOpening(source);
    Node& road = LayOut(mapId, source);
    CheckClearance(road, source);
    // The road has no RoadInfo yet, so the distance given here is the one that the polisher uses.
    RoadPolisher::PolishRoadMap(road, source.figures.value("checkPointDistance", RoadInfo::DefaultCheckPointDistance),
                                true);

    const RoadInfo& info = road.Require<RoadInfo>();
    // Starts from the author's figures; the derived values below replace any of the same name.
    Json values = source.figures;
    // "ROAD0215" belongs to the theme "t002".
    values["theme"] = MapConstants::ThemeOfId("t0" + mapId.substr(4, 2));
    // Written back so that the entry has the distance even where the figures leave it out.
    values["checkPointDistance"] = info.CheckPointDistance;
    values["checkPoints"] = info.CheckPoints;
    values["totalLength"] = info.TotalLength;
    values["straightLength"] = info.StraightLength;
    values["curveLength"] = info.CurveLength;
    for (const Node* block : road.Children()) {
        values["blocks"].push_back(ValuesOf(block->Require<BlockController>()));
    }
    // The nodes were only needed for the calculation, and everything read from them, info
    // included, must be copied by now.
    road.Destroy();
    return {{"builder", "Track"}, {"values", values}};
}

Json BakeRoadBlocks(const Catalogue& catalogue) {
    Json entries;
    for (const Art::BlockKind& kind : catalogue) {
        // Keyed by the name of the kind, the same name that a track's blocks carry as "art".
        entries[kind.name] = {{"builder", "RoadBlock"}, {"values", {{"name", kind.name}}}};
    }
    return entries;
}

} // namespace Tessaro::Tools
