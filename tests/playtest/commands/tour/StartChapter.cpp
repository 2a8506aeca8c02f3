/*
 * Pictures what a player meets before the lobby: the sign-up from the story to the choice of
 * rider, and the notices for a server that is away, closed or ahead of the game. The sign-up goes
 * by touch on a game without an account, while the notices start from a prepared one and restart
 * the game for each new notice.
 */
#include "playtest/commands/tour/Tour.h"

#include "localserver/storage/Notices.h"
#include "playtest/driver/SignUpSteps.h"

namespace Playtest {

void TourSignUp(Tour& tour) {
    Session& game = tour.game;
    game.Server().CreateGuest("Taken");
    // Nothing is tapped or waited for by name here, so these times alone decide which splash page
    // is caught: about 1.5, 3 and 5.5 s after the start.
    tour.Show("story", 1.5);
    tour.Show("maker", 1.5);
    tour.Show("title", 2.5);
    game.Tap("Start");
    tour.Show("agreement");
    TapLink(game, "Terms", "termService");
    tour.Show("terms");
    game.Tap("CloseTerms");
    game.Tap("Agree");
    tour.Show("providers");
    game.Tap("GamesService");
    tour.Show("games-service");
    game.Tap("CancelSignIn");
    game.Tap("Social");
    tour.Show("social");
    game.Tap("CancelSignIn");
    game.Tap("Guest");
    tour.errors.Excuse("Cannot login gameCenter");
    tour.errors.Excuse("Cancelled Response");
    tour.Show("guest-notice");
    game.Tap("Confirm");
    tour.Show("nickname");
    EnterNickName(game, "Taken");
    tour.Show("nickname-taken");
    tour.errors.Excuse("502");
    EnterNickName(game, Session::Nickname);
    game.Tap("RiderSL");
    // ChooseRider is not tapped, so the chapter ends with the sign-up still open.
    tour.Show("rider");
}

void TourServerNotices(Tour& tour) {
    Session& game = tour.game;
    game.SignUpAhead();
    game.SetOnline(false);
    game.Wait(4);
    tour.Show("offline");

    // Set before the restart, because the picture is of what a newly started game shows after 4 s.
    game.Server().SetNotices({.maintenance = ""});
    game.Restart();
    game.Wait(4);
    tour.Show("maintenance");

    game.Server().SetNotices({.update = LocalServer::UpdateNotice{}});
    game.Restart();
    game.Wait(4);
    tour.Show("update");
}

} // namespace Playtest
