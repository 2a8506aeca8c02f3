#pragma once

#include "localserver/rules/Player.h"

/// The rules of enhancing and breaking up bikes, and of garage slots.
namespace LocalServer::Workshop {

struct Cost {
    int gold = 0;
    int crank = 0;
};

int MaxLevel(const Figures& figures);
const EnhanceLevel& LevelOf(const Figures& figures, const OwnedBike& bike);
Cost EnhanceCost(const Figures& figures, const OwnedBike& bike);
/// What earlier failures add to the next attempt, in percentage points.
int AddedChance(const Figures& figures, const OwnedBike& bike);
int BreakUpCrank(const Figures& figures, const OwnedBike& bike);

/// Charges one attempt and tells whether it succeeded. A lesson is free and always succeeds, so that an
/// interrupted tutorial can be gone through again, but only an account's first one adds a level.
bool Enhance(Player& player, OwnedBike& bike, bool lesson);
void BreakUp(Player& player, const std::string& myBikeId);
/// Sells one more slot at any count, for the game's full-garage notice offers one however many there are.
void AddSlot(Player& player);

} // namespace LocalServer::Workshop
