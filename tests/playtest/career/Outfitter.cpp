/*
 * Decides the next single step that gets a player ready for a road, from the figures, the account
 * and the shop's offer. NextErrand works out the speed needed, picks the bike to keep, and goes
 * through its rules in a fixed order, where the first that applies wins. It changes nothing
 * itself: the caller carries out the errand and asks again with a fresh account.
 */
#include "playtest/career/Outfitter.h"

#include "localserver/rules/Workshop.h"
#include "platform/storage/ContentFolder.h"

#include <algorithm>

namespace Playtest {

using namespace LocalServer;
using Kind = Errand::Kind;

namespace {

/// Beyond it, attempts are dear and fail often: a better bike is the cheaper way.
constexpr int LastWorthwhileLevel = 6;

// Without a level this is the bare bike's speed. A level outside the table throws.
int SpeedOf(const Figures& figures, const std::string& bikeId, int level = 0) {
    return figures.Bike(bikeId).speed + figures.garage.levels.at(level).speedPlus;
}

/// The fastest bike when that will do, else the one that can become the fastest.
const OwnedBike& KeeperOf(const Figures& figures, const Account& account, int neededSpeed) {
    const auto now = [&](const OwnedBike& bike) { return SpeedOf(figures, bike.bikeId, bike.level); };
    const auto plain = [&](const OwnedBike& bike) { return SpeedOf(figures, bike.bikeId); };
    // The account must hold at least one bike. With 120 needed, a bike of 100 + 15 is fastest now,
    // but one of 110 without levels is kept, as it can grow further.
    const OwnedBike& fastest = *std::ranges::max_element(account.bikes, {}, now);
    return now(fastest) >= neededSpeed ? fastest : *std::ranges::max_element(account.bikes, {}, plain);
}

Kind TowardEnhancing(const Figures& figures, const Account& account, const OwnedBike& bike) {
    const Workshop::Cost cost = Workshop::EnhanceCost(figures, bike);
    if (account.crank >= cost.crank) return account.gold >= cost.gold ? Kind::Enhance : Kind::Earn;
    // Gold must cover both the cranks and the attempt. If those cost 200 and 300, a player with
    // 450 earns first instead of buying cranks they could not use.
    return account.gold >= cost.gold + figures.shop.store.front().gold ? Kind::BuyCranks : Kind::Earn;
}

Kind TowardBuying(const Figures& figures, const Means& means, const std::string& bikeId) {
    const int spare = means.account.gold - figures.Bike(bikeId).price;
    if (means.isOffered) return spare >= 0 ? Kind::BuyBike : Kind::Earn;
    // Renewing must leave the bike's price untouched: at 1000 for the bike and 100 for a renewal,
    // 1050 gold is too little.
    return spare >= figures.shop.renewalPrice ? Kind::RenewOffer : Kind::Earn;
}

} // namespace

Errand NextErrand(const Figures& figures, const Means& means, const BikeChoice& meant) {
    const int neededSpeed = SpeedOf(figures, meant.id, meant.level);
    const OwnedBike& keeper = KeeperOf(figures, means.account, neededSpeed);
    // Riding the keeper comes first, so that the bikes broken up next do not include the one being
    // ridden.
    if (keeper.myBikeId != means.ridingMyBikeId) return {Kind::Ride, keeper};

    for (const OwnedBike& bike : means.account.bikes) {
        const bool outclassed = SpeedOf(figures, bike.bikeId) <= SpeedOf(figures, keeper.bikeId);
        // Levels don't count here, and bikes of the keeper's own kind are spared.
        if (outclassed && bike.bikeId != keeper.bikeId) return {Kind::BreakUp, bike};
    }

    if (SpeedOf(figures, keeper.bikeId, keeper.level) >= neededSpeed) return {Kind::None, keeper};
    // A road meant for level 8 allows 8, so the meant bike itself is enhanced that far and not
    // bought again.
    if (SpeedOf(figures, keeper.bikeId, std::max(LastWorthwhileLevel, meant.level)) >= neededSpeed)
        return {TowardEnhancing(figures, means.account, keeper), keeper};
    return {TowardBuying(figures, means, meant.id), {.bikeId = meant.id}};
}

Figures ShippedFigures() {
    return Figures::Load(ContentFolder() / "server");
}

} // namespace Playtest
