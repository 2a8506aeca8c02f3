/*
 * Takes the pictures of the shop, the garage and the upgrade screen in one unbroken pass.
 * TourBikes prepares the account on the server and enters the lobby. Each of the three steps then
 * starts on the screen where the one before it stopped, so their order and their last taps belong
 * together.
 */
#include "playtest/commands/tour/Tour.h"
#include "playtest/driver/GarageSteps.h"
#include "playtest/driver/LobbySteps.h"
#include "race/RaceAccess.h"

namespace Playtest {
namespace {

void SeeShop(Tour& tour) {
    Session& game = tour.game;
    game.Tap("ShopButton");
    tour.Show("shop");
    game.Tap("Renew");
    tour.Show("renew");
    game.Tap("Confirm");
    tour.Show("closed", 1);
    game.UntilGone("Shutter");
    tour.Show("offer");

    game.Tap("Buy");
    tour.Show("buy");
    game.Tap("Confirm");
    tour.Show("bought");
    game.Tap("Cancel");
    // The id is read from the hub, since the shop's offer is not fixed here as the given bikes
    // are. Index 1 needs at least two bikes in the shop.
    ChooseCard(game, Tessaro::Hub().ShopBikeModels[1]->BikeId);
    tour.Show("sold-out");
    game.Tap("Buy");
    tour.Show("garage-full");
    game.Tap("ToGarage");
}

void SeeGarage(Tour& tour) {
    Session& game = tour.game;
    tour.Show("garage", 1.2);
    game.Tap("Filter");
    tour.Show("filter");
    game.Tap("FilterAll");
    game.Tap("AddSlot");
    tour.Show("add-slot");
    game.Tap("Cancel");
    game.Tap("BikeInfo");
    tour.Show("description");
    game.Back();

    // TourBikes gives this bike. It is broken up here, so no later step can rely on it.
    ChooseCard(game, "4002");
    game.Tap("BreakUp");
    tour.Show("break-up");
    game.Tap("Confirm");
    tour.Show("breaking-up", 0.2);
    game.UntilGone("BreakUpEffect");
}

void SeeUpgrade(Tour& tour) {
    Session& game = tour.game;
    ChooseCard(game, "2002");
    OpenUpgrade(game);
    tour.Show("upgrade");
    game.Tap("StartEnhance");
    tour.Show("enhancing", 2.6);
    game.UntilVisible("UpgradeResult");
    tour.Show("enhanced");
    game.Tap("CloseUpgrade");

    ChooseCard(game, "5005");
    EnhanceUntilFailure(game);
    tour.Show("not-enhanced");
}

} // namespace

void TourBikes(Tour& tour) {
    Session& game = tour.game;
    game.SignUpAhead();
    game.Server().GiveGoods(Session::Nickname, 500000, 900);
    game.Server().GiveBike(Session::Nickname, "4002", 3);
    game.Server().GiveBike(Session::Nickname, "3007", 7);
    // SeeUpgrade enhances this one, from level 11 on, until an attempt fails.
    game.Server().GiveBike(Session::Nickname, "5005", 11);
    EnterLobby(game);

    SeeShop(tour);
    SeeGarage(tour);
    SeeUpgrade(tour);
}

} // namespace Playtest
