/*
 * Drives AchievementManager for a signed-in player and checks which achievements end up done on
 * the hub, on the server and at the games service. A test calls one of the tracker's checks or
 * raises race events, then calls Done(), which lets time pass before it reads the hub's models.
 * Progress builds up in the hub, the prefs and the server within a test, so later expectations
 * include what earlier steps have finished.
 */
#include "race/achievements/AchievementManager.h"

#include "foundation/GameEventManager.h"
#include "foundation/prefs/AchievementPref.h"
#include "foundation/prefs/TessaroPref.h"
#include "platform/services/LocalGamesService.h"
#include "race/missions/MissionManager.h"
#include "support/SignedInTest.h"

namespace {

using namespace Tessaro;
using namespace testing;
using Status = ModelManager::GameStatus;

class AchievementManagerTest : public Testing::SignedInTest {
protected:
    // The body runs after the members below are built, so the managers have had their first frames
    // before a test begins.
    AchievementManagerTest() { RunFrames(); }

    // Choose(0) answers the question that Authenticate raises with SignIn::Ask, so it has to come
    // second.
    void SignInToGamesService() {
        games.Authenticate(tracker, GamesService::SignIn::Ask, {});
        games.Choose(0);
        TessaroPref::SetLogin(LoginType::GameCenter, true);
    }

    /// The achievements that are done once the queues have been worked off.
    std::vector<std::string> Done() {
        RunFor(1.5);
        // The ids come in the order of the map, not in the order of completion, which is why the
        // tests can list them sorted.
        std::vector<std::string> ids;
        for (const auto& [id, achievement] : Hub().AchievementModels)
            if (achievement->Done) ids.push_back(id);
        return ids;
    }

    // Rates the first `roads` roads of a theme, so a later call with more roads or stars goes over
    // the earlier ones again.
    static void RateRoads(const char* themeId, int roads, int stars) {
        for (int road = 0; road < roads; ++road)
            Hub().StageModel.Stages.at(themeId)->Maps[road]->Open(1, stars);
    }

    // Members are built in the order they are declared, so the games service and MissionManager
    // exist by the time the tracker is added.
    LocalGamesService& games = engine.AddAs<GamesService, LocalGamesService>();
    MissionManager& missions = AddManager<MissionManager>();
    AchievementManager& tracker = AddManager<AchievementManager>();
};

TEST_F(AchievementManagerTest, AReachedAchievementGoesToServerTableHelmetsAndGamesService) {
    SignInToGamesService();
    // A count of 12 reaches two achievements with one call.
    tracker.Check1Drift(12);
    EXPECT_THAT(Done(), ElementsAre("A10001", "A10002"));

    EXPECT_THAT(AccountOnServer().achievements, ElementsAre("A10001", "A10002"));
    EXPECT_TRUE(Hub().ProfileModel->FindHelmet("H03")->IsUnlocked.Value());
    EXPECT_THAT(games.Achievements(), Contains(Pair("achievement_baby_driver", 100)));
    // The list must outlive the hub's models, so it is read again from a restarted hub.
    RestartHub();
    EXPECT_THAT(Done(), ElementsAre("A10001", "A10002"));
}

TEST_F(AchievementManagerTest, ARequestThatFailsOrIsNeverSentLeavesTheTrackerFree) {
    const std::string token = *NetworkInfoPref::GetReqToken();
    NetworkInfoPref::SetReqToken("");
    // The same count is reported three times. The first two attempts must neither finish the
    // achievement nor block the third.
    tracker.Check1Gold(30);
    EXPECT_THAT(Done(), IsEmpty());

    NetworkInfoPref::SetReqToken(token);
    Use<HttpClient>().SetOffline(true);
    tracker.Check1Gold(30);
    EXPECT_THAT(Done(), IsEmpty());

    Use<HttpClient>().SetOffline(false);
    tracker.Check1Gold(30);
    EXPECT_THAT(Done(), ElementsAre("A10021"));
}

TEST_F(AchievementManagerTest, ProgressIsRoundedAndAFailedReportIsTriedOnceMore) {
    SignInToGamesService();
    games.Failing = true;
    // 994 of 1000 is 99.4 percent and is reported as 99. The 995 further down is 99.5, which
    // rounds to 100 and so completes the achievement.
    tracker.AddProgressAchievement("A10014", 994, 1000);
    // Half a second is enough for the first report to fail. The service must work again before the
    // second attempt, which falls into the time that Done() runs.
    RunFor(0.5);
    games.Failing = false;
    EXPECT_THAT(errors.Take(), ElementsAre("[Achievement Fail] achievement_drag_king"));
    EXPECT_THAT(Done(), IsEmpty());
    EXPECT_THAT(games.Achievements(), ElementsAre(Pair("achievement_drag_king", 99)));

    tracker.AddProgressAchievement("A10014", 995, 1000);
    EXPECT_THAT(Done(), ElementsAre("A10014"));
}

TEST_F(AchievementManagerTest, TheFirstLaunchWaitsForTheGamesService) {
    tracker.GameStart();
    EXPECT_THAT(Done(), IsEmpty());
    SignInToGamesService();
    // The call made before the sign-in had no effect and is not made up for, so the start is
    // reported again.
    tracker.GameStart();
    EXPECT_THAT(Done(), ElementsAre("A00000"));
}

TEST_F(AchievementManagerTest, ASpeedIsQueuedOnceARace) {
    Observable<float>& speed = Hub().PlayModel.Velocity;
    GameEventManager::TriggerEvent(GameEvent::Start);
    Use<HttpClient>().SetOffline(true);
    // 105 is enough for A10103, but its request is lost while offline. The 112 below does not
    // queue it again in the same race, so A10104 is the one that gets done.
    speed.Set(105);
    RunFrames(2);
    Use<HttpClient>().SetOffline(false);
    speed.Set(90);
    speed.Set(112);
    Hub().PlayStatus.Set(Status::Success);
    // The race is over by now, so this speed counts for nothing.
    speed.Set(160);
    EXPECT_THAT(Done(), ElementsAre("A10104"));

    speed.Set(0);
    // A new start lets the lost speed be queued again, and 101 is enough for it.
    GameEventManager::TriggerEvent(GameEvent::Start);
    speed.Set(101);
    EXPECT_THAT(Done(), ElementsAre("A10103", "A10104"));
}

TEST_F(AchievementManagerTest, TheEndOfARaceAddsItsDriftsAndARetirement) {
    AchievementPref::SetDriftCount(90);
    missions.DriftCount.Set(15);
    // A pause is not the end of a race. If it were, the 15 drifts would be added twice and the
    // total would be 120 instead of 90 + 15 = 105.
    Hub().PlayStatus.Set(Status::Pause);
    Hub().PlayStatus.Set(Status::Failed);

    EXPECT_THAT(Done(), ElementsAre("A10011"));
    EXPECT_EQ(AchievementPref::GetDriftCount(), 105);
    EXPECT_EQ(AchievementPref::GetRetireCount(), 1);
}

TEST_F(AchievementManagerTest, ThemesAreJudgedByAllTheirRoads) {
    const auto check = [&] {
        tracker.ClearRoad();
        tracker.PerfectClear();
        return Done();
    };
    // One road of t001 is left out, so its ratio is 14 of 15, or 93 percent, while t002 is
    // complete with single stars. Together they hold 14 * 3 + 15 = 57 stars, enough for A10505 but
    // not for A10506.
    RateRoads("t001", 14, 3);
    RateRoads("t002", 15, 1);
    EXPECT_THAT(check(), ElementsAre("A10132"));
    EXPECT_EQ(tracker.GetAchievementRatio("A10131"), 93);
    tracker.CheckTotalStar();
    EXPECT_THAT(Done(), AllOf(Contains("A10505"), Not(Contains("A10506"))));

    RateRoads("t001", 15, 3);
    RateRoads("t002", 15, 3);
    EXPECT_THAT(check(), AllOf(IsSupersetOf({"A10131", "A10141", "A10142"}), Not(Contains("A10144"))));
    // A10144 was still open with two perfect themes and is done once t003 is perfect as well.
    RateRoads("t003", 15, 3);
    EXPECT_THAT(check(), Contains("A10144"));
}

TEST_F(AchievementManagerTest, BikeCollectionsCompleteWithTheirLastBike) {
    const auto acquire = [](const std::string& bikeId) {
        Hub().UpdateMyBike(std::make_shared<MyBikeModel>(bikeId + "-new", bikeId, 0, 0, 0, 0, 0, 0, 0)).Run();
    };
    TessaroPref::SetCharacters({"MW", "JH"});
    // Bike 3006 is held back, as the collections checked below must stay open until it arrives.
    for (const auto& [bikeId, bike] : Hub().AllBikeModels)
        if (bikeId != "3006") acquire(bikeId);
    EXPECT_THAT(Done(), Each(Not(AnyOf("A10221", "A10301", "A10302"))));

    acquire("3006");
    // Several achievements fall due at once, so the queue gets more time than Done() gives it.
    RunFor(5);
    EXPECT_THAT(Done(), ElementsAre("A10211", "A10221", "A10302"));
    // A10301 needs the helmet H03 besides the bikes.
    Hub().UpdateHelmetModel({{"H03"}});
    EXPECT_THAT(Done(), Contains("A10301"));
}

TEST_F(AchievementManagerTest, EveryHelmetHasARatioAndEveryAchievementAText) {
    AchievementPref::SetPurchaseBikeCount();
    Hub().ProfileModel->AddGold(5000);
    std::vector<int> ratios;
    // The helmet at index 0 is skipped. The nine ratios expected below follow the list's order, so
    // adding or moving a helmet changes them.
    for (int helmet = 1; helmet < Hub().ProfileModel->HelmetList.Count(); ++helmet)
        ratios.push_back(tracker.GetAchievementRatio(Hub().ProfileModel->HelmetList[helmet]->AchievementId));
    EXPECT_THAT(ratios, ElementsAre(100, 0, 66, 0, 0, 0, 4, 0, 0));
    EXPECT_THAT(Done(), ElementsAre("A10031", "A10032", "A10033", "A10034"));

    for (const auto& [id, achievement] : Hub().AchievementModels)
        EXPECT_NE(AssetManager::Instance()->GetString(achievement->PlatformId), "");
}

} // namespace
