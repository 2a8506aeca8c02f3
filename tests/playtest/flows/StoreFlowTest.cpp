/*
 * Buys cranks with gold and earns gold from videos in the store, comparing the balances that the
 * game holds with those on the server. The fixture sets known goods on the server and restarts,
 * since the game takes them over when it loads. Some tests let the two sides differ on purpose, to
 * see which one decides.
 */
#include "foundation/ui/Messages.h"
#include "platform/ui/UiInspector.h"
#include "playtest/flows/LobbyTest.h"
#include "race/RaceAccess.h"

namespace Playtest {
namespace {

using namespace Tessaro;
using Goods = std::pair<int, int>;

class StoreFlow : public LobbyTest {
protected:
    StoreFlow() {
        // The account must exist before its goods can be set, so the lobby is entered once before
        // the restart.
        EnterLobby(game);
        SetServerGoods(StartGoods);
        Reopen();
    }
    ~StoreFlow() override { errors.Excuse("EXCHANGE : "); }

    void SetServerGoods(Goods goods) {
        // GiveGoods adds, so the difference is passed: going from 6,000 gold to 1,500 gives
        // -4,500.
        game.Server().GiveGoods(Session::Nickname, goods.first - ServerAccount().gold,
                                goods.second - ServerAccount().crank);
    }

    void OpenStore() {
        game.Tap("StoreButton");
        // The offers come from the server, so the last one showing means that the list has
        // arrived.
        game.UntilVisible("Offer3");
        game.Wait(0.5);
    }

    void Reopen() {
        game.Restart();
        EnterLobby(game);
        OpenStore();
    }

    static Goods Held() { return {Hub().GoodsModel.Gold.Value(), Hub().GoodsModel.Crank.Value()}; }
    Goods OnServer() { return {ServerAccount().gold, ServerAccount().crank}; }

    /// Waits for a message with these words, and closes it.
    void Dismiss(const std::string& key) {
        game.Until(key, [&] { return game.Shows(TextOf(key)); });
        game.Tap("Confirm");
        game.UntilGone("Confirm");
    }

    static constexpr Goods StartGoods{6000, 10};
};

TEST_F(StoreFlow, ExchangesGoldForCranksDownToTheLastCoin) {
    EXPECT_FALSE(game.IsVisible("Offer1/Bonus"));
    EXPECT_EQ(game.TextOf("Offer2/Bonus"), "+10%");
    EXPECT_EQ(game.TextOf("Offer3/Bonus"), "+33%");

    // The offers cost 5,000 and 1,000 gold and give 110 and 20 cranks: 6,000 gold falls to exactly
    // 0, and 10 cranks grow to 140.
    for (const char* button : {"Offer2/Buy", "Offer1/Buy"}) {
        game.Tap(button);
        Dismiss("storePurchased");
    }
    EXPECT_EQ(game.TextOf("Balances"), "0 140");
    EXPECT_EQ(OnServer(), Goods(0, 140));
    Reopen();
    EXPECT_EQ(Held(), Goods(0, 140));
}

TEST_F(StoreFlow, AFailedExchangeSaysSoCostsNothingAndCanBeTriedAgain) {
    // The game itself sees that 6,000 gold is too little and refuses without asking the server.
    game.Tap("Offer3/Buy");
    Dismiss("myBikeNoGold");
    EXPECT_EQ(errors.Excuse("EXCHANGE"), 0) << "nothing is sent";

    game.SetOnline(false);
    game.Tap("Offer2/Buy");
    Dismiss("networkError");
    game.SetOnline(true);

    // The game still believes it has 6,000 gold, so it sends the request and the server must
    // refuse it.
    SetServerGoods({1500, 10});
    game.Tap("Offer2/Buy");
    Dismiss("networkError");
    EXPECT_EQ(Held(), StartGoods);
    EXPECT_EQ(OnServer(), Goods(1500, 10));

    SetServerGoods({5001, 10});
    game.Tap("Offer2/Buy");
    Dismiss("storePurchased");
    // 5,001 less 5,000 leaves 1, whereas the old balance of 6,000 would have given 1,000.
    EXPECT_EQ(Held(), Goods(1, 120)) << "the reply's balances, not the old ones less the price";
}

TEST_F(StoreFlow, LeavingWhileAnExchangeIsUnderWayLosesNothing) {
    const Vec2 buy = FindVisible("Offer1/Buy")->bounds.Center();
    game.Finger(TouchPhase::Began, buy);
    game.Wait(0.1);
    game.Finger(TouchPhase::Ended, buy);
    // Unlike a link in the settings, an exchange does not hold the player back: the screen closes
    // and the message follows in the lobby.
    game.Back();
    ASSERT_FALSE(game.IsVisible("StoreScreen"));

    Dismiss("storePurchased");
    EXPECT_EQ(Held(), Goods(5000, 30));
    OpenStore();
    game.Tap("Offer1/Buy");
    Dismiss("storePurchased");
}

TEST_F(StoreFlow, WithoutTheListItOffersToRetryOrLeaveAndThenShowsEachOfferOnce) {
    game.Back();
    game.SetOnline(false);
    game.Tap("StoreButton");
    // Cancel gives up and leaves the store; Confirm, in the second round, asks for the list again.
    game.Tap("Cancel");
    game.UntilGone("StoreScreen");
    game.Wait(0.5);

    game.Tap("StoreButton");
    game.UntilVisible("Confirm");
    game.SetOnline(true);
    game.Tap("Confirm");
    game.UntilVisible("Offer3");
    // The pattern must match the whole text and allows no other capital C between the offers, so
    // an offer listed twice after the retry would fail.
    EXPECT_THAT(game.TextOf("Offers"), testing::MatchesRegex("20 Cranks[^C]*110 Cranks[^C]*400 Cranks[^C]*"));
}

TEST_F(StoreFlow, AWatchedVideoGivesGold) {
    game.Tap("FreeGoldButton");
    WatchVideo(game);
    CloseBox(game);
    EXPECT_TRUE(game.IsVisible("Offer1"));
    EXPECT_FALSE(game.IsVisible("FreeGoldButton"));

    const Goods won = Held();
    // The prize is not fixed, so the test asks for more gold than before and for the same amount
    // on both sides.
    EXPECT_GT(won.first, StartGoods.first);
    EXPECT_EQ(OnServer(), won);
    Reopen();
    EXPECT_EQ(Held(), won);
    EXPECT_TRUE(game.IsVisible("FreeGoldButton")) << "the rest is not kept between runs";
}

TEST_F(StoreFlow, AnAbandonedVideoGivesNothingAndTheOfferRestsFiveMinutes) {
    game.Tap("FreeGoldButton");
    game.UntilVisible("VideoScreen");
    game.Back();
    game.UntilGone("VideoScreen");
    game.Wait(1);
    EXPECT_TRUE(game.IsVisible("Offer1")) << "the back key closes the video alone";
    EXPECT_EQ(OnServer(), StartGoods);

    // The waits add up: after 290 seconds the offer still rests, and another 10 complete the five
    // minutes. The steps between take some seconds too, so the first wait stays short of the
    // limit.
    for (const auto& [seconds, offered] : {std::pair(290, false), std::pair(10, true)}) {
        // Leaves the store before waiting, so that the button's state is judged on a fresh visit.
        game.Back();
        game.Wait(seconds);
        OpenStore();
        EXPECT_EQ(game.IsVisible("FreeGoldButton"), offered);
    }
    errors.Excuse("Show Drone");
}

} // namespace
} // namespace Playtest
