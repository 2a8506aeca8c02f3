/*
 * Serves the bike shop, the store that sells cranks for gold, and the garage. The buying handlers
 * find the item in the figures and take payment before they grant it. The garage handlers leave
 * the rules to Workshop and shape its results into replies, which carry the new goods. A shop
 * offer is drawn afresh for each listing and is not stored.
 */
#include "localserver/endpoints/Endpoints.h"

#include "localserver/endpoints/Views.h"
#include "localserver/rules/Workshop.h"

namespace LocalServer {
namespace {

/// Different shop bikes, cheapest first.
std::vector<const CatalogueBike*> DrawOffer(Player& player) {
    const Figures& figures = player.figures;
    // The grade is sure to be found, since loading the figures checks that the grade of every
    // catalogue bike exists.
    const auto weightOf = [&](const CatalogueBike* bike) { return figures.garage.grades.at(bike->grade).shopWeight; };
    std::vector<const CatalogueBike*> stock;
    // Leaving out weights of 0 keeps the total of any stock that is not empty at 1 or more, which
    // Dice::Weighted requires.
    for (const CatalogueBike& bike : figures.bikes)
        if (bike.isShop && weightOf(&bike) > 0) stock.push_back(&bike);

    std::vector<const CatalogueBike*> offer;
    // The offer comes out short when the stock runs dry: a size of 6 with 4 bikes in stock gives
    // 4.
    while (std::ssize(offer) < figures.shop.offerSize && !stock.empty()) {
        // With weights 5, 3 and 2, a ticket of 6 leaves 1 after the first bike and -2 after the
        // second, so the second is drawn. Taking it out of the stock prevents duplicates and
        // leaves a total of 7 for the next draw.
        offer.push_back(stock[player.dice.Weighted(stock, weightOf)]);
        std::erase(stock, offer.back());
    }
    // Bikes of equal price stay in the order drawn.
    std::ranges::stable_sort(offer, {}, &CatalogueBike::price);
    return offer;
}

Json ListShop(Call call) {
    Player& player = call.player;
    const int gold = call.body.Amount("gold");
    // An amount of 0 is a plain listing. The game names the sum, but any other than the renewal
    // price is refused, so it cannot set its own.
    Require(gold == 0 || gold == player.figures.shop.renewalPrice, Code::BadRequest, "That is not a renewal's price.");
    player.Pay(gold);
    Json bikes = Json::array();
    for (const CatalogueBike* bike : DrawOffer(player))
        bikes.push_back(CatalogueView(player, *bike));
    return {{"goods", GoodsView(player)}, {"bikes", bikes}};
}

Json ListStore(Call call) {
    Json items = Json::array();
    // The gold price goes out twice, as text in "price" and as a number in "deltaGold".
    for (const StoreOffer& offer : call.player.figures.shop.store)
        items.push_back({{"itemId", offer.itemId},
                         {"itemType", "CRANK_WITH_GOLD"},
                         {"price", std::to_string(offer.gold)},
                         {"title", call.player.Say(offer.title)},
                         {"message", call.player.Say(offer.message)},
                         {"startTime", 0},
                         {"endTime", 0},
                         {"bikeId", ""},
                         {"deltaCrank", offer.crank},
                         {"deltaGold", offer.gold}});
    return {{"storeItems", items}};
}

Json Exchange(Call call) {
    Player& player = call.player;
    const std::vector<StoreOffer>& store = player.figures.shop.store;
    const auto offer = std::ranges::find(store, call.body.Text("itemId"), &StoreOffer::itemId);
    Require(offer != store.end(), Code::NotFound, "The store has no such offer.");
    // Payment comes first, so that a refusal there leaves nothing granted.
    player.Pay(offer->gold);
    return WinningsView(player, player.Grant({.rewardForm = std::string(Form::Crank), .crank = offer->crank}));
}

Json Purchase(Call call) {
    Player& player = call.player;
    const CatalogueBike& bike = player.figures.Bike(call.body.Text("bikeId"));
    // Since offers are not stored, what may be bought rests on the catalogue's own flag.
    Require(bike.isShop, Code::NotAllowed, "The shop does not sell that bike.");
    player.Pay(bike.price);
    return {{"myBike", OwnedBikeView(player, player.AddBike(bike.bikeId))}, {"goods", GoodsView(player)}};
}

Json Reinforce(Call call) {
    Player& player = call.player;
    OwnedBike& bike = player.Bike(call.body.Text("myBikeId"));
    // The game's flag counts only until the garage tutorial is recorded as completed; after that
    // the attempt is an ordinary one.
    const bool lesson =
        call.body.Flag("tutorial") && !player.account.tutorials.contains(player.figures.progress.garageTutorial);
    if (Workshop::Enhance(player, bike, lesson))
        return {{"success", true}, {"myBike", OwnedBikeView(player, bike)}, {"goods", GoodsView(player)}};
    // Read after the attempt, so it reflects the bike as the failure left it.
    const double addChance = Workshop::AddedChance(player.figures, bike);
    return {{"success", false}, {"goods", GoodsView(player)}, {"addChance", addChance}};
}

Json BreakUp(Call call) {
    Workshop::BreakUp(call.player, call.body.Text("myBikeId"));
    return {{"goods", GoodsView(call.player)}};
}

Json AddSlot(Call call) {
    Workshop::AddSlot(call.player);
    return {{"slot", call.player.account.slots}, {"goods", GoodsView(call.player)}};
}

} // namespace

void AddTradeEndpoints(Endpoints& endpoints) {
    endpoints.signedIn["shop/list"] = ListShop;
    endpoints.signedIn["store/list"] = ListStore;
    endpoints.signedIn["store/exchange"] = Exchange;
    endpoints.signedIn["bike/purchase"] = Purchase;
    endpoints.signedIn["bike/reinforce"] = Reinforce;
    endpoints.signedIn["bike/breakUp"] = BreakUp;
    endpoints.signedIn["bike/slot/add"] = AddSlot;
}

} // namespace LocalServer
