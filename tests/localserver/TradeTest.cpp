/*
 * Checks what buying, breaking up, exchanging and reinforcing do to an account's gold, cranks and
 * bikes, and which requests are refused. Each test first sets up the account through `op`, then
 * sends requests with Ask() and compares the goods in the reply, or reads the refusal with
 * CodeOf(). An account starts with 1000 gold and 10 cranks, and GiveGoods() adds to that, so the
 * expected totals include them. The figures run on from one request to the next, which makes the
 * order of the requests matter.
 */
#include "RealmTest.h"

namespace LocalServer {
namespace {

using TradeTest = RealmTest;

TEST_F(TradeTest, BuysBreaksUpAndExchanges) {
    op.GiveGoods("Ada", 2000, 0);
    const Document bought = Ask("bike/purchase", R"({"bikeId":"1001"})");
    // 1000 + 2000 gold less a price of 1200 leaves 1800. The cranks are untouched.
    EXPECT_EQ(bought["goods"], Parse(R"({"gold":1800,"crank":10})"));
    EXPECT_THAT(bought["myBike"]["myBikeId"].get<std::string>(), testing::StartsWith("1001-"));

    EXPECT_EQ(Ask("bike/breakUp", With("myBikeId", bought["myBike"]["myBikeId"])),
              Parse(R"({"goods":{"gold":1800,"crank":20}})"));

    const Document item = Ask("store/list")["storeItems"][0];
    EXPECT_EQ(item, Parse(R"({"itemId":"crankWithGold1","itemType":"CRANK_WITH_GOLD","price":"1000","title":"20 Cranks",
        "message":"A pocketful of parts.","startTime":0,"endTime":0,"bikeId":"","deltaCrank":20,"deltaGold":1000})"));
    // The item takes its 1000 gold and adds its 20 cranks to the 20 held after the break-up: 1800
    // - 1000 = 800 and 20 + 20 = 40.
    EXPECT_EQ(Ask("store/exchange", With("itemId", item["itemId"]))["goods"], Parse(R"({"gold":800,"crank":40})"));
}

TEST_F(TradeTest, AFullGarageCostsNothingAndSlotsCostWhatTheGameShows) {
    op.GiveGoods("Ada", 200'000, 0);
    // The account already owns one bike, so four more fill its five slots.
    for (int bike = 1; bike < 5; ++bike)
        op.GiveBike("Ada", "1001");
    // Read before the refused purchase, so that the first slot's expected total would be wrong if
    // the refusal had cost something.
    int gold = Ada().gold;
    EXPECT_EQ(CodeOf("bike/purchase", R"({"bikeId":"1001"})"), 409);

    int slots = 5;
    // Both running totals change inside the checks, which evaluate their arguments once. `slots`
    // and `gold` must therefore match the account before each call, which is why the edit further
    // down sets the local count together with the account's.
    const auto buy = [&](int price) {
        const Document added = Ask("bike/slot/add");
        EXPECT_EQ(added["slot"], ++slots);
        EXPECT_EQ(added["goods"]["gold"], gold -= price);
    };
    // These seven slots cost 95000 and the three later ones 90000, which the 201000 gold of the
    // account covers.
    for (const int price : {1000, 3000, 6000, 10000, 15000, 30000, 30000})
        buy(price);

    // The full garage's pop-up offers one more at any count.
    op.Edit("Ada", [&](Account& account) { account.slots = slots = 50; });
    for (int more = 0; more < 3; ++more)
        buy(30000);
}

TEST_F(TradeTest, EveryAttemptCostsWhatTheBikeSaidAndSuccessAddsOneLevel) {
    op.GiveGoods("Ada", 1'000'000, 10'000);
    const std::string request = With("myBikeId", op.GiveBike("Ada", "5005"));
    // The starting goods are read from this begin, because it also pays the first attendance
    // reward. The bike just given is the last in the list.
    Document sets = Begin();
    Document bike = sets["myBike"]["mybikes"].back();
    Document goods = sets["goods"];
    int failures = 0;
    int failuresInARow = 0;
    // Chance decides how many attempts are needed. HasFailure() ends the loop when a check fails,
    // which could otherwise go on forever if the grade stopped rising.
    while (bike["reinforceGrade"] < 15 && !HasFailure()) {
        const Document attempt = Ask("bike/reinforce", request);
        EXPECT_EQ(attempt["goods"]["gold"], goods["gold"].get<int>() - bike["reinforceGold"].get<int>());
        EXPECT_EQ(attempt["goods"]["crank"], goods["crank"].get<int>() - bike["reinforceCrank"].get<int>());
        goods = attempt["goods"];
        // A failed attempt keeps the old `bike`, so the next one must cost the same again. The
        // added chance grows by 5 with each failure in a row, giving 15 after three, and a success
        // starts the count over.
        if (attempt["success"]) {
            EXPECT_EQ(attempt["myBike"]["reinforceGrade"], bike["reinforceGrade"].get<int>() + 1);
            EXPECT_GT(attempt["myBike"]["speedPlus"], bike["speedPlus"]);
            bike = attempt["myBike"];
            failuresInARow = 0;
        } else {
            ++failures;
            EXPECT_EQ(attempt["addChance"], 5 * ++failuresInARow);
        }
    }
    // Without a single failure on the way, the branch above would have gone unchecked.
    EXPECT_GT(failures, 0);
    EXPECT_EQ(CodeOf("bike/reinforce", request), 409);
}

TEST_F(TradeTest, TheLessonGivesOneFreeLevelAndEndsWithTheGarageTutorial) {
    // Takes away all gold and cranks, so that a reinforcement that is not free cannot be paid for.
    op.GiveGoods("Ada", -1000, -10);
    const char* lesson = R"({"myBikeId":"2002-1-1","tutorial":true})";
    // The same request succeeds twice but leaves the bike at grade 1, so repeating it yields no
    // second level.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Document reply = Ask("bike/reinforce", lesson);
        EXPECT_EQ(reply["success"], true);
        EXPECT_EQ(reply["myBike"]["reinforceGrade"], 1);
    }
    Ask("play/complete/tutorial", R"({"tutorialId":"T03","skip":false})");
    // After the tutorial the same flag no longer makes it free, and the empty account gets 402.
    EXPECT_EQ(CodeOf("bike/reinforce", lesson), 402);
}

TEST_F(TradeTest, OffersHoldDifferentShopBikesAndInTimeAllSixteen) {
    std::set<std::string> seen;
    for (int renewal = 0; renewal < 40; ++renewal) {
        const Document offer = Ask("shop/list", R"({"gold":0})");
        std::set<std::string> ids;
        for (const Document& bike : offer["bikes"]) {
            EXPECT_TRUE(realm.figures.Bike(bike["bikeId"].get<std::string>()).isShop);
            // The insertion fails if the same bike appears twice in one offer.
            EXPECT_TRUE(ids.insert(bike["bikeId"]).second);
        }
        seen.merge(ids);
    }
    EXPECT_EQ(seen.size(), 16u);
    // The forty renewals at 0 gold have cost nothing, so paying 200 leaves 1000 - 200 = 800.
    EXPECT_EQ(Ask("shop/list", R"({"gold":200})")["goods"]["gold"], 800);
}

} // namespace
} // namespace LocalServer
