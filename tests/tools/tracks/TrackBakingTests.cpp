/*
 * Checks two ways to a finished track: polishing and optimizing a road of block nodes, and baking
 * a written source to JSON. Roads are built from pairs of length and angle, and the polisher's
 * results are read back from the blocks' flags and the road's RoadInfo. Sources are baked against
 * a small catalogue, so the expected blocks and places can be worked out by hand.
 */
#include "platform/render/MeshRenderer.h"
#include "race/course/BlockController.h"
#include "support/EngineTest.h"
#include "tools/tracks/RoadOptimizer.h"
#include "tools/tracks/RoadPolisher.h"
#include "tools/tracks/TrackBaker.h"

using namespace Tessaro;
using namespace Tessaro::Tools;
using namespace testing;

namespace {

class TrackBaking : public Testing::EngineTest {
protected:
    static Node& AddTrack(Node& group, const std::vector<Art::RoadShape>& blocks) {
        Node& road = group.AddChild("road");
        for (const Art::RoadShape shape : blocks) {
            BlockController& block = road.AddChild("piece(Clone) ").Add<BlockController>();
            block.Length = shape.length;
            block.InOutAngle = shape.angle;
            // Starts out true, so the polisher has to clear it wherever no checkpoint belongs.
            block.IsCheckPoint = true;
            block.ThemeInfos.resize(MapConstants::ThemeCount);
            for (const char* marker : {"In", "Out", "Obs", "Obs", "Golds"})
                block.GetNode().AddChild(marker);
            for (auto [name, surface] : {std::pair{"Driveway", &block.DriveWay}, {"Walkway", &block.WalkWay}}) {
                *surface = block.GetNode().AddChild(name).Add<MeshRenderer>().GetNode();
            }
        }
        return road;
    }

    /// One mark for each block: "(" opens a curve, "C" opens one at a checkpoint, ")" closes one.
    static std::string Marks(const Node& road) {
        std::string marks;
        for (const BlockController* block : road.GetAllInTree<BlockController>()) {
            marks += block->IsCheckPoint ? 'C' : block->IsStartCurveSignal ? '(' : block->IsEndCurveSignal ? ')' : '-';
        }
        return marks;
    }

    Json Bake(const std::string& road) const {
        // The two lines put in front make the road's first line number 3 in error messages.
        return BakeTrack("ROAD0207", TrackSource::Parse("bike 2002 level 1\nhealth 0:90 500:60\n" + road, catalogue))
            .at("values");
    }

    Node& group = Node::Create("Tracks");
    const Catalogue catalogue = Art::ReadBlockCatalogue(Json::parse(
        R"({"straights": [5, 20, 30], "guide": 25, "bends": {"tight": [{"angle": 45, "length": 35}, {"angle": 30, "length": 25}]}})"));
};

TEST_F(TrackBaking, ThePolisherMarksCurvesAndCheckPointsAndMeasuresTheTrack) {
    Node& road = AddTrack(
        group, {{5, 0}, {90, 0}, {5, 0}, {30, 30}, {20, -15}, {5, 0}, {5, 0}, {30, 30}, {5, 0}, {30, 0}, {5, 0}});
    ASSERT_EQ(RoadPolisher::PolishRoadMap(road, 100), &road);
    // The straight before a curve opens it and the first straight after closes it. Block 6,
    // counted from 0, stands before a curve but shows C, since Marks tests for a checkpoint first.
    // The last straight opens one too, with no block after it.
    EXPECT_EQ(Marks(road), "--(--)C-)-(");
    const RoadInfo& info = road.Require<RoadInfo>();
    // Block 3 starts at 100 but bends; the checkpoint falls at the start of block 6: 5 + 90 + 5 +
    // 30 + 20 + 5 = 155.
    EXPECT_THAT(info.CheckPoints, ElementsAre(155));
    EXPECT_THAT((std::array{info.TotalLength, info.StraightLength, info.CurveLength}), ElementsAre(230, 150, 80));
    EXPECT_EQ(road.Child(0).Name(), "piece");
    EXPECT_THAT(road.Child(0).Children(), SizeIs(2));

    RoadPolisher::PolishRoadMap(road, 10, true);
    // This pass asks for a distance of 10, yet the checkpoint stays. The reference was taken
    // before it, so the pass must keep the same RoadInfo.
    EXPECT_THAT(info.CheckPoints, ElementsAre(155));
    EXPECT_THAT(road.Child(0).Children(), IsEmpty());
    EXPECT_THAT(road.Child(0).Require<BlockController>().ThemeInfos, IsEmpty());
}

TEST_F(TrackBaking, ThePolisherReportsACurveThatWasNeverOpenedAndPassesOverWhatIsNoTrack) {
    EXPECT_EQ(RoadPolisher::PolishRoadMap(group), nullptr);
    Node& road = AddTrack(group, {{30, 30}, {5, 0}});
    RoadPolisher::PolishRoadMap(road);
    EXPECT_EQ(Marks(road), "-)");
    // The first block already bends, so no straight could open the curve; the error names the
    // block that closes it, at index 1.
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("road : 1, piece")));
}

TEST_F(TrackBaking, BothToolsWorkThroughTheirTracksWhenTheSceneRuns) {
    AddTrack(group, {{30, 0}});
    Node& second = AddTrack(group, {{30, 0}});
    Node& surface = *second.Child(0).Find("Walkway");
    surface.SetLocalPosition(Up);
    group.Add<RoadPolisher>().RoadGroup = group;
    group.Add<RoadOptimizer>().Materials = {{}, {}, {.order = 3}};
    RunFrames(3);
    // Looking at the second track shows that neither tool stops after the first.
    EXPECT_EQ(second.Require<RoadInfo>().CheckPointDistance, 300);
    EXPECT_EQ(surface.LocalPosition(), Vec3(0));
    EXPECT_EQ(surface.Require<MeshRenderer>().material.order, 3);
}

TEST_F(TrackBaking, ASourceIsLaidWithBlocksThatAddUpAndJoin) {
    const Json track = Bake("# A comment.\nstraight 100\ncurve right 60 tight, left 45 tight\nguide\n");
    std::vector<std::string> names;
    for (const Json& block : track["blocks"]) {
        names.push_back(block["art"]);
    }
    // 100 is 30 + 30 + 20 + 20; the curve line brings a straight5 on both sides.
    EXPECT_THAT(names, ElementsAre("straight30", "straight30", "straight20", "straight20", "straight5", "right30x25",
                                   "right30x25", "left45x35", "straight5", "guide"));
    EXPECT_EQ(track["theme"], 1);
    EXPECT_NEAR(track["blocks"][7]["yaw"], 60, 0.01);
    // The radius is length over angle, 25 / 0.524 = 47.7. After 60 degrees the sideways shift is
    // radius * (1 - cos 60), which is half the radius, about 23.9.
    EXPECT_NEAR(track["blocks"][7]["x"], 25 / Radians(30) / 2, 0.01);
}

TEST_F(TrackBaking, ABadSourceIsRefusedWithItsReason) {
    // 35 is refused though 30 + 5 makes it: the 5 does not fill a straight. In the last case the
    // 270 degree turn sends the final straight back across the first one.
    const std::pair<const char*, const char*> cases[] = {
        {"straight 120\nstraight 35", "line 4 (straight 35): no blocks add up"},
        {"straight 120\ncurve right 45 wide", "no blocks add up"},
        {"straight 120\ncurve up 45 tight", "a bend reads"},
        {"straight 120\ncurve left 45 tight\ncurve left 45 tight", "must follow a straight"},
        {"straight far", "is no number"},
        {"coins run 3-4 gap 5-9", "expected \"gap\""},
        {"hill 20", "unknown word"},
        {"straight 20\ncurve left 30 tight\nstraight 20", "first five blocks"},
        {"straight 120\ncurve left 270 tight\nstraight 90", "too near"},
    };
    for (const auto& [source, reason] : cases) {
        EXPECT_THAT([&] { Bake(source); }, ThrowsMessage<std::invalid_argument>(HasSubstr(reason))) << source;
    }
}

} // namespace
