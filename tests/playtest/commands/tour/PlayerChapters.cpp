/*
 * Tours the profile, the settings and the store, each in a chapter that signs up, prepares
 * accounts on the server where it needs them and then enters the lobby. From there the steps rely
 * on the screen that the previous tap left open, so a popup is closed before a control behind it
 * is tapped. SeeGamesService carries on from the open profile and links the account on its way.
 */
#include "playtest/commands/tour/Tour.h"
#include "playtest/driver/LobbySteps.h"
#include "playtest/driver/RaceSteps.h"
#include "playtest/driver/RewardSteps.h"
#include "playtest/driver/SettingsSteps.h"

namespace Playtest {

namespace {

/// The games service's own screens, which open from the profile once the service is linked, with the record and the
/// achievements of a first road that was ridden since.
void SeeGamesService(Tour& tour) {
    Session& game = tour.game;
    game.Back();
    game.Tap("SettingsButton");
    SignInToGameHub(game);
    game.UntilVisible("AccountSafe");
    game.Tap("Back");
    StartMap(game, "ROAD0101");
    Ride(game);
    OpenResultBox(game);
    game.Tap("Home");
    game.UntilVisible("StartButton");

    game.Tap("ProfileButton");
    // Each row gives the button, the screen to wait for and the picture's name. Back returns to
    // the profile, where the next button is.
    for (const auto& [button, screen, picture] : {std::tuple("AchievementsButton", "Achievements", "achievements"),
                                                  {"LeaderboardsButton", "Leaderboards", "leaderboards"}}) {
        game.Tap(button);
        game.UntilVisible(screen);
        tour.Show(picture);
        game.Back();
    }
}

} // namespace

void TourProfile(Tour& tour) {
    Session& game = tour.game;
    game.SignUpAhead();
    game.Server().Edit(Session::Nickname, [](LocalServer::Account& account) {
        // H03 is left out, and the tour shows it locked; H05 is put on from the second page.
        account.helmets.insert({"H02", "H04", "H05"});
        account.riders.push_back("JH");
    });
    EnterLobby(game);

    game.Tap("ProfileButton");
    tour.Show("profile");
    game.Tap("H02/Info");
    tour.Show("helmet");
    game.Tap("Apply");
    game.Tap("H03/Info");
    tour.Show("locked-helmet");
    game.Tap("LockedHelmetPopup/Frame/Close");
    game.Tap("ChangeRider");
    game.Tap("RiderSL");
    tour.Show("riders");
    game.Tap("Confirm");
    // Drags sideways at one height to reach the page with H05.
    game.Drag(game.At(0.8f, 0.15f), game.At(0.1f, 0.15f), 0.2);
    game.Tap("H05/Wear");
    tour.Show("second-page");
    SeeGamesService(tour);
}

void TourSettings(Tour& tour) {
    Session& game = tour.game;
    game.SignUpAhead();
    // Signing in below runs into this account, which brings up the conflict. It has to exist
    // before it is given goods.
    AddLinkedAccount(game, "Veteran");
    game.Server().GiveGoods("Veteran", 127'500, 340);
    EnterLobby(game);

    game.Tap("SettingsButton");
    tour.Show("guest");
    SignInToGameHub(game);
    tour.Show("conflict");
    game.Tap("Keep");
    game.Tap("SteerByTap");
    tour.Show("linked");
    game.Tap("GameHubButton");
    tour.Show("unlink");
    game.Tap("Cancel");
    ScrollSettingsDown(game);
    game.Tap("NightAlert");
    tour.Show("links");
    game.Tap("SignOut");
    tour.Show("delete-account");
}

// No goods are given in this chapter: the picture of too little gold depends on a poor account.
void TourStore(Tour& tour) {
    Session& game = tour.game;
    game.SignUpAhead();
    EnterLobby(game);

    game.Tap("StoreButton");
    tour.Show("offers");
    game.Tap("Offer3/Buy");
    tour.Show("too-little-gold");
    game.Tap("Confirm");
    game.Tap("Offer1/Buy");
    tour.Show("purchased");
    tour.errors.Excuse("EXCHANGE : True");
    game.Tap("Confirm");
    game.Tap("FreeGoldButton");
    WatchVideo(game);
    CloseBox(game);
    tour.Show("free-gold-rests");

    game.Back();
    // The connection is cut between leaving the store and opening it again, so that the store
    // opens offline.
    game.SetOnline(false);
    game.Tap("StoreButton");
    tour.Show("offline");
}

} // namespace Playtest
