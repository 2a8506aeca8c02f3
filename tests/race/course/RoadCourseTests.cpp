/*
 * Rides the fixed road courses and checks their triggers, items, block window, restarts, loops and
 * tutorials. BuildRoad creates the manager once; Restart deletes the level and builds another on
 * the same manager, while a bare Start builds over the existing level and keeps its track. Tests
 * that edit the track's RoadInfo depend on that second way. The fixture counts the triggers met
 * since the last Start, and most expectations compare those counts with the RoadInfo of the
 * current track.
 */
#include "race/course/CourseTest.h"

#include "platform/core/Format.h"
#include "platform/core/Pool.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "race/course/EndCurveInfo.h"
#include "race/course/EnemyManager.h"
#include "race/course/RoadInfo.h"

using namespace Testing;
using testing::AllOf, testing::Contains, testing::Ge, testing::IsEmpty, testing::SizeIs, testing::Truly;
namespace Tag = Constants::Tag;

namespace {

class RoadCourse : public CourseTest {
protected:
    // The cast holds only after BuildRoad, since a challenge course is another type. The track can
    // change with each level, so call this again after a Restart instead of keeping the reference.
    const RoadInfo& Info() const { return static_cast<RoadBlockManager&>(*course).GetTrack()->Require<RoadInfo>(); }
    // Ten metres past the end, so that the ball goes right through the finish trigger.
    void RideToTheFinish() { RideTo(Info().TotalLength + 10); }

    void Restart(const std::string& mapId) {
        GameEventManager::TriggerEvent(GameEvent::DeleteLevel);
        Start(mapId);
    }
};

TEST_F(RoadCourse, EveryRoadIsUnbrokenAndRaisesEachOfItsTriggersOnce) {
    BuildRoad("ROAD0101");
    for (int road = 0; road < 45; ++road) {
        // Fifteen roads to a theme, both numbers counted from 1: road 16 becomes ROAD0202.
        const std::string mapId = Format("ROAD{0:D2}{1:D2}", road / 15 + 1, road % 15 + 1);
        SCOPED_TRACE(mapId);
        Restart(mapId);
        RideTo(Info().TotalLength + 10, 120);

        EXPECT_EQ(IndexOf(course->Theme), road / 15u);
        // Each distance trigger adds one path unit, starting from minus one unit, so a trigger
        // missed or met twice would make the sum differ from the length.
        EXPECT_EQ(distance, Info().TotalLength);
        EXPECT_THAT(met[Tag::Finish], SizeIs(1));
        EXPECT_THAT(met[Tag::CheckPoint], AllOf(SizeIs(Info().CheckPoints.size()), SizeIs(Ge(2u))));
        EXPECT_THAT(met[Tag::StartCurve], SizeIs(met[Tag::EndCurve].size()));
        EXPECT_THAT(met[Tag::Tutorial], SizeIs(mapId == "ROAD0101" || mapId == "ROAD0103" ? 2 : 0));
        float curves = 0;
        for (const Ref<Node>& end : met[Tag::EndCurve]) {
            curves += end->Require<EndCurveInfo>().CurveLength;
        }
        EXPECT_EQ(curves, Info().CurveLength);
    }
}

TEST_F(RoadCourse, CountingMissionsFindMoreThanThreeStarsAskFor) {
    const std::tuple<const char*, const char*, int> needs[] = {
        {"ROAD0104", Tag::Gold, 12},     {"ROAD0111", Tag::Gold, 25},    {"ROAD0212", Tag::Gold, 60},
        {"ROAD0307", Tag::Gold, 100},    {"ROAD0314", Tag::Gold, 200},   {"ROAD0103", Tag::Obstacle, 3},
        {"ROAD0214", Tag::Obstacle, 10}, {"ROAD0312", Tag::Obstacle, 15}};
    BuildRoad("ROAD0101");
    for (const auto& [mapId, tag, need] : needs) {
        Restart(mapId);
        RideTo(Info().TotalLength, 120);
        // Counted in the scene and not by what the ball met, so items beside the centre line count
        // too. A need of 12 asks for at least 18.
        EXPECT_GE(CountTagged(tag), need * 1.5f) << mapId;
    }
    // Passing depends on how fast the ball goes compared with the rivals, so each road has its own
    // realistic speed instead of 120.
    for (const auto& [mapId, speed, need] :
         {std::tuple{"ROAD0110", 16, 3}, {"ROAD0213", 20, 7}, {"ROAD0313", 24, 25}}) {
        Restart(mapId);
        RideTo(Info().TotalLength, speed);
        EXPECT_GE(std::ranges::size(met[Tag::Pass]), need * 1.3f) << mapId;
    }
}

TEST_F(RoadCourse, KeepsAWindowOfBlocksAndReusesTheirArt) {
    RoadBlockManager& road = BuildRoad("ROAD0101");
    const Ref<Node> first = road.SpawnedBlock().front();
    EXPECT_THAT(road.SpawnedBlock(), SizeIs(5));
    EXPECT_EQ(CountTagged(Tag::Gold) + CountTagged(Tag::Obstacle), 0);

    RideTo(80);
    EXPECT_EQ(road.SpawnedBlock().front(), first);
    // The first block is 30 m long and is given up about 50 m after its end, between 80 and 83 m.
    // Its node stays, but its art and the start line go.
    RideTo(83);
    EXPECT_EQ(first->Find("straight30"), nullptr);
    EXPECT_EQ(Use<SceneTree>().Find("StartLine"), nullptr);
    const Node& wall = *Use<SceneTree>().Find("BackWall");
    // The wall closes the road where the first block ended and faces back towards the start.
    // Adding both distances checks place and direction at once.
    EXPECT_LT(glm::distance(wall.Position(), Forward * 30.0f) + glm::distance(wall.Forward(), -Forward), 0.001f);

    RideToTheFinish();
    // If each block made art of its own, the pool would hold at least as many children as the
    // track has blocks.
    EXPECT_LT(road.RoadBlockPool().GetNode().ChildCount(), road.GetTrack()->ChildCount() / 2);
    EXPECT_THAT(Use<SceneTree>().FindComponents<BlockController>(), Contains(Truly([](const BlockController* block) {
                                                                        return block->GetNode().Name() == "FinishLine";
                                                                    })).Times(1));
}

TEST_F(RoadCourse, EveryKindOfRestartGivesTheSameCleanCourse) {
    BuildRoad("ROAD0103");
    const int colliders = std::ssize(Use<SceneTree>().FindComponents<Collider>());
    // The stops fall near the start, in mid-course and far along, so different sets of blocks are
    // live when the level is deleted.
    for (const float stop : {20.0f, 400.0f, 1160.0f}) {
        RideTo(stop);
        // Restart raises DeleteLevel again, so deleting a level that is already gone must do no
        // harm.
        GameEventManager::TriggerEvent(GameEvent::DeleteLevel);
        Restart("ROAD0103");
        // A back wall may outlive the level, and its collider is then the one difference allowed
        // from the first build.
        const bool hasBackWall = Use<SceneTree>().Find("BackWall");
        EXPECT_THAT(Use<SceneTree>().FindComponents<Collider>(), SizeIs(colliders + (hasBackWall ? 1 : 0))) << stop;
        EXPECT_THAT(Use<SceneTree>().FindComponents<EnemyManager>(), SizeIs(1));
    }

    // Without DeleteLevel the same track is used again, and its old blocks must not switch off art that has moved on.
    RideTo(400);
    Start("ROAD0103");
    RideToTheFinish();
    EXPECT_EQ(distance, Info().TotalLength);
    EXPECT_THAT(met[Tag::Tutorial], SizeIs(2));
}

TEST_F(RoadCourse, ATrackWithoutRivalsDoesNotInheritThePreviousTracks) {
    RoadBlockManager& road = BuildRoad("ROAD0110");
    ASSERT_TRUE(road.EnemyManager);
    road.GetTrack()->Require<RoadInfo>().EnemyManagerPrefab = {};
    // No DeleteLevel here: the edited track has to be used again, or the change to its RoadInfo
    // would be lost.
    Start("ROAD0110");
    EXPECT_FALSE(road.EnemyManager);
}

TEST_F(RoadCourse, ALoopHasNoEndsAndStartsOverAtItsFirstBlock) {
    RoadBlockManager& road = BuildRoad("ROAD0101");
    road.GetTrack()->Require<RoadInfo>().IsLoop = true;
    Start("ROAD0101");
    EXPECT_EQ(Use<SceneTree>().Find("StartLine"), nullptr);
    RideTo(Info().TotalLength - 95);
    // Within 95 m of the end the window already reaches past it, so the newest block is the
    // track's first child again.
    EXPECT_EQ(road.SpawnedBlock().back(), Ref<Node>(road.GetTrack()->Child(0)));
    EXPECT_EQ(Use<SceneTree>().Find("FinishLine"), nullptr);
}

TEST_F(RoadCourse, TutorialsHaveObstaclesButNoCoinsAndOnlyTheSecondHasRivals) {
    // Set before the level is built, because the build decides which items and rivals appear. The
    // same holds for TutorialType before each Restart.
    Hub().CurrentTutorialMode.Set(TutorialMode::InTutorial);
    BuildRoad("ROAD0103");
    for (const TutorialStep step : {TutorialStep::BasicStart, TutorialStep::Advanced}) {
        Hub().TutorialType = step;
        Restart("ROAD0103");
        RideToTheFinish();
        EXPECT_EQ(CountTagged(Tag::Gold), 0);
        EXPECT_GT(CountTagged(Tag::Obstacle), 0);
        // Asking the map for a tag that was never met yields an empty list, so the basic step
        // needs no special case.
        EXPECT_EQ(met[Tag::Pass].empty(), step == TutorialStep::BasicStart);
    }
}

TEST_F(RoadCourse, NoObstacleAwaitsARideThatResumesAfterAGuide) {
    constexpr float Clear = 45;
    Hub().CurrentTutorialMode.Set(TutorialMode::InTutorial);
    BuildRoad("ROAD0103");
    // Obstacles can differ from ride to ride, hence several rides.
    for (int ride = 0; ride < 8; ++ride) {
        Restart("ROAD0103");
        while (met[Tag::Tutorial].size() < 2)
            RideTo(distance + 2 * MapConstants::PathUnitLength, 120);
        for (const Collider* collider : Use<SceneTree>().FindComponents<Collider>()) {
            const Vec3 way = collider->GetNode().Position() - ball->Position();
            // A negative product means that the obstacle is already behind the ball.
            if (collider->GetNode().Tag() != Tag::Obstacle || glm::dot(way, ball->Forward()) < 0) continue;
            EXPECT_GT(glm::length(way), Clear);
        }
    }
}

TEST_F(RoadCourse, ANewBlockDoesNotChangeThePicture) {
    constexpr int Noticeable = 24;
    engine.Add<Screen>(90, 160);
    Renderer& renderer = engine.Add<Renderer>();
    Node& camera = Node::Create("Camera");
    camera.Add<Camera>();
    BuildRoad("ROAD0101");

    for (const char* mapId : {"ROAD0107", "ROAD0204", "ROAD0315"}) {
        Restart(mapId);
        for (float at = 5; at < 700; at += MapConstants::PathUnitLength) {
            // A unit's centre is its far end, so the unit looked up one length back puts the
            // camera's reference point at the distance at.
            const PathUnit unit = *course->PathManager->GetPathUnitAsDistance(at - MapConstants::PathUnitLength);
            const Vec3 ahead = glm::cross(unit.RightVector, Up);
            camera.SetWorldPose({unit.CenterPosition - ahead * 6.0f + Up * 2.7f, LookRotation(ahead)});
            // A block is due when the road does not cover the forward buffer. The 1 m less keeps a
            // road that ends exactly at the buffer from counting as short, since its end distance
            // has no unit.
            const bool isDue = !course->PathManager->GetPathUnitAsDistance(at + course->ForwardBufferLength - 1);
            const Bitmap before = isDue ? renderer.Screenshot() : Bitmap();
            // Raised at every step, due or not, as a ride would do. The camera does not move
            // between the two pictures, so only the new block can make them differ.
            GameEventManager::TriggerEvent(GameEvent::ManageBlocks, at);
            if (!isDue) continue;

            const Bitmap after = renderer.Screenshot();
            int changed = 0;
            for (std::size_t i = 0; i < after.Bytes().size(); ++i) {
                // This counts bytes, not pixels, so one changed pixel can count several times
                // towards the limit of 30.
                changed += std::abs(after.Bytes()[i] - before.Bytes()[i]) > Noticeable;
            }
            EXPECT_LT(changed, 30) << mapId << " at " << at;
        }
    }
}

TEST_F(RoadCourse, RefusesAnUnknownRoadAndAnIdThatIsNoText) {
    // Added without BuildRoad, which would start a valid level at once.
    Scenes::AddRoadCourse(Node::Create("Scene"));
    EXPECT_ANY_THROW(GameEventManager::TriggerEvent(GameEvent::CreateLevel, "ROAD0999"));
    EXPECT_ANY_THROW(GameEventManager::TriggerEvent(GameEvent::CreateLevel, 101));
    // With no level built, this must neither throw nor create blocks.
    GameEventManager::TriggerEvent(GameEvent::ManageBlocks, 10.0f);
    EXPECT_THAT(Use<SceneTree>().FindComponents<BlockController>(), IsEmpty());
}

} // namespace
