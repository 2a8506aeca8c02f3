/*
 * Pictures the tutorials, each from an account prepared to stand just before its lesson. The
 * driver's steps play a lesson and call back on every page, and the callback takes the picture and
 * may leave the straight path for a moment. The basic and booster chapters first walk the ways out
 * of the lesson, then restart and play it through.
 */
#include "playtest/commands/tour/Tour.h"
#include "playtest/driver/LobbySteps.h"
#include "playtest/driver/TutorialSteps.h"
#include "playtest/pilot/Ride.h"

namespace Playtest {

using Tessaro::SceneName;

namespace {

/// Pages that are written out letter by letter take the longest; those of a ride in motion cannot wait.
OnPage Showing(Tour& tour) {
    // Holds the tour by reference, so it must not outlive the chapter. A visible Welcome or Offer
    // decides first; otherwise "mission-under-way" gets 0.35 s, or 21 frames, and other pages 0.9
    // s.
    return [&tour](const std::string& page) {
        const bool isTyped = tour.game.IsVisible("Welcome") || tour.game.IsVisible("Offer");
        tour.Show(page, isTyped ? 4.5 : page == "mission-under-way" ? 0.35 : 0.9);
    };
}

} // namespace

void TourBasicTutorial(Tour& tour) {
    Session& game = tour.game;
    const OnPage show = Showing(tour);
    SignUpBefore(game, Lesson::Basic);
    game.Tap("Start");

    // By swipe, to the finish without a boost.
    StartBasicRide(game, "ChooseSwipe");
    // The detour happens inside the callback, on the steering page alone. It has to dismiss what
    // it opened before it returns, because the guides then go on from there.
    FollowRideGuides(game, [&](const std::string& page) {
        if (page != "steering") return;
        show("steering-by-swipe");
        game.Back();
        show("exit");
        game.Back();
        game.SetBackground(true);
        game.SetBackground(false);
        show("on-hold");
        game.Tap("Confirm");
    });
    // The ride counts as over when the road scene is left, whatever its result.
    RideUntil(
        game, "the finish", [&] { return !game.IsIn(SceneName::RoadGame); }, false);
    game.UntilVisible("Completion");
    show("mission-missed");

    game.Restart();
    game.Tap("Start");
    PlayBasicTutorial(game, "ChooseTap", show);
}

void TourBoosterTutorial(Tour& tour) {
    Session& game = tour.game;
    const OnPage show = Showing(tour);
    SignUpBefore(game, Lesson::Booster);
    OpenRace(game, "ROAD0103");
    game.UntilVisible("Accept");
    game.Back();
    show("quit");
    game.Back();
    game.Tap("Accept");
    game.Tap("Decline");
    show("declined");

    // The lesson was declined above, so the full run needs a new start.
    game.Restart();
    OpenRace(game, "ROAD0103");
    PlayBoosterTutorial(game, show);
}

void TourGarageTutorial(Tour& tour) {
    Session& game = tour.game;
    SignUpBefore(game, Lesson::Garage);
    EnterLobby(game);
    game.Tap("GarageButton");
    // After "offer" the callback returns with the question still open, and PlayGarageTutorial goes
    // on from that state.
    PlayGarageTutorial(game, [&](const std::string& page) {
        tour.Show(page);
        if (page != "offer") return;
        game.Tap("Decline");
        tour.Show("are-you-sure");
    });
}

void TourFirstRide(Tour& tour) {
    tour.game.SignUpAhead();
    OpenFirstRide(tour.game);
    PlayFirstRide(tour.game, Showing(tour));
}

} // namespace Playtest
