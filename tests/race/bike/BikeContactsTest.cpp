/*
 * Checks what happens when a riding bike meets walls, obstacles, rivals, coins, checkpoints and
 * course markers. A test starts a race through BikeTest, places props ahead of the bike and lets
 * time run until they are met, then reads the bike, the PlayModel and the hub's PlayStatus. Props
 * must be placed after the race has started: they are laid out from where the bike is at that
 * moment, and the next StartRace destroys them. The last test grades drifts from plain numbers,
 * without a bike.
 */
#include "race/bike/BikeTest.h"
#include "race/course/CheckPointController.h"
#include "race/course/EndCurveInfo.h"
#include "race/flow/ITutorialInterface.h"

namespace Tessaro {
namespace {

using enum BikeStatus;
using GameStatus = ModelManager::GameStatus;
namespace Tag = Constants::Tag;

class BikeContactsTest : public BikeTest {
protected:
    // Obstacles are trigger boxes 1.6 m wide that carry a rigid body, so a boost can throw them.
    // The mass decides how they react to it.
    RigidBody& AddObstacle(Vec3 place, float mass = 2) {
        RigidBody& body = AddTrigger(Tag::Obstacle, place, Vec3(1.6f)).Add<RigidBody>();
        body.Mass = mass;
        return body;
    }

    void AddRival(float ahead) {
        Node& rival = AddProp(Tag::Enemy, Forward * ahead);
        rival.Add<RigidBody>().LockHeight = true;
        rival.Add<Collider>(BoxShape{{0.5f, 3, 1.6f}}, Constants::Layer::Rival);
    }

    // Expects a bike with full health, since any loss ends the wait. Two seconds cover 50 m at top
    // speed, far more than the 10 m at which most props stand.
    bool RunUntilHurt() {
        return RunUntil([&] { return bike->Health() < 1; }, 2);
    }
};

TEST_F(BikeContactsTest, ACrashCostsByItsKindEmptiesTheBoosterAndIsRecoveredFrom) {
    struct Case {
        const char* name;
        std::function<void()> place;
        BikeStatus status;
        float damage;
    };
    const std::vector<Case> cases{
        {"wall, head-on", [&] { AddWall(10, 20); }, CRASH_FRONT, 0.7f},
        {"wall, glancing", [&] { AddWall(10, 70); }, CRASH_SIDE, 0.3f},
        {"obstacle, head-on",
         [&] {
             AddObstacle({0, 0, 10});
         },
         CRASH_FRONT, 0.7f},
        {"obstacle, glancing",
         [&] {
             // With its centre 1.1 m to the right and a half width of 0.8 m, the obstacle's near
             // edge is 0.3 m off the bike's line, which makes the hit a glancing one.
             AddObstacle({1.1f, 0, 10});
         },
         CRASH_SIDE, 0.3f},
        {"rival", [&] { AddRival(10); }, CRASH_FRONT, 0.4f},
    };
    for (const Case& crash : cases) {
        SCOPED_TRACE(crash.name);
        // Every case gets a new bike with full health, and the props of the case before are
        // cleared away.
        StartAtTopSpeed();
        // The booster needs something in it, or its emptying could not be seen.
        bike->BoostTimer = 2;
        // The PlayModel is kept from case to case, so drops are counted as a difference.
        const int drops = play.DropCount;
        crash.place();

        ASSERT_TRUE(RunUntilHurt());
        EXPECT_EQ(bike->Status(), crash.status);
        EXPECT_EQ(bike->BoostTimer, 0);
        EXPECT_EQ(play.DropCount - drops, crash.status == CRASH_FRONT ? 1 : 0);

        // No finger touches the screen here: the bike gets back to top speed by itself, and the
        // health it lost stays lost.
        EXPECT_TRUE(RunUntilStatus(MAX));
        EXPECT_NEAR(bike->Health(), 1 - crash.damage, 0.01f);
        EXPECT_NEAR(play.CurrentHp.Value(), 100 * (1 - crash.damage), 1.5f);
    }
}

TEST_F(BikeContactsTest, ATouchEndsASideCrashButNotAFrontCrash) {
    // The wall turned by 70 degrees causes a side crash, which the touch turns into a drift. The
    // wall that faces the bike causes a front crash, which has to run its course.
    for (const auto& [wallYaw, status] : {std::pair{70.0f, DRIFT}, {0.0f, CRASH_FRONT}}) {
        StartAtTopSpeed();
        AddWall(10, wallYaw);
        ASSERT_TRUE(RunUntilHurt());
        Finger(TouchPhase::Began);
        RunFor(0.1);
        EXPECT_EQ(bike->Status(), status);
        // Lifting the finger keeps this touch from reaching into the next round.
        Finger(TouchPhase::Ended);
    }
}

TEST_F(BikeContactsTest, ABoostSweepsObstaclesAndRivalsAwayButNotWalls) {
    StartAtTopSpeed();
    ChargeAndBoost(5);
    // The distances count from the bike as it is after the boost has begun, so the props have to
    // be added here and not before the charge.
    const RigidBody& light = AddObstacle({0, 0, 5});
    const RigidBody& heavy = AddObstacle({0, 0, 9}, 10);
    AddRival(13);
    AddWall(30, 70);

    // Even at the full boost speed of 25 * 1.25 = 31.25 m/s this covers about 22 m, so the wall at
    // 30 m is still ahead when the sweep is checked.
    RunFor(0.7);
    EXPECT_EQ(bike->Status(), BOOST);
    EXPECT_EQ(bike->Health(), 1);
    EXPECT_GT(light.GetNode().Position().y, 1);
    // A mass of 10 is too much to be pushed along, yet the obstacle counts among the three
    // eliminated.
    EXPECT_EQ(heavy.Velocity.z, 0);
    EXPECT_EQ(play.Score.Value(), 30);
    EXPECT_EQ(MissionManager::Instance()->GetEliminateCount(), 3);
    EXPECT_EQ(bike->KnockDownCount, 1);

    ASSERT_TRUE(RunUntilHurt());
    EXPECT_EQ(bike->Status(), CRASH_SIDE);
    EXPECT_FALSE(play.IsBoosterOn);
}

TEST_F(BikeContactsTest, AnEmptiedBikeRollsOutAndFailsUnlessItReachesACheckpoint) {
    // With these two values the health runs out five seconds after the roll-in.
    StartRace([](BikeController& bike) {
        bike.ReduceHealthCurve = Curve::Constant(5);
        bike.BuffHealthRatio = 1.5f;
    });
    ASSERT_TRUE(RunUntilStatus(ZOMBIE));
    EXPECT_NEAR(bike->Time, BikeController::RollInSeconds + 5, 0.1f);
    // The checkpoint is placed once the bike is already rolling out, and reaching it brings back
    // 0.3 of the health.
    AddTrigger(Tag::CheckPoint, Forward * 10.0f).Add<CheckPointController>();

    ASSERT_TRUE(RunUntilStatus(ACCEL, 2));
    EXPECT_NEAR(bike->Health(), 0.3f, 0.01f);

    ASSERT_TRUE(RunUntilStatus(ZOMBIE));
    // No checkpoint follows this time. The race is still running after 1.9 s and has failed after
    // 2.1 s, which pins the roll-out to about two seconds.
    RunFor(1.9);
    EXPECT_EQ(Hub().PlayStatus.Value(), GameStatus::Running);
    RunFor(0.2);
    EXPECT_EQ(Hub().PlayStatus.Value(), GameStatus::Failed);
}

TEST_F(BikeContactsTest, SwipingCannotKeepAnEmptiedBikeInTheRace) {
    StartRace([](BikeController& bike) { bike.ReduceHealthCurve = Curve::Constant(2); });
    bike->BoostTimer = 1;
    ASSERT_TRUE(RunUntilStatus(ZOMBIE));
    // Six swipes of half a second take at least three seconds, longer than a roll-out lasts.
    for (int swipe = 0; swipe < 6; ++swipe)
        ChargeAndBoost(0.5);
    EXPECT_EQ(Hub().PlayStatus.Value(), GameStatus::Failed);
}

TEST_F(BikeContactsTest, TheGoldBonusIsExactAndGivenOnceWhateverFollowsAFailure) {
    // The ratio is 1.1, so 50 coins must become exactly 55. A second award would take the sum
    // beyond that.
    StartAtTopSpeed([](BikeController& bike) { bike.BuffGoldRatio = 10.0f / 100 + 1; });
    play.CollectedGold.Set(50);
    bike->BoostTimer = 2;
    bike->MissionFailed();
    RunFor(0.1);

    // The race has already failed, so neither a boost nor an obstacle in the way may change the
    // status, the health or the gold.
    ChargeAndBoost(0.1);
    AddObstacle({0, 0, 0.5f});
    RunFor(3);

    EXPECT_EQ(bike->Status(), FAIL);
    EXPECT_EQ(bike->Health(), 1);
    EXPECT_EQ(play.CollectedGold.Value(), 55);
}

TEST_F(BikeContactsTest, MarkersCoinsAndCurvesAddUpToTheFinishData) {
    const auto addCurve = [&](float from) {
        AddTrigger(Tag::StartCurve, Forward * from);
        AddTrigger(Tag::EndCurve, Forward * (from + 20)).Add<EndCurveInfo>().CurveLength = 20;
    };
    StartAtTopSpeed();
    // The markers stand at 2, 4.5, 7, 9.5 and 12 m. The first one starts the count, which leaves
    // four steps of 2.5 m, or 10 m.
    for (int marker = 0; marker < 5; ++marker) {
        AddTrigger(Tag::Distance, Forward * (2 + 2.5f * marker));
    }
    const Node& coin = AddTrigger(Tag::Gold, Forward * 3.0f, Vec3(1));
    // The curves reach from 5 to 25, 30 to 50 and 60 to 80 m, so the obstacle at 70 m spoils the
    // last one.
    addCurve(5);
    addCurve(30);
    addCurve(60);
    AddObstacle({1.1f, 0, 70});
    AddTrigger(Tag::Finish, Forward * 100.0f);

    // The finger stays down until the finish, so the bike drifts through the curves.
    Finger(TouchPhase::Began);
    ASSERT_TRUE(RunUntilStatus(SUCCESS));

    EXPECT_EQ(Hub().PlayStatus.Value(), GameStatus::Success);
    EXPECT_EQ(play.Distance.Value(), 10) << "the first marker is the start line";
    EXPECT_EQ(play.CollectedGold.Value(), 1);
    EXPECT_FALSE(coin.IsActive());
    EXPECT_EQ(play.PerfectCount, 2) << "the curve with the crash gets no grade";
    EXPECT_EQ(play.Score.Value(), 30);
    EXPECT_NEAR(play.DriftTime, 3, 0.3f);
}

TEST_F(BikeContactsTest, ATutorialHearsOfItsTriggersAndItsBikeNeverEmpties) {
    struct Tutorial : Object, ITutorialInterface {
        void OnDone(TutorialGuideStep step, const std::vector<Payload>&) override { steps.push_back(step); }
        std::vector<TutorialGuideStep> steps;
    } tutorial;
    Hub().CurrentTutorialMode.Set(TutorialMode::InTutorial);
    StartAtTopSpeed([&](BikeController& bike) {
        // The one object is handed over twice, as the Object and as the interface it implements.
        bike.TutorialInterface = {tutorial, tutorial};
        bike.ReduceHealthCurve = Curve::Constant(1);
    });
    AddTrigger(Tag::Tutorial, Forward * 5.0f);
    AddTrigger(Tag::Finish, Forward * 10.0f);
    RunFor(1);

    EXPECT_THAT(tutorial.steps, testing::ElementsAre(TutorialGuideStep::Riding, TutorialGuideStep::RidingFinish));
    // Passing the finish trigger is reported to the tutorial but does not end the ride, so the
    // status is not SUCCESS.
    EXPECT_EQ(bike->Status(), MAX);
}

TEST(DriftEvaluationTest, RewardsDriftingBoostingAndPace) {
    using enum DriftEvaluation;
    struct Case {
        float driftSeconds;
        float boostSeconds;
        float length;
        DriftEvaluation grade;
    };
    // The values 4 and 25 are the same for all cases. A full drift drops from PERFECT to AWESOME
    // when the length falls from 80 to 70, two seconds of boost lift NICE to AWESOME, and a boost
    // without a drift earns OOPS.
    for (const auto [drift, boost, length, grade] : {Case{4, 0, 80, PERFECT},
                                                     {4, 0, 70, AWESOME},
                                                     {2, 2, 100, AWESOME},
                                                     {2, 0, 100, NICE},
                                                     {1, 0, 100, SO_CLOSE},
                                                     {0, 4, 100, OOPS}}) {
        EXPECT_EQ(Bike::EvaluateDrift({4, drift, boost, length, 25}), grade) << drift << " " << boost << " " << length;
    }
}

} // namespace
} // namespace Tessaro
