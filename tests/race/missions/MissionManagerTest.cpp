/*
 * Drives a MissionManager with race events and reads the outcome from the shared PlayModel. A test
 * sets a road or challenge mission, reports events or changes play values, and then runs frames,
 * because stars and clears are judged in the frame update and not inside the event calls. Road
 * missions give zero to three stars against three targets, while challenges have a single target
 * and are marked as cleared.
 */
#include "race/missions/MissionManager.h"

#include "data/models/BuiltInContent.h"
#include "support/EventCounter.h"
#include "support/SignedInTest.h"

namespace {

using namespace Tessaro;
using namespace testing;
using Road = RMissionModel::RMissionType;
using Challenge = CMissionModel::CMissionType;

class MissionManagerTest : public Testing::SignedInTest {
protected:
    // Missions are judged only while the game is running, so without this status the stars would
    // stay at zero.
    MissionManagerTest() { Hub().PlayStatus.Set(ModelManager::GameStatus::Running); }

    // The three numbers are the targets for one, two and three stars. They fall for missions
    // against the clock (80, 75, 70 seconds) and rise for missions that count something (7, 10, 12
    // coins).
    void StartRoad(Road type, int one, int two, int three) {
        missions.SetMission(std::make_shared<RMissionModel>("ROAD0101", type, one, two, three));
    }

    // The mission is shared with the manager, so the caller can read Cleared from the returned
    // pointer after the ride.
    std::shared_ptr<CMissionModel> StartChallenge(Challenge type, int target, const char* id = "CHAL01") {
        auto mission = std::make_shared<CMissionModel>(id, type, target, "M0001", false);
        missions.SetMission(mission);
        return mission;
    }

    // Switches a boost or drift on, lets the given seconds pass and switches it off again; the
    // member pointer selects which of the two.
    void Hold(void (MissionManager::*update)(bool), double seconds) {
        (missions.*update)(true);
        RunFor(seconds);
        (missions.*update)(false);
    }

    int Stars() {
        RunFrames();
        return play.Star.Value();
    }

    MissionManager& missions = AddManager<MissionManager>();
    PlayModel& play = Hub().PlayModel;
    const Testing::EventCounter failures{GameEvent::MissionFailed};
};

TEST_F(MissionManagerTest, StarsFallWithTheClockButLatenessDoesNotEndTheRace) {
    StartRoad(Road::TimeAttack, 80, 75, 70);
    // The clock runs in milliseconds and the targets are in seconds, with the limit itself already
    // too late: 69999 still earns three stars, 70000 only two, and 80000 none.
    for (const auto& [milliseconds, stars] : {std::pair{69999, 3}, {70000, 2}, {79999, 1}, {80000, 0}}) {
        play.ElapsedTime.Set(milliseconds);
        EXPECT_EQ(Stars(), stars) << milliseconds;
        // Zero stars set the MissionFailed flag of the model, but the event of the same name is
        // not raised, as the count after the loop shows.
        EXPECT_EQ(play.MissionFailed, stars == 0);
    }
    EXPECT_EQ(failures.Count(), 0);
}

TEST_F(MissionManagerTest, StarsAndTheNextTargetRiseWithTheCount) {
    StartRoad(Road::Gold, 7, 10, 12);
    int collected = 0;
    // Reaching a target is enough: 7 coins earn the first star and move the shown target to 10.
    // Past the last target it stays at 12, even with 13 coins.
    for (const auto& [gold, stars, target] : {std::tuple{6, 0, 7}, {7, 1, 10}, {11, 2, 12}, {13, 3, 12}}) {
        // The count carries over from row to row, so the row for 11 adds only four coins to the
        // seven already collected.
        for (; collected < gold; ++collected)
            missions.CollectGold();
        EXPECT_EQ(Stars(), stars);
        EXPECT_EQ(play.IndexCount.Value(), std::pair(gold, target));
        EXPECT_EQ(play.MissionFailed, stars == 0);
    }
}

TEST_F(MissionManagerTest, EachFoulOnARivalCostsAStarAndTheLastEndsTheRace) {
    StartRoad(Road::FairPlay, 135, 130, 120);
    // 125 seconds is under 130 but not under 120, which gives two stars. The obstacle costs
    // nothing, the eliminated rival takes one star, and the crash into a rival takes the last and
    // raises MissionFailed.
    play.ElapsedTime.Set(125000);
    missions.OnCrashObstacle();
    missions.OnEliminateEnemy();
    EXPECT_EQ(Stars(), 1);
    EXPECT_EQ(failures.Count(), 0);
    missions.OnCrashEnemy();
    EXPECT_EQ(Stars(), 0);
    EXPECT_EQ(failures.Count(), 1);
}

TEST_F(MissionManagerTest, ABoostOrDriftCountsOnceWhenItLastsInGameTime) {
    // The needed length depends on the mission: of 0.9, 1.9 and 5.0 seconds, Booster counts only
    // the last and TinyBooster the last two. A boost that lasts longer than needed still counts
    // once.
    for (const auto& [type, boosts] : {std::pair{Road::Booster, 1}, {Road::TinyBooster, 2}}) {
        StartRoad(type, 3, 4, 5);
        for (const double seconds : {0.9, 1.9, 5.0})
            Hold(&MissionManager::UpdateBoosterStatus, seconds);
        EXPECT_EQ(play.IndexCount.Value().first, boosts);
    }

    // Two drifts of 1.9 seconds do not add up to one that counts; only the five-second drift does.
    for (const double seconds : {1.9, 1.9, 5.0})
        Hold(&MissionManager::UpdateDriftStatus, seconds);
    // With a time scale of zero no game time passes, so the drift held here adds nothing and the
    // count stays at one.
    Use<Clock>().SetTimeScale(0);
    Hold(&MissionManager::UpdateDriftStatus, 3);
    EXPECT_EQ(missions.DriftCount.Value(), 1);

    Use<Clock>().SetTimeScale(1);
    // This drift is still going on when the next mission starts, so SetMission has to drop both
    // the old count and the drift in progress.
    missions.UpdateDriftStatus(true);
    StartRoad(Road::Gold, 1, 2, 3);
    RunFor(3);
    EXPECT_EQ(missions.DriftCount.Value(), 0) << "the last race's drift must not count in this one";
}

TEST_F(MissionManagerTest, NothingIsJudgedInATutorialOrAPause) {
    StartRoad(Road::Passing, 1, 2, 3);
    // The pass is counted at once, but its star appears only when neither the tutorial nor the
    // pause holds back the judging, which happens in the last step.
    missions.OnPassEnemy();
    Hub().CurrentTutorialMode.Set(TutorialMode::InTutorial);
    EXPECT_EQ(Stars(), 0);
    Hub().CurrentTutorialMode.Set(TutorialMode::None);
    Hub().PlayStatus.Set(ModelManager::GameStatus::Pause);
    EXPECT_EQ(Stars(), 0);
    Hub().PlayStatus.Set(ModelManager::GameStatus::Running);
    EXPECT_EQ(Stars(), 1);
}

TEST_F(MissionManagerTest, AChallengeIsClearedOnlyOnItsOwnTerms) {
    const auto coin = [&] { missions.CollectGold(); };
    const auto knockDown = [&] { missions.OnEliminateEnemy(); };
    const auto score = [&] { play.Score.Set(2); };
    // 2.1 seconds is long enough to break a run of successive coins or knock-downs, while
    // TotalGold does not mind the gap.
    const auto wait = [&] { RunFor(2.1); };
    const auto boost = [&] { missions.UpdateBoosterStatus(true); };
    const auto collide = [&] { missions.OnCollision(); };
    // Every row is ridden with a target of 2. In BoostGold a coin taken before the boost is not
    // counted, so coin, boost, coin reaches only 1. The Bicycle rows differ just in their ids: the
    // id decides which bike is required, and its letter case does not matter.
    const struct {
        Challenge type;
        std::vector<std::function<void()>> ride;
        bool cleared;
        const char* id = "CHAL01";
    } cases[] = {
        {Challenge::TotalGold, {coin, wait, coin}, true},
        {Challenge::SuccessiveGold, {coin, wait, coin}, false},
        {Challenge::SuccessiveGold, {coin, coin}, true},
        {Challenge::BoostGold, {coin, boost, coin}, false},
        {Challenge::BoostGold, {boost, coin, coin}, true},
        {Challenge::Eliminate, {knockDown, [&] { missions.OnEliminateObstacle(); }}, true},
        {Challenge::SuccessiveEliminate, {knockDown, wait, knockDown}, false},
        {Challenge::SuccessiveEliminate, {knockDown, knockDown}, true},
        {Challenge::Safe, {collide, score}, false},
        {Challenge::Safe, {score}, true},
        {Challenge::Bicycle, {score}, true, "CHAL10"},
        {Challenge::Bicycle, {score}, true, "chal10"},
        {Challenge::Bicycle, {score}, false, "CHAL20"},
        {Challenge::Bicycle, {score}, false, "CHAL11"},
    };
    for (const auto& test : cases) {
        // The rows share one play model, and a score of 2 left by an earlier row would meet the
        // next target before its ride began.
        play.Score.Set(0);
        const auto mission = StartChallenge(test.type, 2, test.id);
        for (const auto& step : test.ride)
            step();
        RunFrames();
        EXPECT_EQ(mission->Cleared, test.cleared) << "case " << &test - cases;
    }
    // The server knows its missions by their own ids only.
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("play/complete/mission")));
}

TEST_F(MissionManagerTest, AClearedChallengeIsAnnouncedOnceAndReachesServerAndTable) {
    const Testing::EventCounter announcements(GameEvent::UIMissionCompleted);
    StartChallenge(Challenge::Score, 500);
    play.Score.Set(500);
    // The target stays met for all five frames, so a manager that judged a cleared mission again
    // would announce it more than once.
    RunFrames(5);

    EXPECT_EQ(announcements.Count(), 1);
    EXPECT_EQ(Hub().ProfileModel->CompletedMission.Value(), 1);
    EXPECT_THAT(AccountOnServer().missions, ElementsAre("CHAL01"));
    // The restart throws the models away, so the count of one afterwards has to come from what was
    // stored.
    RestartHub();
    Hub().InitAfterServerSync();
    EXPECT_EQ(Hub().ProfileModel->CompletedMission.Value(), 1);
}

TEST_F(MissionManagerTest, EveryMissionHasItsTexts) {
    // No mission has been set yet, and asking for the text of the current one is an error then.
    EXPECT_THROW(missions.GetMissionString(), std::invalid_argument);
    for (const auto& mission : BuiltInContent::ChallengeMissions())
        EXPECT_THAT(MissionManager::GetMissionString(mission.get()), ContainsRegex("[0-9]"));
    for (const auto& mission : BuiltInContent::RoadMissions()) {
        missions.SetMission(mission);
        EXPECT_THAT(missions.GetMissionString(), ContainsRegex("[0-9]"));
        EXPECT_EQ(missions.GetMissionStringAsBanner().starts_with("The final road"), mission->MapId.ends_with("15"));
    }
    // The manager still holds the last mission of the loop, so this text depends on the order of
    // the built-in road missions.
    EXPECT_EQ(missions.GetMissionString(), "Finish in under 3m");
    StartChallenge(Challenge::Bicycle, 2200, "CHAL20");
    EXPECT_EQ(missions.GetMissionString(), "Score 2,200 points on a grade B bike");
}

} // namespace
