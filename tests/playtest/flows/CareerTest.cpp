/*
 * Tests whether the game's economy carries a player through its roads. One test plays ten roads
 * and a challenge in the real game and compares the outcome with the server's account. The other
 * leaves the screen out: OrdinaryPlayer applies the server's rules directly, asking NextErrand
 * what to do until the next road can be raced, and the test looks at how many replays 200 such
 * players need.
 */
#include "playtest/career/Career.h"
#include "localserver/rules/Workshop.h"
#include "platform/core/Format.h"
#include "playtest/career/Outfitter.h"
#include "playtest/driver/RaceSteps.h"
#include "playtest/flows/FlowTest.h"

namespace Playtest {
namespace {

using namespace Tessaro;
using Kind = Errand::Kind;

class CareerTest : public FlowTest {
protected:
    CareerTest() : FlowTest({.size = {375, 667}}) {}
};

TEST_F(CareerTest, TenRoadsAndAChallengeArePlayedOnWhatTheyEarn) {
    CareerReport report;
    PlayCareer(game, 10, report);
    // FlowTest fails on error lines that are left over at its end, so the ones that a career is
    // expected to cause are excused here.
    errors.Excuse(ExchangeLine);

    const LocalServer::Account account = ServerAccount();
    for (int road = 0; road < 10; ++road)
        EXPECT_GT(account.records.at(RoadId(road)).star, 0) << RoadId(road);
    EXPECT_GT(account.records.at("CROAD01").best, 0);
    EXPECT_THAT(account.mail, testing::IsEmpty());
    // An empty list means that no road had to be replayed to pay for a later one.
    EXPECT_THAT(report.replaysBefore, testing::IsEmpty());
    EXPECT_EQ(Hub().GoodsModel.Gold.Value(), account.gold);
    EXPECT_EQ(Hub().GoodsModel.Crank.Value(), account.crank);
}

/// A career on the server's rules alone: two stars and a few coins on every road, in one sitting, with no challenge,
/// timed box or video to help.
class OrdinaryPlayer {
public:
    OrdinaryPlayer(const LocalServer::Figures& figures, std::uint64_t seed)
        : _dice(seed), _player(_account, figures, _dice, 0) {
        _player.Equip();
        _player.Grant(figures.newAccount.welcome);
        _player.Attend();
    }

    /// Returns the replays that it took to afford the bike.
    int Clear(int road, const BikeChoice& meant) {
        int replays = 0;
        std::string riding;
        // The loop has no condition of its own and ends by the return under Kind::None. The errand
        // is chosen afresh on each pass, because the one before has changed the account, the bike
        // being ridden or the offer.
        for (bool isOffered = Browse();;) {
            const auto [kind, bike] = NextErrand(_player.figures, {_account, riding, isOffered}, meant);
            const LocalServer::ShopFigures& shop = _player.figures.shop;
            switch (kind) {
            case Kind::None: Race(road); return replays;
            case Kind::Ride: riding = bike.myBikeId; break;
            case Kind::BreakUp: LocalServer::Workshop::BreakUp(_player, bike.myBikeId); break;
            case Kind::Enhance: LocalServer::Workshop::Enhance(_player, _player.Bike(bike.myBikeId), false); break;
            case Kind::BuyCranks: _player.Credit(-shop.store.front().gold, shop.store.front().crank); break;
            case Kind::RenewOffer:
                _player.Pay(shop.renewalPrice);
                // A renewal rolls the dice again, so it may take several paid renewals before the
                // bike is on offer.
                isOffered = Browse();
                break;
            case Kind::BuyBike:
                EXPECT_TRUE(_player.figures.Bike(bike.bikeId).isShop) << RoadId(road);
                _player.Pay(_player.figures.Bike(bike.bikeId).price);
                _player.AddBike(bike.bikeId);
                break;
            case Kind::Earn:
                // Money is earned on the road before, the last one already cleared, and each such
                // race counts as a replay.
                Race(road - 1);
                ++replays;
                break;
            }
        }
    }

private:
    /// The shop's rarest bike is in about one offer of four.
    bool Browse() { return _dice.Percent(25); }

    void Race(int road) {
        _player.Credit(15);
        // The digit before the last is the theme, counted from one: road 0 opens S0012, and the
        // road with index RoadsPerTheme opens S0022.
        _player.OpenBox(Format("S00{0}2", road / RoadsPerTheme + 1));
    }

    // The account and the dice must stay declared ahead of the player, which is constructed from
    // both; members are initialised in the order of their declaration.
    LocalServer::Account _account;
    LocalServer::Dice _dice;
    LocalServer::Player _player;
};

TEST_F(CareerTest, AnOrdinaryPlayerAffordsEveryRoadsBikeWithFewReplays) {
    const LocalServer::Figures figures = ShippedFigures();
    std::vector<BikeChoice> meant;
    for (int road = 0; road < RoadCount; ++road)
        meant.push_back(BikeMeantFor(RoadId(road)));

    std::vector<int> replays(200);
    // The seed is all that differs between the players, so a run can be repeated exactly.
    for (std::size_t seed = 0; seed < replays.size(); ++seed) {
        OrdinaryPlayer player(figures, seed);
        // One player clears all roads in order, so gold and bikes carry over from road to road.
        for (int road = 0; road < RoadCount; ++road)
            replays[seed] += player.Clear(road, meant[road]);
    }
    // Sorting turns positions into shares of the 200 players: index 100 is the median, and index
    // 180 has nine tenths of them before it.
    std::ranges::sort(replays);
    RecordProperty("replays",
                   Format("median {0}, nine in ten {1}, most {2}", replays[100], replays[180], replays.back()));
    EXPECT_LE(replays[100], 2) << "the median, over all roads together";
    EXPECT_LE(replays[180], 5) << "nine players in ten";
    EXPECT_GT(replays[180], 0) << "gold should still matter";
}

} // namespace
} // namespace Playtest
