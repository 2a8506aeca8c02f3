/*
 * Plays the garage, the bike shop and the bike cards through their buttons and checks every
 * outcome against the local server. BikeTest holds the shared tools: Give and GiveBike prepare the
 * account on the server, Open enters a screen, and OnServer and InGame put both sides into the
 * same shape for comparison. Many tests end with ExpectKept, which compares the two and repeats it
 * after a restart. Several leave a screen, go offline or change the account behind the game's back
 * in the middle of an action, because late and refused replies must not leave the two sides apart.
 */
#include "data/models/BikeCardModel.h"
#include "foundation/GameEventManager.h"
#include "foundation/prefs/TessaroPref.h"
#include "foundation/ui/Messages.h"
#include "lobby/cards/CardComponent.h"
#include "lobby/garage/BikeEnhancePresenter.h"
#include "lobby/shop/NewBikeShopPresenter.h"
#include "platform/core/Pool.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiInspector.h"
#include "playtest/driver/GarageSteps.h"
#include "playtest/flows/LobbyTest.h"
#include "playtest/pilot/Ride.h"
#include "race/bike/BikeController.h"

namespace Playtest {
namespace {

using namespace Tessaro;
using namespace Ui::main;
using testing::ElementsAre;
using testing::HasSubstr;

const std::string Starter = "2002";
constexpr int Riches = 500000;

class BikeTest : public LobbyTest {
protected:
    /// What a player has: gold, cranks, slots, and each bike's level.
    using Holdings = std::tuple<int, int, int, std::map<std::string, int>>;

    // The amounts are added to what the account holds, and a negative one takes away. This changes
    // the server alone, so a game that is already signed in is restarted to learn of it.
    void Give(int gold, int crank) { game.Server().GiveGoods(Session::Nickname, gold, crank); }
    std::string GiveBike(const std::string& bikeId, int level = 0) {
        return game.Server().GiveBike(Session::Nickname, bikeId, level);
    }

    void Open(const std::string& button) {
        EnterLobby(game);
        game.Tap(button);
        game.UntilVisible("Cards");
    }

    Holdings OnServer() {
        const LocalServer::Account account = ServerAccount();
        // Keyed by the bike's own id, so the comparison with InGame does not depend on the order
        // in which either side lists its bikes.
        std::map<std::string, int> bikes;
        for (const auto& bike : account.bikes)
            bikes[bike.myBikeId] = bike.level;
        return {account.gold, account.crank, account.slots, bikes};
    }

    static Holdings InGame() {
        std::map<std::string, int> bikes;
        for (const auto& bike : Hub().MyBikesModel->MyBikeModels)
            bikes[bike->MyBikeId] = bike->EnhanceLevel.Value();
        return {Hub().GoodsModel.Gold.Value(), Hub().GoodsModel.Crank.Value(), Hub().BikeLimit.Value(), bikes};
    }

    /// The game agrees with the server, now and after a restart; that leaves it on the main screen.
    void ExpectKept() {
        // Read once, before the restart, so the second comparison also fails when the restart
        // itself changes something.
        const Holdings held = OnServer();
        EXPECT_EQ(InGame(), held);
        game.Restart();
        EnterLobby(game);
        EXPECT_EQ(InGame(), held) << "after a restart";
    }

    static std::vector<std::string> Offer() {
        std::vector<std::string> bikeIds;
        for (const auto& entry : Hub().ShopBikeModels)
            bikeIds.push_back(entry->BikeId);
        return bikeIds;
    }

    static Node& Shown(const std::string& name) { return *FindVisible(name).value().node; }
    static bool IsOn(const std::string& button) { return Shown(button).Require<Button>().IsInteractable(); }

    /// The cards in view, from the left.
    static std::vector<std::string> Cards() {
        // Reads the cells between the first and the last visible one, so cards that are scrolled
        // out of view are missing. Each cell bears its bike's id as its name.
        const auto& list = Shown("Cards").Require<RecyclingList>();
        std::vector<std::string> bikeIds;
        for (int index = list.FirstVisible(); index <= list.LastVisible(); ++index)
            bikeIds.push_back(list.VisibleCell(index)->Name());
        return bikeIds;
    }

    /// Both in one frame, so that the screen is left before any reply can come.
    void TapAndLeave(const std::string& name) {
        game.Wait(0.5);
        const Vec2 place = FindVisible(name).value().bounds.Center();
        game.Finger(TouchPhase::Began, place);
        game.Wait(0.1);
        game.Finger(TouchPhase::Ended, place);
        game.Back();
        ASSERT_TRUE(game.IsVisible("StartButton"));
    }
};

using Garage = BikeTest;
using BikeShop = BikeTest;

TEST_F(BikeShop, ABikeIsBoughtOnceForExactlyItsPrice) {
    EnterLobby(game);
    const std::string bikeId = Offer().back();
    const int price = Hub().GetBikeModel(bikeId)->Gold;
    // Leaves the account one gold short. With a price of 3000 and 2000 in hand this gives 999,
    // which makes 2999; the single gold given later makes the price exact.
    Give(price - 1 - ServerAccount().gold, 0);
    game.Restart();
    Open("ShopButton");
    EXPECT_FALSE(IsOn("Buy")) << "no card is chosen";
    ChooseCard(game, bikeId);
    game.Tap("Buy");
    EXPECT_TRUE(game.Shows(TextOf("myBikeNoGold")));

    Give(1, 0);
    game.Restart();
    Open("ShopButton");
    ChooseCard(game, bikeId);
    game.Tap("Buy");
    game.Tap("Confirm");
    game.Until("the receipt", [&] { return game.Shows(TextOf("bikeShopDonePurchasedTitle")); });
    // The button has to be off while the receipt is still up, so that the bike cannot be paid for
    // twice.
    EXPECT_FALSE(IsOn("Buy"));
    game.Tap("Confirm");
    game.UntilVisible("GarageScreen");
    game.Frame();
    EXPECT_THAT(Cards(), ElementsAre(Starter, bikeId));
    EXPECT_EQ(ServerAccount().gold, 0);
    ExpectKept();

    game.Tap("ShopButton");
    ChooseCard(game, bikeId);
    EXPECT_EQ(game.TextOf("Buy"), TextOf("bikeShopBtnCantBuy"));
    EXPECT_FALSE(IsOn("Buy"));
}

TEST_F(BikeShop, AFullGarageIsOfferedASlotFirst) {
    Give(Riches, 0);
    // These four and the starter fill the five slots of a new garage. The slot bought below makes
    // room for the sixth bike.
    for (const char* bikeId : {"1001", "1002", "1003", "1004"})
        GiveBike(bikeId);
    Open("ShopButton");
    const int gold = ServerAccount().gold;
    ChooseCard(game, Offer().front());
    game.Tap("Buy");
    game.Tap("GarageFullPopup/Frame/Confirm");
    game.Wait(0.5);
    EXPECT_EQ(ServerAccount().gold, gold - 1000);

    game.Tap("Buy");
    // The shop is left while the purchase is under way. Its reply must still mark the bike as sold
    // out and end the loading state, although the screen that asked is gone.
    TapAndLeave("Confirm");
    game.Wait(0.5);
    EXPECT_EQ(ServerAccount().bikes.size(), 6u);
    EXPECT_TRUE(Hub().ShopBikeModels[0]->SoldOut.Value());
    EXPECT_FALSE(Hub().IsLoading);
    ExpectKept();
}

TEST_F(BikeShop, TheOfferIsRenewedForGoldAndByItsTimer) {
    Open("ShopButton");
    const int gold = ServerAccount().gold;
    // The lambda keeps the last offer that it saw. std::exchange hands back that old offer and
    // stores the new one, so each call compares with the one before, and the cards are then
    // checked against the new offer.
    auto expectNewOffer = [&, offer = Offer()]() mutable {
        game.UntilVisible("Shutter", 90);
        EXPECT_FALSE(IsOn("Buy"));
        game.UntilGone("Shutter");
        EXPECT_NE(std::exchange(offer, Offer()), Offer());
        EXPECT_THAT(Cards(), ElementsAre(offer[0], offer[1], offer[2]));
        EXPECT_EQ(game.TextOf("BikeName"), Hub().GetBikeModel(offer[0])->BikeName.Value());
        EXPECT_TRUE(IsOn("Buy"));
        EXPECT_THAT(game.TextOf("OfferTimer"), testing::StartsWith("03"));
        // Holds on both calls: the renewal by button costs 200, and the one by the timer costs
        // nothing more.
        EXPECT_EQ(ServerAccount().gold, gold - 200);
    };
    // Takes the timer below three hours, so that "03" later proves a fresh start. After 70 of
    // 10800 seconds 10730 are left, which reads 02:59.
    game.Wait(70);
    game.Tap("Renew");
    game.Tap("Confirm");
    expectNewOffer();

    const auto paidFor = Offer();
    // Lets 2.99 of the three hours pass, which leaves at most 36 seconds. The offer that was paid
    // for must still be there, and the timer's own renewal then falls within the 90 seconds that
    // expectNewOffer waits.
    game.Restart(2.99);
    Open("ShopButton");
    EXPECT_EQ(Offer(), paidFor);
    expectNewOffer();
    ExpectKept();
}

TEST_F(BikeShop, ARenewalPaidForAsTheShopIsLeftIsShownOnReturn) {
    Open("ShopButton");
    const int gold = ServerAccount().gold;
    const auto offer = Offer();
    game.Tap("Renew");
    TapAndLeave("Confirm");
    game.Wait(4);
    EXPECT_EQ(ServerAccount().gold, gold - 200);
    EXPECT_NE(Offer(), offer);

    game.Tap("ShopButton");
    game.UntilVisible("Cards");
    // The new offer came while the shop was closed, so the shutter may hold up the cards for a
    // second at most.
    game.UntilGone("Shutter", 1);
    const auto renewed = Offer();
    EXPECT_THAT(Cards(), ElementsAre(renewed[0], renewed[1], renewed[2]));
    ChooseCard(game, renewed[0]);
    EXPECT_TRUE(IsOn("Buy"));
    ExpectKept();
}

TEST_F(Garage, TheChosenBikeIsRiddenWithItsStats) {
    const std::string hornet = GiveBike("3005", 4);
    GiveBike("1001");
    Open("GarageButton");
    EXPECT_FALSE(IsOn("Ride") || IsOn("BreakUp")) << "the riding bike";
    ChooseCard(game, "3005");
    const int speed = Hub().GetBikeModel("3005")->InitialSpeed;
    // The label keeps the base speed and the bonus apart, while CurrentMyBikeModel.Speed holds
    // their sum. Level 4 adds 4 here.
    EXPECT_EQ(game.TextOf("Stats/Column/Speed"), std::to_string(speed) + "+4");
    game.Tap("Ride");
    EXPECT_EQ(game.TextOf("Ride"), TextOf("myBikeBtnUse01"));
    EXPECT_EQ(Hub().CurrentMyBikeModel.MyBikeId, hornet);

    // After the restart the choice has to come from what was kept, and the race must use that
    // bike's model and its raised speed.
    game.Restart();
    OpenRace(game, "ROAD0101");
    game.Until("the bike", PlayersBike);
    EXPECT_THAT(PlayersBike()->GetNode().Source().Name(), HasSubstr("3005"));
    EXPECT_EQ(Hub().CurrentMyBikeModel.Speed, speed + 4);
}

TEST_F(Garage, EnhancingCostsEitherWayAndOnlyASuccessRaisesTheBike) {
    Give(Riches, 900);
    // Starts at a high level, where a failure is to be expected before long. EnhanceUntilFailure
    // returns how often it went well first, and the failure at the end must not change the level.
    const std::string veteran = GiveBike("1001", 11);
    Open("GarageButton");
    const LocalServer::Account before = ServerAccount();
    const int successes = EnhanceUntilFailure(game);
    EXPECT_THAT(game.TextOf("Consolation"), HasSubstr("+5%"));
    EXPECT_EQ(std::get<3>(OnServer())[veteran], 11 + successes);
    EXPECT_LT(ServerAccount().gold, before.gold);
    game.Tap("CloseUpgrade");

    ChooseCard(game, Starter);
    // The starter is made the riding bike, so that its enhancement has to reach CurrentMyBikeModel
    // as well: 20 + 1 gives 21.
    game.Tap("Ride");
    const LocalServer::Account between = ServerAccount();
    OpenUpgrade(game);
    game.Tap("StartEnhance");
    // Back is pressed while the enhancement runs. The result must come up all the same, with 100
    // gold and 2 cranks paid once.
    game.Back();
    game.UntilVisible("UpgradeResult");
    EXPECT_TRUE(game.Shows(TextOf("myBikeUpgradeSuccess")));
    game.Tap("CloseUpgrade");
    EXPECT_EQ(game.TextOf("Stats/Column/Speed"), "20+1");
    EXPECT_EQ(Hub().CurrentMyBikeModel.Speed, 21);
    EXPECT_EQ(ServerAccount().gold, between.gold - 100);
    EXPECT_EQ(ServerAccount().crank, between.crank - 2);
    ExpectKept();
}

TEST_F(Garage, ADoubleTapOnEnhanceOpensTheUpgradeSceneAndSpendsNothing) {
    Open("GarageButton");
    const Holdings before = OnServer();
    // The place is taken once and tapped twice, so the second tap lands on whatever the upgrade
    // scene shows there.
    const Vec2 enhance = FindVisible("Enhance")->bounds.Center();
    game.Tap(enhance);
    game.Tap(enhance);
    game.Wait(5);
    EXPECT_TRUE(game.IsVisible("StartEnhance")) << "the scene still waits for a press of its own";
    EXPECT_EQ(OnServer(), before);

    game.Tap("StartEnhance");
    game.UntilVisible("UpgradeResult");
    EXPECT_LT(std::get<0>(OnServer()), std::get<0>(before));
}

TEST_F(Garage, TheStoreEndsTheUpgradeSceneAndLeavesTheGarageUsable) {
    // At level 14 an enhancement asks for more cranks than the account holds, which brings up the
    // pop-up that leads to the store.
    GiveBike("5001", 14);
    Open("GarageButton");
    OpenUpgrade(game);
    game.Tap("StartEnhance");
    EXPECT_TRUE(game.Shows(TextOf("myBikeNoCrank")));
    game.Tap("Confirm");
    game.UntilGone("Upgrade");

    GameEventManager::TriggerEvent(GameEvent::UIMyBike);
    ChooseCard(game, Starter);
    OpenUpgrade(game);
    game.Tap("StartEnhance");
    // The store is opened right after the press, while the request is under way. The scene must go
    // within 0.1 seconds, yet the paid enhancement still counts, as the level of 1 shows at the
    // end.
    game.Tap("StoreButton");
    game.UntilGone("Upgrade", 0.1);
    game.Wait(5);

    GameEventManager::TriggerEvent(GameEvent::UIMyBike);
    ChooseCard(game, Starter);
    game.Tap("Ride");
    EXPECT_EQ(Hub().CurrentMyBikeModel.EnhancedLevel, 1);
    ExpectKept();
}

TEST_F(Garage, BreakingUpPaysCranksAlsoWhenTheGarageIsLeftAtOnce) {
    GiveBike("4002");
    GiveBike("1001");
    Open("GarageButton");
    const int crank = ServerAccount().crank;

    game.Tap("Filter");
    game.Tap("FilterSS");
    // A filter that matches no bike leaves the list as it was, with all three cards.
    EXPECT_EQ(Cards().size(), 3u) << "no bike has that grade";
    game.Tap("FilterB");
    EXPECT_THAT(Cards(), ElementsAre("4002"));
    game.Tap("BreakUp");
    game.Tap("Confirm");
    // Pressed while the break-up effect still runs. The choice must have passed to a bike that
    // stays, so this rides 1001 and not the one that is going.
    game.Tap("Ride");
    game.UntilGone("BreakUpEffect");
    EXPECT_THAT(Cards(), ElementsAre(Starter, "1001"));
    EXPECT_EQ(Hub().CurrentMyBikeModel.BikeId, "1001") << "a bike on its way out cannot be chosen";

    ChooseCard(game, Starter);
    game.Tap("BreakUp");
    TapAndLeave("Confirm");
    game.Tap("GarageButton");
    game.UntilVisible("Cards");
    EXPECT_THAT(Cards(), ElementsAre("1001"));
    // The two bikes pay 35 cranks together, the second of them although the garage was left before
    // the reply.
    EXPECT_EQ(ServerAccount().crank, crank + 25 + 10);
    ExpectKept();
}

TEST_F(Garage, SlotsGetDearerUntilTheGoldRunsOut) {
    // Covers exactly the two slots bought below, 1000 + 3000. The gold that the account had before
    // does not reach the third price, so Confirm is off.
    Give(4000, 0);
    Open("GarageButton");
    const int gold = ServerAccount().gold;
    for (const char* price : {"1,000", "3,000"}) {
        game.Wait(0.5);
        game.Tap("AddSlot");
        EXPECT_THAT(game.TextOf("AddSlotPopup"), HasSubstr(price));
        game.Tap("Confirm");
    }
    game.Wait(0.5);
    game.Tap("AddSlot");
    EXPECT_FALSE(IsOn("Confirm"));
    game.Back();
    EXPECT_EQ(game.TextOf("Slots"), "1 / 7");
    EXPECT_EQ(ServerAccount().gold, gold - 4000);
    ExpectKept();
}

TEST_F(Garage, PagingLeavesOneBikeBeforeEachCameraInViewAndNoCameraBehind) {
    const std::vector<std::string> bikeIds{Starter, "1001", "1002", "1003", "1004", "1005", "1006", "1007"};
    for (const std::string& bikeId : std::span(bikeIds).subspan(1))
        GiveBike(bikeId, 15);
    Open("GarageButton");
    game.Frame();
    // The list opens at its end, so there is no next page, and the chosen bike at level 15 cannot
    // be enhanced further.
    EXPECT_FALSE(IsOn("NextCards") || IsOn("Enhance"));

    // With eight bikes and three in view the last page starts at index 5. One page back is 2, the
    // next would be -1 and stops at 0, and one page on from there is 3.
    for (const auto& [arrow, first] : {std::pair("PreviousCards", 2), {"PreviousCards", 0}, {"NextCards", 3}}) {
        game.Tap(arrow);
        game.Wait(0.5);
        EXPECT_THAT(Cards(), ElementsAre(bikeIds[first], bikeIds[first + 1], bikeIds[first + 2]));
    }
    game.Tap("Back");
    game.Tap("GarageButton");
    ChooseCard(game, Starter);
    game.Wait(1);

    const Node& pool = Use<Pools>().Get("BikeCardCameraPool").GetNode();
    // One camera for each of the eight bikes, the idle ones included, even after the garage was
    // left and opened again. Just the three cards in view have a bike model before their camera.
    EXPECT_EQ(pool.GetAllInTree<Camera>(Include::Inactive).size(), bikeIds.size());
    EXPECT_EQ(pool.GetAllInTree<Bike::BikeController>().size(), 3u);
    const auto onTurntable = Shown("GarageScreen").Find("Stage")->GetAllInTree<Bike::BikeController>();
    // Has to be an ASSERT, because the lines below read the first element.
    ASSERT_EQ(onTurntable.size(), 1u);
    EXPECT_EQ(onTurntable[0]->FrontWheel->ChildCount(), 1) << "a plain bike has no wheel effect";

    const float heading = onTurntable[0]->GetNode().LocalEuler().y;
    game.Drag(game.At(0.6f, 0.65f), game.At(0.4f, 0.65f), 0.5);
    // Wrap keeps a turn past 360 degrees comparable: from 300 to 15 is -285, which wraps to 75.
    // The drag covers a fifth of the screen's width.
    EXPECT_NEAR(Wrap(onTurntable[0]->GetNode().LocalEuler().y - heading, 360), 75, 10);
}

TEST_F(Garage, AStaleRidingBikeIsReplacedForTheRaceToo) {
    GiveBike("1001");
    EnterLobby(game);
    // Set after the lobby has loaded, so it is the garage that meets the unknown id. It must log
    // that once and fall back to a bike that the player owns.
    TessaroPref::SetCurrentBikeId("gone");
    game.Tap("GarageButton");
    game.Wait(0.5);
    EXPECT_EQ(errors.Excuse("Cannot find my bike : gone"), 1);
    EXPECT_EQ(Hub().CurrentMyBikeModel.BikeId, Starter);
}

TEST_F(Garage, ABikeThatTheCatalogueLacksGetsNoCardInEitherList) {
    EnterLobby(game);
    const MainModel::MyBike stranger{.myBikeId = "9999-1", .bikeId = "9999"};
    // Puts the bike straight into the game's models, past the server, since the catalogue has no
    // entry for 9999. The next line does the same for the shop's offer.
    Hub().UpdateMyBike(std::make_shared<MyBikeModel>(stranger)).Run();
    Hub().ShopBikeModels.Add(std::make_shared<ShopBikeModel>(99, stranger.bikeId, false));
    const auto listed = [] { return static_cast<int>(Shown("Cards").Require<RecyclingList>().Count()); };

    game.Tap("GarageButton");
    game.UntilVisible("Cards");
    EXPECT_EQ(listed(), 1);
    EXPECT_THAT(Cards(), ElementsAre(Starter));
    EXPECT_EQ(game.TextOf("Slots"), "2 / 5") << "the garage still holds it";
    game.Back();

    game.Tap("ShopButton");
    game.UntilVisible("Cards");
    // Offer reads the model, which still holds the stranger, so the list has to be one shorter.
    EXPECT_EQ(listed(), std::ssize(Offer()) - 1);
    EXPECT_THAT(Cards(), testing::Not(testing::Contains(stranger.bikeId)));
    EXPECT_EQ(errors.Excuse("Cannot find Bike Model"), 2) << "once for each list";
}

TEST_F(Garage, CranksSetAsideInTheChancePopUpComeBack) {
    Open("GarageButton");
    const int cranks = ServerAccount().crank;
    const auto card = std::make_shared<BikeCardModel>(Hub().MyBikesModel->MyBikeModels[0], Hub().GetBikeModel(Starter));
    GameEventManager::TriggerEvent(GameEvent::UIShowPopUp, PopUpParam{PopUpType::Enhance, card});
    // Taps once more than there are cranks, so the last tap must not take the count below zero.
    for (int tap = 0; tap <= cranks; ++tap)
        game.Tap("AddCrank");
    EXPECT_EQ(Hub().GoodsModel.Crank.Value(), 0);
    EXPECT_THAT(game.Overflows(), testing::IsEmpty());
    game.Tap("Cancel");
    // Setting cranks aside changes the game's count and not the server's, so after Cancel the two
    // must agree again.
    ExpectGoodsAsOnServer();
}

// Offline cuts the connection. Refused lets the requests through to a server that turns them down.
enum class Trouble { Offline, Refused };

class BikeTrouble : public BikeTest, public testing::WithParamInterface<Trouble> {};

TEST_P(BikeTrouble, EveryRequestSaysSoCostsNothingAndLeavesTheScreenUsable) {
    Give(Riches, 900);
    GiveBike("1001");
    Open("GarageButton");
    const Holdings before = InGame();
    const auto offer = Offer();
    if (GetParam() == Trouble::Offline) {
        game.SetOnline(false);
    } else {
        // Takes the gold and the first bike away on the server alone. The game still believes that
        // it has both, so its buttons stay on and the requests are really sent.
        game.Server().Edit(Session::Nickname, [](LocalServer::Account& account) {
            account.gold = 0;
            account.bikes.erase(account.bikes.begin());
        });
    }
    // Read after the trouble is set up, since Refused has changed the account by then. The game's
    // side was read before it and must stay as it was.
    const Holdings onServer = OnServer();

    const auto expectRefusal = [&](const std::string& action, const std::string& confirm) {
        SCOPED_TRACE(action);
        game.Tap(action);
        // The upgrade scene takes no press before its bike has arrived; the other actions merely
        // wait a little longer.
        game.Wait(BikeUpgradeEffectController::ArrivalSeconds);
        game.Tap(confirm);
        game.Until("the error", [&] { return game.Shows(TextOf("networkError")); });
        game.Tap("Confirm");
        // Gives a late reply time to do harm before both sides are compared.
        game.Wait(5);
        EXPECT_EQ(InGame(), before);
        EXPECT_EQ(OnServer(), onServer);
    };
    expectRefusal("Enhance", "StartEnhance");
    expectRefusal("AddSlot", "Confirm");
    // BreakUp is off for the bike being ridden, so another card is chosen first.
    ChooseCard(game, Starter);
    expectRefusal("BreakUp", "Confirm");
    EXPECT_THAT(Cards(), ElementsAre(Starter, "1001"));

    game.Back();
    game.Tap("ShopButton");
    game.UntilVisible("Cards");
    expectRefusal("Renew", "Confirm");
    EXPECT_EQ(Offer(), offer);
    expectRefusal("Buy", "Confirm");
    EXPECT_TRUE(IsOn("Buy"));
}

INSTANTIATE_TEST_SUITE_P(, BikeTrouble, testing::Values(Trouble::Offline, Trouble::Refused));

using BikeCard = BikeTest;

TEST_F(BikeCard, ABikeFromABoxIsShownOnItsCardWhoseCameraGoesBack) {
    EnterLobby(game);
    GameEventManager::TriggerEvent(GameEvent::OpenPlayBox, std::pair(std::string("I0030"), 3));
    game.UntilVisible("CardView");
    const BikeModel& bike = *Hub().GetBikeModel(ServerAccount().bikes.back().bikeId);
    EXPECT_THAT(game.TextOf("CardView"), HasSubstr(bike.BikeName.Value()));

    const auto& card = Find<Ui::CardComponent>();
    const float plain = card.SpeedBar->GetRect().Width();
    card.SetSpeed({bike.InitialSpeed, bike.InitialSpeed});
    // With both figures equal the marking must stand at twice the width that the bar had before,
    // so it follows the sum of the two.
    EXPECT_FLOAT_EQ(card.SpeedMarking->GetRect().Offset().x, 2 * plain);

    const Node& pool = Use<Pools>().Get("BikeCardCameraPool").GetNode();
    EXPECT_TRUE(pool.GetInTree<Bike::BikeController>());
    CloseBox(game);
    // The camera goes back to the pool switched off and without its bike, so no active camera is
    // found and no bike model, not even an inactive one.
    EXPECT_FALSE(pool.GetInTree<Camera>() || pool.GetInTree<Bike::BikeController>(Include::Inactive));
}

// The minutes are the whole ones plus one: 540 s is 9 and shows 10, while 539 s is 8 and shows 09.
// On an odd second a thin space replaces the colon, which makes it blink.
TEST(BikeShopTimer, RoundsUpToTheMinuteAndBlinks) {
    EXPECT_EQ(NewBikeShopPresenter::FormatTimer(540), "00:10");
    EXPECT_EQ(NewBikeShopPresenter::FormatTimer(539), "00\u200909");
    EXPECT_EQ(NewBikeShopPresenter::FormatTimer(10798), "03:00");
}

// A chance of exactly 20 is still VeryLow and 20.5 is Low; likewise 80 is High and 80.1 VeryHigh.
// Figures above 100 stay in the top band.
TEST(EnhanceChance, EachBandHoldsItsUpperBound) {
    using enum BikeEnhancePresenter::Chance;
    for (const auto& [percent, band] :
         {std::pair(0.0, VeryLow), {20, VeryLow}, {20.5, Low}, {80, High}, {80.1, VeryHigh}, {140, VeryHigh}})
        EXPECT_EQ(BikeEnhancePresenter::BandOf(percent), band) << percent;
}

} // namespace
} // namespace Playtest
