/*
 * Prices and carries out enhancing, breaking up and slot sales from the figures and the bike's own
 * level and failures. The pricing functions change nothing, while Enhance, BreakUp and AddSlot
 * move gold and cranks through the Player. Enhancing and the break-up refund share EnhanceCost, so
 * a change to it shifts both.
 */
#include "localserver/rules/Workshop.h"

#include "localserver/rules/Refusal.h"

#include <algorithm>

namespace LocalServer::Workshop {
namespace {

const Grade& GradeOf(const Figures& figures, const OwnedBike& bike) {
    return figures.garage.grades.at(figures.Bike(bike.bikeId).grade);
}

// Multiplies before dividing, to keep precision, and drops the fraction: 15 at 150 percent is 22.
int PercentOf(int amount, int percent) {
    return amount * percent / 100;
}

} // namespace

int MaxLevel(const Figures& figures) {
    return static_cast<int>(figures.garage.levels.size()) - 1;
}

const EnhanceLevel& LevelOf(const Figures& figures, const OwnedBike& bike) {
    return figures.garage.levels.at(static_cast<std::size_t>(bike.level));
}

Cost EnhanceCost(const Figures& figures, const OwnedBike& bike) {
    const EnhanceLevel& level = LevelOf(figures, bike);
    const int percent = GradeOf(figures, bike).costPercent;
    return {PercentOf(level.gold, percent), PercentOf(level.crank, percent)};
}

int AddedChance(const Figures& figures, const OwnedBike& bike) {
    return bike.failures * figures.garage.chancePerFailure;
}

int BreakUpCrank(const Figures& figures, const OwnedBike& bike) {
    int invested = 0;
    for (OwnedBike earlier{.bikeId = bike.bikeId}; earlier.level < bike.level; ++earlier.level)
        invested += EnhanceCost(figures, earlier).crank;
    return GradeOf(figures, bike).breakUpCrank + PercentOf(invested, figures.garage.breakUpRefundPercent);
}

bool Enhance(Player& player, OwnedBike& bike, bool lesson) {
    const Figures& figures = player.figures;
    // This comes before the level check, so a repeated lesson succeeds even on a bike at the
    // highest level.
    if (lesson && player.account.lessonEnhanced) return true;
    Require(bike.level < MaxLevel(figures), Code::NotAllowed, "That bike cannot be enhanced any further.");
    if (lesson) {
        player.account.lessonEnhanced = true;
    } else {
        const Cost cost = EnhanceCost(figures, bike);
        player.Pay(cost.gold, cost.crank);
        // A failed attempt returns instead of throwing, so the payment stands and the failure
        // raises the next chance.
        if (!player.dice.Percent(LevelOf(figures, bike).chance + AddedChance(figures, bike))) {
            ++bike.failures;
            return false;
        }
    }
    ++bike.level;
    bike.failures = 0;
    ++player.account.revision;
    return true;
}

void BreakUp(Player& player, const std::string& myBikeId) {
    // The refund is worked out while the bike still exists; the lookup also refuses an unknown id.
    const int crank = BreakUpCrank(player.figures, player.Bike(myBikeId));
    Require(player.account.bikes.size() > 1, Code::NotAllowed, "Your last bike cannot be broken up.");
    std::erase_if(player.account.bikes, [&](const OwnedBike& bike) { return bike.myBikeId == myBikeId; });
    player.Credit(0, crank);
}

void AddSlot(Player& player) {
    const GarageFigures& garage = player.figures.garage;
    // If accounts start with 4 slots and there are 3 prices, the fifth slot costs the first price
    // and the seventh and later ones the last. The clamp also covers an account with fewer slots
    // than the starting number.
    const int added = player.account.slots - player.figures.newAccount.slots;
    const int lastPrice = static_cast<int>(garage.slotPrices.size()) - 1;
    player.Pay(garage.slotPrices[static_cast<std::size_t>(std::clamp(added, 0, lastPrice))]);
    ++player.account.slots;
}

} // namespace LocalServer::Workshop
