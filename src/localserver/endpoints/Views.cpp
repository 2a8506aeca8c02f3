/*
 * Builds the JSON records that several endpoints put in their replies, so that goods, bikes and
 * winnings look the same wherever they appear. The views only read the player; texts pass through
 * Player::Say, and upgrade figures come from Workshop.
 */
#include "localserver/endpoints/Views.h"

#include "localserver/rules/Workshop.h"

namespace LocalServer {

Json GoodsView(const Player& player) {
    return {{"gold", player.account.gold}, {"crank", player.account.crank}};
}

Json OwnedBikeView(const Player& player, const OwnedBike& bike) {
    // The bonuses belong to the level and are looked up in the figures, so a change there reaches
    // bikes already owned.
    const EnhanceLevel& level = Workshop::LevelOf(player.figures, bike);
    const Workshop::Cost cost = Workshop::EnhanceCost(player.figures, bike);
    return {{"myBikeId", bike.myBikeId},
            {"bikeId", bike.bikeId},
            {"speedPlus", level.speedPlus},
            {"durabilityPlus", level.durabilityPlus},
            {"boosterPlus", level.boosterPlus},
            {"reinforceGrade", bike.level},
            {"reinforceCrank", cost.crank},
            {"reinforceGold", cost.gold},
            {"breakUpCrank", Workshop::BreakUpCrank(player.figures, bike)}};
}

Json CatalogueView(const Player& player, const CatalogueBike& bike) {
    return {{"bikeId", bike.bikeId},   {"name", player.Say(bike.name)},
            {"speed", bike.speed},     {"durability", bike.durability},
            {"booster", bike.booster}, {"grade", bike.grade},
            {"price", bike.price},     {"message", player.Say(bike.message)},
            {"isShop", bike.isShop}};
}

Json WinningsView(Player& player, const Winnings& winnings) {
    using enum Winnings::Kind;
    switch (winnings.kind) {
    case Gold: return {{"rewardType", "GOLD"}, {"gold", winnings.amount}, {"goods", GoodsView(player)}};
    case Crank: return {{"rewardType", "CRANK"}, {"crank", winnings.amount}, {"goods", GoodsView(player)}};
    // Here the id names a bike in the garage, while for a mailed bike it is a catalogue id, as
    // there is no owned bike to show yet.
    case Bike: return {{"rewardType", "MY_BIKE"}, {"myBike", OwnedBikeView(player, player.Bike(winnings.id))}};
    case MailedBike: return {{"rewardType", "MAIL_BIKE"}, {"bikeId", winnings.id}};
    // Leaves the switch for the return below, which also gives the function a value on every path.
    case Rider: break;
    }
    return {{"rewardType", "CHARACTER"}, {"characterId", winnings.id}};
}

} // namespace LocalServer
