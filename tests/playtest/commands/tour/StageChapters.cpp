// The stage screen, the attendance calendar and the mail box.
#include "playtest/commands/tour/Tour.h"

#include "playtest/driver/LobbySteps.h"
#include "playtest/driver/MailSteps.h"
#include "playtest/driver/RewardSteps.h"
#include "playtest/driver/StageSteps.h"

namespace Playtest {

namespace {

// Needs the stage screen open, and goes back to it, so that calls can follow one another.
void ShowDetailOf(Tour& tour, const std::string& mapId, const std::string& name) {
    OpenMapDetail(tour.game, mapId);
    tour.Show(name);
    tour.game.Back();
}

} // namespace

void TourStages(Tour& tour) {
    Session& game = tour.game;
    game.SignUpAhead();
    game.Server().GiveBike(Session::Nickname, "3003", 7);
    EnterLobby(game);
    OpenStages(game);
    tour.Show("first-visit");
    ShowDetailOf(tour, "ROAD0101", "new-road");
    ShowDetailOf(tour, "ROAD0102", "locked-road");
    ShowDetailOf(tour, "CROAD01", "locked-challenge");

    // The account changes on the server while the game is running; the restart lets the game start
    // from the new state.
    ClearRoadsAhead(game, 33, 2);
    game.Server().SetRecord(Session::Nickname, "CROAD01", {.best = 128'450});
    game.Restart();
    EnterLobby(game);
    OpenStages(game);
    ShowDetailOf(tour, "ROAD0209", "cleared-road");
    tour.Show("far-along");
    game.Tap("t003/Heading/Jump");
    ShowDetailOf(tour, "CROAD03", "challenge");
    // With y up, the finger moves upwards: on a screen of 750 by 1334 from about y 400 to y 934,
    // in 30 steps.
    game.Drag(game.At(0.5f, 0.3f), game.At(0.5f, 0.7f), 0.5);
    tour.Show("coming-soon", 1.5);
}

void TourAttendance(Tour& tour) {
    Session& game = tour.game;
    game.SignUpAhead();
    // Each turn moves the clock on by one day only, while the attendance count is set outright: to
    // 0, 6 and 13 before the visits.
    for (const int day : {1, 7, 14}) {
        ComeBackOnDay(game, day);
        tour.Show("day-" + std::to_string(day));
    }
}

void TourMail(Tour& tour) {
    Session& game = tour.game;
    game.SignUpAhead();
    ClearMail(game);
    EnterLobby(game);
    OpenMail(game);
    tour.Show("empty", 1.5);
    game.Tap("MailClose");

    FillGarage(game);
    // Rows count from the newest mail, so this order fixes the numbers used below: the silver box
    // sent last is row 0, the bike row 1, the text row 2. Adding or moving a mail shifts them.
    for (const auto& reward : {Mails::Rider(), Mails::Gold(500), Mails::Cranks(20), Mails::Box("RAINBOW_BOX", "gold"),
                               Mails::Text(), Mails::Bike(), Mails::Box("SILVER_BOX", "silver")})
        game.Server().SendMail(Session::Nickname, reward);
    game.Restart(1);
    EnterLobby(game);
    OpenMail(game);
    tour.Show("list");
    ReadMail(game, 1);
    tour.Show("garage-full");
    game.Back();
    ReadMail(game, 2);
    tour.Show("text");
    game.Back();
    // The box is collected last, so that rows 1 and 2 are read before collecting can change the
    // list.
    ReadMail(game, 0);
    tour.Show("reward");
    game.Tap("Collect");
    CloseBox(game);
    tour.Show("collected");
}

} // namespace Playtest
