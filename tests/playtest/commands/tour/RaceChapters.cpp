/*
 * Pictures races from the briefing to the result screens: a road won and then lost, the last
 * roads, and a challenge. Each chapter prepares its account with SignUpToRide before the first
 * frame, then lets the autopilot ride and waits for the result by name. The small steps hand a
 * race in motion on to the next, so their order matters.
 */
#include "foundation/GameEventManager.h"
#include "playtest/commands/tour/Tour.h"
#include "playtest/driver/RaceSteps.h"

namespace Playtest {

using namespace Tessaro;

namespace {

void ShowBriefing(Tour& tour) {
    tour.game.UntilVisible("MissionBanner");
    tour.Show("banner", 1.5);
    tour.game.UntilVisible("CountDown");
    tour.Show("count-down", 1.4);
}

void ShowRiding(Tour& tour) {
    // The race runs on while the picture settles, so the wait is just 0.25 s, or 15 frames.
    Ride(tour.game, {.until = [&] { return tour.game.IsVisible("Grades/gradePerfect/Word"); }});
    tour.Show("riding", 0.25);
}

void ShowPause(Tour& tour) {
    tour.game.Tap("PauseButton");
    tour.Show("pause");
    tour.game.Tap("SteerType");
    tour.game.Tap("Resume");
    tour.Show("resuming");
    // The next Ride has to start on a race that is running again, not on one still resuming.
    UntilRaceRuns(tour.game);
}

} // namespace

void TourRoadRace(Tour& tour) {
    Session& game = tour.game;
    SignUpToRide(game, "ROAD0105", 4);
    OpenRace(game, "ROAD0105");
    ShowBriefing(tour);
    ShowRiding(tour);
    ShowPause(tour);

    Ride(game);
    game.UntilVisible("RoadSuccess");
    tour.Show("stars", 0.7);
    tour.Show("cleared", 2.5);
    game.Tap("Next");
    tour.Show("challenge-offer");
    game.Tap("Cancel");
    tour.Show("box-warning");
    game.Tap("Cancel");
    OpenResultBox(game);
    tour.Show("box-opened");

    game.Tap("Next");
    tour.Show("next-road");
    game.Tap("DetailStart");
    Ride(game, {.idle = true});
    game.UntilVisible("RoadFailure");
    tour.Show("mission-failed", 2);
}

void TourLastRoads(Tour& tour) {
    Session& game = tour.game;
    SignUpToRide(game, "ROAD0215", 2 * RoadsPerTheme - 1);
    // Both roads are ridden on the bike meant for ROAD0215. The restart at the end of each turn
    // gives the next OpenRace a freshly started game, the idle race below included.
    for (const std::string mapId : {"ROAD0115", "ROAD0215"}) {
        OpenRace(game, mapId);
        Ride(game);
        OpenResultBox(game);
        game.Tap("Next");
        tour.Show("crew-after-" + mapId, 1);
        tour.errors.Excuse(NextCrewLine);
        game.Restart();
    }
    OpenRace(game, "ROAD0215");
    Ride(game, {.idle = true});
    game.UntilVisible("RoadFailure");
    tour.Show("failed", 2);
}

void TourChallenge(Tour& tour) {
    Session& game = tour.game;
    SignUpToRide(game, "ROAD0115", RoadsPerTheme);
    OpenRace(game, "CROAD01");
    ShowBriefing(tour);
    RideTo(game, 1100);
    // Raising the event directly brings up the message whatever the ride has achieved by 1100 m.
    GameEventManager::TriggerEvent(GameEvent::UIMissionCompleted, "CHAL01");
    tour.Show("mission-complete", 0.5);

    Ride(game, {.idle = true});
    game.UntilVisible("ChallengeResult");
    tour.Show("counting", 3);
    game.UntilVisible("ResultBox");
    tour.Show("counted", 2);
    game.Tap("RainbowBox");
    tour.Show("rainbow-boxes");
    game.Tap("Confirm");
    OpenResultBox(game);

    game.Tap("Retry");
    // Idle from the start, where the first run had the autopilot for 1100 m; this one has to end
    // at BoxGoal.
    Ride(game, {.idle = true});
    game.UntilVisible("BoxGoal");
    tour.Show("no-box", 2);
}

} // namespace Playtest
