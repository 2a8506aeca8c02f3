/*
 * Follows a finished race through its result screens to the next road, another theme, a challenge
 * or the menu. The tests note stars, time or score from Play() before leaving the screen, since
 * the next race overwrites them, and later compare them with the game's models and the server
 * account. ExpectKept does this twice, the second time after a restart, to show that the result
 * was stored and not just displayed. BoxLog listens alongside to tell which boxes were asked for.
 */
#include "foundation/GameEventManager.h"
#include "foundation/StringUtils.h"
#include "ingame/results/ChallengeFinishPresenter.h"
#include "platform/core/Format.h"
#include "platform/core/SceneTree.h"
#include "platform/ui/UiInspector.h"
#include "playtest/driver/LobbySteps.h"
#include "playtest/driver/RaceSteps.h"
#include "playtest/flows/FlowTest.h"

namespace Playtest {
namespace {

using namespace Tessaro;
using testing::ElementsAre;
using testing::HasSubstr;

/// Notes the id of each box that a result screen asks to have opened.
struct BoxLog : Object {
    // Listening begins with construction, so a log must exist before the box it should note is
    // opened.
    BoxLog() { GameEventManager::StartListening(GameEvent::OpenPlayBox, this, &BoxLog::Hear); }
    void Hear(const std::pair<std::string, int>& box) { ids.push_back(box.first); }

    std::vector<std::string> ids;
};

class ResultFlow : public FlowTest {
protected:
    static const MapModel& Map(const std::string& mapId) {
        // Searches the themes in turn and throws for an unknown id, so callers need no null check.
        // The reference points into the loaded models, so look the map up again after a restart.
        for (const auto& [id, theme] : Hub().StageModel.Stages)
            for (const auto& map : theme->Maps)
                if (map->MapId == mapId) return *map;
        throw std::invalid_argument(mapId);
    }

    /// The game and the server agree on the goods and on the map's record, now and after a restart.
    void ExpectKept(const std::string& mapId, int stars, int record) {
        for (const bool restarted : {false, true}) {
            SCOPED_TRACE(restarted ? "after a restart" : "before a restart");
            if (restarted) {
                game.Restart();
                EnterLobby(game);
            }
            // A copy taken anew in each round. Indexing records with [] may add an empty entry for
            // a road without a result, and that then stays in the copy.
            LocalServer::Account account = ServerAccount();
            EXPECT_EQ(Hub().GoodsModel.Gold.Value(), account.gold);
            EXPECT_EQ(Hub().GoodsModel.Crank.Value(), account.crank);
            EXPECT_EQ(Map(mapId).Rate.Value(), stars);
            EXPECT_EQ(account.records[mapId].star, stars);
            EXPECT_EQ(Map(mapId).Record.Value(), record);
            EXPECT_EQ(account.records[mapId].best, record);
        }
    }

    /// Clears a road for the first time, and opens its box.
    void Clear(const std::string& mapId, int roadsBefore) {
        // Callers pass the number of roads that come before this one, such as 4 for ROAD0105.
        SignUpToRide(game, mapId, roadsBefore);
        OpenRace(game, mapId);
        Ride(game);
        OpenResultBox(game);
    }

    static std::string CurrentMap() { return Hub().CurrentStageModel.MapId.Value(); }
};

TEST_F(ResultFlow, AClearedRoadGivesStarsABoxAndTheNextRoad) {
    game.SignUpAhead();
    EnterLobby(game);
    const BoxLog boxes;
    const int goldBefore = ServerAccount().gold;
    StartMap(game, "ROAD0101");
    Ride(game);
    const int stars = Play().Star.Value();
    const int time = static_cast<int>(Play().ElapsedTime.Value());
    ASSERT_GT(stars, 0);

    game.UntilVisible("RoadSuccess");
    // Taps the place where Home is while the stars are still lighting up. Had the tap counted, a
    // Confirm prompt would be open once the box appears.
    game.Tap(FindVisible("Home").value().bounds.Center());
    game.UntilVisible("ResultBox");
    EXPECT_FALSE(game.IsVisible("Confirm")) << "a way out does nothing while the stars light up";
    EXPECT_THAT(game.TextOf("RaceTime"), HasSubstr(StringUtils::GetTimeString(time)));
    // The race's gold is on the server before the box is touched, so leaving early cannot lose it.
    EXPECT_EQ(ServerAccount().gold, goldBefore + Play().CollectedGold.Value());

    // With the box unopened, Next asks first; Cancel returns to the results, where the box can
    // still be opened.
    game.Tap("Next");
    game.Tap("Cancel");
    OpenResultBox(game);
    // The box is open already, so this second tap must not ask for it again: the log holds a
    // single id. That id ends in the star count, so 3 stars give S0013.
    game.Tap("ResultBox");
    EXPECT_THAT(boxes.ids, ElementsAre(Format("S001{0}", stars)));

    game.Tap("Next");
    game.Tap("DetailStart");
    RideTo(game, 50);
    EXPECT_EQ(CurrentMap(), "ROAD0102");
    ExpectKept("ROAD0101", stars, time);
    EXPECT_FALSE(Map("ROAD0102").Locked.Value());
    // A win opens one road, not the ones beyond it.
    EXPECT_TRUE(Map("ROAD0103").Locked.Value());
}

TEST_F(ResultFlow, NextShowsTheRecordOfARoadClearedBeforeAndItsCloseLeadsHome) {
    SignUpToRide(game, "ROAD0101", 2);
    OpenRace(game, "ROAD0101");
    Ride(game);
    game.UntilVisible("ResultBox");
    game.Tap("Next");
    // The box was left closed, so Next has to be confirmed before the next road's details open.
    game.Tap("Confirm");
    game.UntilVisible("MapDetail");
    EXPECT_TRUE(game.Shows(StringUtils::GetTimeString(ServerAccount().records.at("ROAD0102").best)));
    game.Tap("Close");
    game.UntilScene(SceneName::Menu);
}

TEST_F(ResultFlow, AFailedRoadNamesItsMissionAndUnlocksNothing) {
    SignUpToRide(game, "ROAD0106", 5);
    OpenRace(game, "ROAD0106");
    // Retry must come first, as it starts the same road again for the second failure; Home then
    // leaves the race.
    for (const char* wayOut : {"Retry", "Home"}) {
        Ride(game, {.idle = true});
        game.UntilVisible("RoadFailure");
        EXPECT_THAT(game.TextOf("FailedMission"), HasSubstr("Boost for 1 second, 3 times"));
        game.Tap(wayOut);
        // Without this wait the second pass could find the old failure screen and take it for a
        // new one.
        game.UntilGone("RoadFailure");
    }
    game.UntilScene(SceneName::Menu);
    ExpectKept("ROAD0106", 0, 0);
    EXPECT_TRUE(Map("ROAD0107").Locked.Value());
}

TEST_F(ResultFlow, TheOpenedChallengeIsOfferedOnTheWayOut) {
    Clear("ROAD0105", 4);
    game.Tap("Retry");
    // Retry brings up the challenge offer here, and confirming it leads to the menu instead of
    // back to the road.
    game.Tap("Confirm");
    game.UntilScene(SceneName::Menu);
    game.UntilVisible("CROAD01");
    EXPECT_EQ(TessaroPref::GetChallengePopUp(), 1);
}

TEST_F(ResultFlow, AThemesLastRoadLeadsToTheNextTheme) {
    Clear("ROAD0115", RoadsPerTheme - 1);
    const int stars = Play().Star.Value();
    const int time = static_cast<int>(Play().ElapsedTime.Value());
    game.Tap("Next");
    game.Tap("NextTheme");
    game.Tap("DetailStart");
    RideTo(game, 50);
    EXPECT_EQ(CurrentMap(), "ROAD0201");
    ExpectKept("ROAD0115", stars, time);
    EXPECT_FALSE(Map("ROAD0201").Locked.Value());
    errors.Excuse(NextCrewLine);
}

TEST_F(ResultFlow, AChallengeIsSentBeforeItIsCountedUpAndKeepsTheBestScore) {
    Clear("ROAD0115", RoadsPerTheme - 1);
    game.Tap("Next");
    game.Tap("Challenge");
    game.UntilScene(SceneName::ChallengeGame);
    errors.Excuse(NextCrewLine);

    const BoxLog boxes;
    int best = 0;
    // The second run goes less far, so its lower score must leave the best one standing. Each run
    // ends by letting the bike go unsteered.
    for (const float metres : {1300, 1000}) {
        RideTo(game, metres);
        Ride(game, {.idle = true});
        const PlayModel& play = Play();
        // Works the score out independently. Distance is rounded up, drift time and half the
        // booster time are cut to whole numbers: 1300.2 m, 12.7 of drift, 9 of booster and 3
        // perfects give 1301 + 12 + 4 + 30 = 1347.
        const int score = int(std::ceil(play.Distance.Value())) + int(play.DriftTime) + int(play.BoosterTime / 2) +
                          10 * play.PerfectCount + 5 * play.AwesomeCount + 2 * play.NiceCount +
                          10 * play.KnockDownCount;
        game.UntilVisible("ChallengeResult");
        // Tapped while the score is still counting up, when it must not leave the screen. The
        // server and the model already hold the best score at that moment.
        game.Tap("Retry");
        best = std::max(best, score);
        EXPECT_FALSE(game.IsVisible("ResultBox")) << "it is still counting";
        EXPECT_EQ(ServerAccount().records["CROAD01"].best, best);
        EXPECT_EQ(Map("CROAD01").Record.Value(), best);

        OpenResultBox(game);
        EXPECT_THAT(game.TextOf("TotalScore"), HasSubstr(Format("{0:N0}", score)));
        game.Tap("Retry");
    }
    EXPECT_THAT(boxes.ids, ElementsAre("I0010", "I0011"));
    ExpectKept("CROAD01", 0, best);
}

TEST(ChallengeBox, FollowsTheScore) {
    // The borders are not alike: 1000 itself reaches level 1, while 2000 and 3000 still belong to
    // the level below and the next begins one point later. Less than 1000 gives -1.
    const std::vector<std::pair<int, int>> levels{{999, -1}, {1000, 1}, {2000, 1}, {2001, 2}, {3000, 2}, {3001, 3}};
    for (const auto& [score, level] : levels)
        EXPECT_EQ(ChallengeFinishPresenter::BoxLevelOf(score), level) << score;
}

} // namespace
} // namespace Playtest
