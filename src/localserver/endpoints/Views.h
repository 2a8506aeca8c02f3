#pragma once

#include "localserver/rules/Player.h"
#include "localserver/rules/RewardFields.h"

namespace LocalServer {

// The records that several replies share, as the game reads them.

Json GoodsView(const Player& player);
Json OwnedBikeView(const Player& player, const OwnedBike& bike);
Json CatalogueView(const Player& player, const CatalogueBike& bike);
Json WinningsView(Player& player, const Winnings& winnings);

} // namespace LocalServer
