/*
 * Rides whole races in a simulated session and checks what they leave in the game's models, the
 * stored preferences and the server account. A test opens a road, lets the pilot ride until the
 * race ends or a condition holds, and then reads the shared state through Hub() and Play().
 * Restart and ExpectCleanStart work as a pair: one asks for a new race in the running scene, the
 * other waits until it runs and checks that nothing was carried over. The repeatability test
 * builds its own sessions, since it compares rides across seeds.
 */
#include "data/models/ProfileModel.h"
#include "foundation/prefs/SettingPref.h"
#include "foundation/prefs/TessaroPref.h"
#include "platform/core/SceneTree.h"
#include "playtest/driver/RaceSteps.h"
#include "playtest/flows/FlowTest.h"
#include "playtest/pilot/Ride.h"
#include "race/RaceAccess.h"
#include "race/bike/BikeController.h"
#include "race/flow/MainManager.h"
#include "support/EventCounter.h"

namespace Playtest {
namespace {

using namespace Tessaro;
using GameStatus = ModelManager::GameStatus;

// Roads are numbered from 1 and the list from 0, so road 1 is Maps[0]; number must be at least 1.
MapModel& FirstThemeRoad(int number) {
    return *Hub().StageModel.Stages.at("t001")->Maps[number - 1];
}

class RaceFlowTest : public FlowTest {
protected:
    RaceFlowTest() { game.SignUpAhead(); }

    void RideUntil(const std::function<bool()>& condition) { Ride(game, {.until = condition}); }

    /// What the result screens' retry and next buttons ask for.
    void Restart() {
        GameEventManager::TriggerEvent(GameEvent::UIRestart);
        MainManager::Instance()->RestartGame();
        game.Frame();
    }

    void ExpectCleanStart() {
        // Counted before the wait, so a bike left over from the last race shows up as a second
        // controller.
        EXPECT_EQ(Use<SceneTree>().FindComponents<BikeController>().size(), 1u);
        // Values are read only once the race runs. By then a few frames may have passed, hence the
        // small allowances, such as under 50 ms on the clock, in place of exact zeros.
        game.Until("the start", [] { return Hub().PlayStatus.Value() == GameStatus::Running; });
        EXPECT_LT(glm::length(PlayersBike()->GetNode().Position()), 0.1f);
        EXPECT_LE(Play().Distance.Value(), 2.5f);
        EXPECT_LT(Play().ElapsedTime.Value(), 50);
        EXPECT_GE(Play().CurrentHp.Value(), 99);
        EXPECT_EQ(Play().CollectedGold.Value(), 0);
        EXPECT_EQ(Play().BoostTimer.Value(), 0);
        EXPECT_FALSE(Play().IsBoosterOn);
    }
};

TEST_F(RaceFlowTest, AWinIsBookedEverywhereAndAWorseRunTakesNothingAway) {
    OpenRace(game, "ROAD0101");
    // Created after the race has opened, so it counts from the ride on.
    const Testing::EventCounter results(GameEvent::UIResult);
    Ride(game);
    ASSERT_EQ(Hub().PlayStatus.Value(), GameStatus::Success);
    const int stars = Play().Star.Value();
    const auto time = Play().ElapsedTime.Value();
    ASSERT_GT(stars, 0);
    // Success is set before the result is announced: no event yet when the ride ends, exactly one
    // within the next two seconds. The race clock must not move in between.
    EXPECT_EQ(results.Count(), 0);

    game.Wait(2);
    EXPECT_EQ(results.Count(), 1);
    EXPECT_EQ(Play().ElapsedTime.Value(), time);
    EXPECT_EQ(FirstThemeRoad(1).Rate.Value(), stars);
    EXPECT_EQ(Hub().MapDataDao->Select("ROAD0101").Wait()->Record.Value(), time);
    EXPECT_FALSE(FirstThemeRoad(2).Locked.Value());
    // The profile holds whole units, so the distance is cut to an int before comparing. The
    // account has ridden only this race, which makes the total equal to its distance.
    EXPECT_EQ(Hub().ProfileModel->TotalDistance.Value(), static_cast<int>(Play().Distance.Value()));
    EXPECT_EQ(ServerAccount().records["ROAD0101"].star, stars);
    EXPECT_EQ(ServerAccount().records["ROAD0101"].best, time);

    // Plants a record of 30 s and full stars, so the second win has something better to leave
    // untouched.
    FirstThemeRoad(1).Record.Set(30'000);
    FirstThemeRoad(1).Rate.Set(MaxStars);
    Restart();
    ExpectCleanStart();
    Ride(game);
    ASSERT_EQ(Hub().PlayStatus.Value(), GameStatus::Success);
    EXPECT_EQ(FirstThemeRoad(1).Record.Value(), 30'000);
    EXPECT_EQ(FirstThemeRoad(1).Rate.Value(), MaxStars);
}

TEST_F(RaceFlowTest, ARoadThatNobodySteersIsLostAndOpensNothing) {
    OpenRace(game, "ROAD0101");
    Ride(game, {.idle = true});
    game.Wait(2);

    EXPECT_EQ(Hub().PlayStatus.Value(), GameStatus::Failed);
    EXPECT_EQ(FirstThemeRoad(1).Rate.Value(), 0);
    EXPECT_TRUE(FirstThemeRoad(2).Locked.Value());
    EXPECT_EQ(ServerAccount().records["ROAD0101"].star, 0);
    EXPECT_TRUE(TessaroPref::GetFailBefore_1_3());

    Restart();
    ExpectCleanStart();
}

TEST_F(RaceFlowTest, RestartsBeforeTheStartAndInABoostGiveACleanRaceAndLeaveNothingBehind) {
    SettingPref::SetSteerType(1);
    OpenRace(game, "ROAD0102");
    game.Wait(1);
    // One second in, the race is still short of its start, so this restart has to replace a start
    // that is pending.
    Restart();
    ExpectCleanStart();

    std::vector<int> nodeCounts;
    for (int run = 0; run < 4; ++run) {
        RideUntil([] { return Play().ContinuousBoosterTime.Value() > 0.3f; });
        // The ride could also have stopped because the race ended; this makes sure the restart
        // really falls inside a boost.
        ASSERT_TRUE(Play().IsBoosterOn);
        Restart();
        ExpectCleanStart();
        nodeCounts.push_back(Use<SceneTree>().NodeCount());
    }
    // Compares the fourth restart with the second, not the first, so nodes that are created once
    // and then kept do not count. With 500 nodes after the second, the fourth must stay below 520.
    EXPECT_LT(nodeCounts.back(), nodeCounts[1] + 20);
}

TEST_F(RaceFlowTest, TheNextRoadStartsCleanInTheSameScene) {
    OpenRace(game, "ROAD0101");
    const Ref<MainManager> scene = MainManager::Instance();
    Ride(game);
    ASSERT_EQ(Hub().PlayStatus.Value(), GameStatus::Success);
    // The box is opened first because Next brings up a prompt while it is still closed.
    OpenResultBox(game);
    game.Tap("Next");
    game.Tap("DetailStart");

    ExpectCleanStart();
    EXPECT_EQ(Hub().CurrentStageModel.MapId.Value(), "ROAD0102");
    EXPECT_EQ(MainManager::Instance(), scene) << "the race goes on in the scene it was won in";
}

/// The booster's share of the top speed is tuned so that 150 km/h takes the best bike there is.
TEST_F(RaceFlowTest, TheFastestBikeAtItsTopLevelJustReachesTheHighestSpeedAchievement) {
    TessaroPref::SetCurrentBikeId(game.Server().GiveBike(Session::Nickname, "5005", 15));
    OpenRace(game, "ROAD0315");
    float topSpeed = 0;
    // Declared after topSpeed and therefore destroyed before it, while the variable that the
    // callback writes to still exists.
    DisposableGroup watching;
    Play().Velocity.Changed().Subscribe(watching, [&](float speed) { topSpeed = std::max(topSpeed, speed); });
    Ride(game);
    game.Wait(2);
    EXPECT_TRUE(Hub().AchievementModels.at("A10107")->Done) << topSpeed;
    EXPECT_LT(topSpeed, 152) << "a boost stops at the bike's own booster speed";
}

TEST_F(RaceFlowTest, TheBackgroundHoldsTheCountDownAndPausesARunningRace) {
    OpenRace(game, "ROAD0101");
    game.SetBackground(true);
    // Ten seconds would be enough for the banner and the count down together, yet the status must
    // still be None.
    game.Wait(10);
    EXPECT_EQ(Hub().PlayStatus.Value(), GameStatus::None);
    game.SetBackground(false);

    RideUntil([] { return Play().ElapsedTime.Value() > 3000; });
    game.SetBackground(true);
    // Gives the pause one frame to take hold before the place is noted.
    game.Frame();
    const Vec3 place = PlayersBike()->GetNode().Position();
    game.Wait(5);
    game.SetBackground(false);
    // Five seconds back in the foreground show that the race does not go on by itself. The clock
    // stopped just past 3,000 ms, so 3,100 leaves room for a frame or so.
    game.Wait(5);

    EXPECT_EQ(Hub().PlayStatus.Value(), GameStatus::Pause);
    EXPECT_EQ(PlayersBike()->GetNode().Position(), place);
    EXPECT_LT(Play().ElapsedTime.Value(), 3100);
}

TEST_F(RaceFlowTest, ARaceThatLoadsInTheBackgroundWaitsAtTheStartLine) {
    // Here the background comes before the race opens, and the outcome differs from a count down
    // that is interrupted: the status ends at Pause, so Resume has to be tapped.
    game.SetBackground(true);
    OpenRace(game, "ROAD0101");
    game.Wait(12);
    EXPECT_EQ(Hub().PlayStatus.Value(), GameStatus::Pause);
    EXPECT_LT(Play().ElapsedTime.Value(), 50);

    game.SetBackground(false);
    game.Tap("Resume");
    RideUntil([] { return Play().Distance.Value() > 20; });
    EXPECT_EQ(Hub().PlayStatus.Value(), GameStatus::Running);
}

TEST_F(RaceFlowTest, APauseOnTheFinishLineDoesNotCostTheWin) {
    OpenRace(game, "ROAD0101");
    RideUntil([] { return Play().ElapsedTime.Value() > 1000; });
    PlayersBike()->CheatSuccess();
    // Follows the win without a frame in between, so the pause arrives while the finish is still
    // being handled.
    game.SetBackground(true);
    game.Wait(1);
    game.SetBackground(false);
    game.Tap("Resume");
    // Long enough for the resume count, which takes about three seconds, and for the win to be
    // booked after it.
    game.Wait(4);

    EXPECT_EQ(Hub().PlayStatus.Value(), GameStatus::Success);
    EXPECT_FALSE(FirstThemeRoad(2).Locked.Value());
}

TEST_F(RaceFlowTest, TheStartGoldHelmetPaysForItsRacesADayAndAlwaysForTheFirst) {
    game.Server().Edit(Session::Nickname, [](LocalServer::Account& account) { account.helmets.insert("H05"); });
    TessaroPref::SetCurrentHelmet("H05");
    OpenRace(game, "ROAD0101");
    std::vector<int> startGold;
    for (int race = 0; race < 6; ++race) {
        // Read before the restart, so each entry is the gold a race begins with.
        startGold.push_back(Play().CollectedGold.Value());
        Restart();
    }
    // The argument is in hours, so the game comes back a day later.
    game.Restart(24);
    OpenRace(game, "ROAD0101");
    startGold.push_back(Play().CollectedGold.Value());

    // A helmet that allows no further races still pays for the first of a new day.
    game.Restart(24);
    game.Until("the profile", [] { return ModelManager::InstanceExists() && Hub().ProfileModel; });
    Hub().ProfileModel->FindHelmet("H05")->HelmetStat.Value = 0;
    OpenRace(game, "ROAD0101");
    for (int race = 0; race < 2; ++race) {
        startGold.push_back(Play().CollectedGold.Value());
        Restart();
    }

    // Five paid races and an unpaid sixth on the first day, one paid race on the second, then 10
    // and 0 on the third, where the allowance is 0 and only the first race pays.
    EXPECT_THAT(startGold, testing::ElementsAre(10, 10, 10, 10, 10, 0, 10, 10, 0));
}

TEST(RaceRepeatabilityTest, TheSameSeedGivesTheSameRide) {
    // Each call builds and ends a session of its own, so a ride depends on its seed and not on
    // what an earlier ride left in a session.
    const auto hashOf = [](std::uint64_t seed) {
        Session game({.seed = seed});
        game.SignUpAhead();
        OpenRace(game, "CROAD01");
        return Ride(game, {.until = [] { return Play().Distance.Value() > 600; }});
    };
    const std::uint64_t first = hashOf(1);
    EXPECT_NE(hashOf(2), first);
    // Seed 1 is ridden again after seed 2, so anything that leaked from one session into the next
    // would show as a different result.
    EXPECT_EQ(hashOf(1), first);
}

} // namespace
} // namespace Playtest
