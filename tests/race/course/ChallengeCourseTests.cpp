/*
 * Rides the challenge course with the fixture's carried ball and checks the supply of road, node
 * growth, checkpoint spacing, screenshots and restarts. BuildChallenge starts a level at once, so
 * a setting changed on the returned manager needs another Start to shape the course. RideTo then
 * moves the ball, whose distance triggers raise ManageBlocks, which makes the road grow. Its
 * argument is an absolute distance, so successive calls continue one ride until Start sets it back
 * to zero.
 */
#include "race/course/CourseTest.h"

#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "race/course/EndCurveInfo.h"

using namespace Testing;
using testing::AllOf, testing::Ge, testing::Le, testing::SizeIs;
namespace Tag = Constants::Tag;

namespace {

class ChallengeCourse : public CourseTest {
protected:
    /// The least distance between two parts of the road that can be live together and are not neighbours.
    float Clearance(float length) const {
        constexpr int Neighbours = 60;
        constexpr int Live = 200;
        float least = length;
        // Both indices count path units, and the bound on first keeps second inside the ridden
        // length as well. Pairs fewer than 60 units apart are skipped because they are close by
        // nature. Stepping both by 2 leaves about a quarter of the pairs.
        for (int first = 0; first + Live < length / MapConstants::PathUnitLength; first += 2) {
            for (int second = first + Neighbours; second < first + Live; second += 2) {
                least = std::min(least, glm::distance(course->PathManager->GetPathUnit(first)->CenterPosition,
                                                      course->PathManager->GetPathUnit(second)->CenterPosition));
            }
        }
        return least;
    }
};

class EveryChallengeCourse : public ChallengeCourse,
                             public testing::WithParamInterface<std::pair<const char*, MapConstants::THEME>> {};

TEST_P(EveryChallengeCourse, TwentyKilometresNeverRunOutOfRoadNorPileUpObjects) {
    constexpr float Length = 20'000;
    BuildChallenge(GetParam().first);
    EXPECT_EQ(course->Theme, GetParam().second);
    int mostEarly = 0;
    int mostLate = 0;
    for (float end = 50; end <= Length; end += 50) {
        RideTo(end, 120);
        ASSERT_TRUE(course->PathManager->GetPathUnitAsDistance(distance + 95)) << end;
        // Steps below 10 km feed one peak and the rest the other, so nodes that are never freed
        // show up as a higher second peak.
        int& most = end < Length / 2 ? mostEarly : mostLate;
        most = std::max(most, Use<SceneTree>().NodeCount());
    }
    EXPECT_LT(mostLate, mostEarly * 1.25f);
    EXPECT_NEAR(distance, Length, 5);
    // The ride may stop between the two triggers of a curve, which leaves one start without its
    // end.
    EXPECT_NEAR(met[Tag::StartCurve].size(), met[Tag::EndCurve].size(), 1);
    // 20,000 / 270 is just over 74 and 20,000 / 200 is 100, so 75 to 100 checkpoints pass.
    EXPECT_THAT(met[Tag::CheckPoint], SizeIs(AllOf(Ge(Length / 270), Le(Length / 200))));
    EXPECT_GT(Clearance(Length), Art::Street::Reach + Art::RoadShape::HalfWidth);
}

INSTANTIATE_TEST_SUITE_P(Themes, EveryChallengeCourse,
                         testing::Values(std::pair{"t001", MapConstants::THEME::HUMMINGBIRD},
                                         std::pair{"t002", MapConstants::THEME::ZEPHYROS},
                                         std::pair{"t003", MapConstants::THEME::GHOST}));

TEST_F(ChallengeCourse, WithoutCurvesAGroupIsItsIntroAndOutroAndACheckPointStillOpensOne) {
    BuildChallenge("t001").SeqCurveBlockMaxCount = Curve::Constant(0);
    Start(std::nullopt);
    RideTo(120);
    EXPECT_EQ(met[Tag::EndCurve].at(0)->Require<EndCurveInfo>().CurveLength, 0);

    // Groups of 65 m: the fourth intro passes 200 m, and its signal block makes way for the checkpoint.
    RideTo(310);
    ASSERT_THAT(met[Tag::CheckPoint], SizeIs(1));
    ASSERT_THAT(met[Tag::StartCurve], SizeIs(4));
    EXPECT_EQ(met[Tag::StartCurve].back()->Parent(), met[Tag::CheckPoint].back()->Parent());
}

TEST_F(ChallengeCourse, TheCKeySavesNumberedScreenshotsInTheDataFolder) {
    engine.Add<Screen>(16, 16);
    engine.Add<Renderer>();
    BuildChallenge("t001");
    // The release in the middle makes the second key-down a new press, so two files are expected,
    // numbered from 0.
    for (const bool isDown : {true, false, true}) {
        Use<Input>().Post(KeyEvent{Key::C, isDown});
        RunFrames();
    }
    EXPECT_TRUE(Bitmap::Load(folder.PathOf("ScreenShots/Frame-0.png")));
    EXPECT_TRUE(Bitmap::Load(folder.PathOf("ScreenShots/Frame-1.png")));
}

TEST_F(ChallengeCourse, ARestartClearsEverythingThatWasBuilt) {
    BuildChallenge("t002");
    RideTo(1500);
    Start(std::nullopt);
    EXPECT_EQ(course->SpawnedBlock().front()->Name(), "StartLine");
    // One entry of the list has no BlockController, hence the 1. A block left over from the first
    // ride would raise the count.
    EXPECT_THAT(Use<SceneTree>().FindComponents<BlockController>(), SizeIs(course->SpawnedBlock().size() - 1));
    EXPECT_EQ(CountTagged(Tag::Enemy), 0);
    RideTo(300);
    EXPECT_NEAR(distance, 300, 2.5f);
}

} // namespace
