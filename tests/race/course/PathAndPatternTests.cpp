/*
 * Checks how a path grows and shrinks by blocks, how item runs are laid along it, how buildings
 * are chosen and how the light follows the road number. Most tests share a straight road along +z,
 * where a local z is also the distance into a block. AddBlock extends the path, and Offer adds a
 * block, hands it to a pattern and reads back what was placed. A pattern remembers its unfinished
 * run between offers, so the order of the Offer calls is part of each test.
 */
#include "race/course/BlockController.h"
#include "race/course/EnvironmentLightConfig.h"
#include "race/course/PathManager.h"
#include "race/course/SpawnGoldPatternAtChallenge.h"
#include "support/EngineTest.h"

using namespace Tessaro;
using testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

namespace {

/// A straight road along +z, of blocks of 10 and 30 m.
class StraightRoad : public Testing::EngineTest {
protected:
    StraightRoad() {
        for (const int length : {10, 30}) {
            PathGroup& group = path.PathGroupPrefabs.emplace_back(PathGroup{.Length = length});
            // Both ends are included, so 10 m gives 5 units and 30 m gives 13. Multiples of 2.5
            // are exact in a float, so the last unit is not lost to rounding.
            for (float z = 0; z <= length; z += 2.5f) {
                group.Units.emplace_back(Vec3(0, 0, z), Vec3(1, 0, z));
            }
        }
        path.Init();
    }

    BlockController& AddBlock(int length) {
        BlockController& block = Node::Create("Block").Add<BlockController>();
        block.Length = length;
        block.InOutAngle = 0;
        // Read before path.AddBlock, while the latest block is still the previous one. Its last
        // unit is where the new block begins; with no block yet, the road begins at the origin.
        const auto latest = path.GetPathUnitsAtLatestBlock();
        block.GetNode().SetPosition(latest.empty() ? Vec3(0) : latest.back().CenterPosition);
        path.AddBlock(block);
        return block;
    }

    /// Runs of `count` down the middle, with no gap to speak of.
    template <class Pattern = SpawnItemPatterns>
    static Pattern& AddPattern(int count) {
        Pattern& pattern = Node::Create("Pattern").Add<Pattern>();
        pattern.MinCount = count;
        // The upper bound is itself never drawn, so count + 1 gives runs of exactly count.
        pattern.MaxCount = count + 1;
        pattern.MinTermDistance = pattern.MaxTermDistance = 1;
        pattern.Patterns = {Curve::Constant(0)};
        return pattern;
    }

    /// Offers a new block, and returns how far along it the items lie.
    std::vector<float> Offer(SpawnItemPatterns& pattern, int length) {
        BlockController& block = AddBlock(length);
        // The last two numbers are the height of the items and the furthest they may lie to the
        // side. The single-block test finds both again in an item's position.
        pattern.CheckAndSpawnItems(block, item, 0, path, 0.5f, 3.5f);
        placed = block.GetNode().Children();
        std::vector<float> places;
        for (const Node* node : placed) {
            places.push_back(node->LocalPosition().z);
        }
        return places;
    }

    PathManager& path = Node::Create("Path").Add<PathManager>();
    const Template item{"Item", [](Node&) {}};
    std::vector<Node*> placed;
};

TEST_F(StraightRoad, ThePathGrowsByBlocksAndGivesBackItsNewest) {
    AddBlock(30);
    BlockController& second = AddBlock(30);
    EXPECT_EQ(path.GetDistance(1), 60);
    EXPECT_EQ(path.GetDistance(2), -1);
    EXPECT_THAT(path.GetPathUnitsAsBlockIndex(1), SizeIs(13));
    // A unit is found by any distance within its 2.5 m, and its centre is its far end: 59 lies in
    // the stretch from 57.5 to 60. The distance 60 would need the next unit, which does not exist
    // yet.
    EXPECT_EQ(path.GetPathUnitAsDistance(59)->CenterPosition.z, 60);
    EXPECT_FALSE(path.GetPathUnitAsDistance(60));
    EXPECT_FALSE(path.GetPathUnitAsDistance(-1));
    // There is no path group of 20 m, so this block gets no path units and the road still ends at
    // 60 m.
    EXPECT_FALSE(AddBlock(20).LastPathUnit);

    path.RemoveBlock(second);
    // The index of the removed block is given out again, and the road is now 30 + 10 = 40 m long.
    EXPECT_EQ(AddBlock(10).CurIndex, 1);
    EXPECT_EQ(path.GetDistance(1), 40);
    EXPECT_FALSE(path.GetPathUnitAsDistance(40));
}

TEST_F(StraightRoad, ARunGoesOnOverBlocksAndIsFollowedByAGap) {
    SpawnItemPatterns& pattern = AddPattern(6);
    EXPECT_THAT(Offer(pattern, 30), IsEmpty());
    // Four items fit on this block and the other two of the six open the next one. The two empty
    // offers after that are the gap.
    EXPECT_THAT(Offer(pattern, 10), ElementsAre(2.5f, 5, 7.5f, 10));
    EXPECT_THAT(Offer(pattern, 30), ElementsAre(2.5f, 5));
    EXPECT_THAT(Offer(pattern, 30), IsEmpty());
    EXPECT_THAT(Offer(pattern, 30), IsEmpty());
    EXPECT_THAT(Offer(pattern, 30), SizeIs(6));
}

TEST_F(StraightRoad, ASingleBlockRunLiesFromTheFarEndAndStaysOnTheRoad) {
    SpawnItemPatterns& pattern = AddPattern(9);
    pattern.IsOnlySingleBlock = true;
    pattern.Patterns = {Curve::Constant(2)};
    Offer(pattern, 10);
    // Nine items are wanted, but a 10 m block has room for three. The other six are dropped, not
    // carried over, so the next offer is empty.
    EXPECT_THAT(Offer(pattern, 10), ElementsAre(7.5f, 5, 2.5f));
    // The curve value of 2 points past the edge, and x is held at the 3.5 that Offer passes as the
    // limit.
    EXPECT_EQ(placed[0]->LocalPosition(), Vec3(3.5f, 0.5f, 7.5f));
    EXPECT_THAT(Offer(pattern, 10), IsEmpty());
}

TEST_F(StraightRoad, RainbowBoxesEndRunsAtGrowingDistances) {
    auto& pattern = AddPattern<SpawnGoldPatternAtChallenge>(3);
    pattern.RainbowBoxPrefab = {"Box", [](Node&) {}};
    std::vector<int> boxes;
    for (int end = 10; end <= 5000; end += 10) {
        Offer(pattern, 10);
        // A box takes the place of the last item in its run, so it can only be the last child. The
        // block then holds two items and the box, which stands at height 0 instead of 0.5.
        if (placed.empty() || placed.back()->Name() != "Box") continue;
        boxes.push_back(end);
        EXPECT_THAT(placed, SizeIs(3));
        EXPECT_EQ(placed.back()->LocalPosition(), Vec3(0, 0, 7.5f));
    }
    // A run ends every 30 m, from 20 m on.
    EXPECT_THAT(boxes, ElementsAre(320, 980, 2000, 3350, 4850));
}

TEST_F(StraightRoad, NeighboursNeverGetTheSameBuildingYetAllAreUsed) {
    BlockController& block = AddBlock(30);
    block.ThemeInfos = {{.buildings = {item, item, item}}};
    std::optional<int> previous;
    std::set<int> seen;
    for (int i = 0; i < 40; ++i) {
        // The index returned is passed back as the one to avoid. Each call also replaces the
        // block's building, so one child is left after 40 calls.
        const auto next = block.SpawnBuildings(MapConstants::THEME::HUMMINGBIRD, previous);
        ASSERT_NE(next, previous);
        seen.insert(*(previous = next));
    }
    EXPECT_THAT(seen, ElementsAre(0, 1, 2));
    EXPECT_THAT(block.GetNode().Children(), SizeIs(1));
}

TEST(EnvironmentLight, ShiftsWithTheRoadNumber) {
    // With black first and white last, the red channel of the fog is the blend ratio itself.
    const EnvironmentLightConfig config{.first = {.fogColor = {0, 0, 0}}, .last = {.fogColor = {1, 1, 1}}};
    // The ratio is (number - 1) / 14, with the number taken from the last two digits: 08 gives 7 /
    // 14 = 0.5. The theme digits have no influence, and an id as short as "15" falls back to the
    // first light.
    for (const auto& [mapId, ratio] : {std::pair{"ROAD0201", 0.0f},
                                       {"ROAD0108", 0.5f},
                                       {"ROAD0315", 1.0f},
                                       {"CROAD03", 2 / 14.0f},
                                       {"15", 0.0f},
                                       {"", 0.0f}}) {
        Environment environment;
        config.SetEnvironmentLight(mapId, environment);
        EXPECT_FLOAT_EQ(environment.fog.color.r, ratio) << mapId;
        EXPECT_EQ(environment.sky.horizon, environment.fog.color);
    }
}

} // namespace
