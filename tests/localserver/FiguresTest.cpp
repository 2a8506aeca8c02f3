/*
 * Checks the balance of the shipped figures by playing the rules directly on an account in memory,
 * and checks that loading rejects damaged figures. Tests act through a Player and read the outcome
 * from the fixture's account. The dice have a fixed seed, so the simulated results repeat from run
 * to run.
 */
#include "RealmTest.h"

#include "localserver/rules/Workshop.h"
#include "localserver/storage/Files.h"

#include <fmt/core.h>

namespace LocalServer {
namespace {

/// The shipped figures, played through the rules without a database.
class FiguresTest : public testing::Test {
protected:
    // Resets the one shared account, so a Player from an earlier call must not be used afterwards.
    // The dice are not reset, which is why successive players in a simulation have different luck.
    Player NewPlayer() {
        account = {};
        Player player(account, figures, dice, 0);
        player.Equip();
        return player;
    }

    // Has to stay above `figures`, since members are initialized in the order of their
    // declaration.
    const std::filesystem::path content = Platform::ContentFolder() / "server";
    const Figures figures = Figures::Load(content);
    Dice dice{1};
    Account account;
};

TEST_F(FiguresTest, RainbowBoxesAloneCanWinEveryBikeAndTheThirdRider) {
    Player player = NewPlayer();
    // Leaves room in the garage, because a bike without a free slot would go to the mail.
    account.slots = 1000;
    for (int box = 0; box < 2000; ++box)
        player.Grant(figures.progress.rainbowBox);
    EXPECT_EQ(account.collectedBikes.size(), 36u);
    EXPECT_THAT(account.collectedBikes, testing::IsSupersetOf({"1003", "1005", "2001", "2002", "3001", "3003", "3004",
                                                               "3005", "3006", "4004"}));
    EXPECT_THAT(account.riders, testing::ElementsAre("MW", "SL", "JH"));
}

TEST_F(FiguresTest, NoStatOutgrowsItsBarAndNoBikeIsWorthBuyingToBreakUp) {
    const EnhanceLevel& top = figures.garage.levels.at(15);
    // Taken by position, so a new order of the store list changes the rate used below.
    const StoreOffer& dearest = figures.shop.store.front();
    for (const CatalogueBike& bike : figures.bikes) {
        EXPECT_LE(std::max({bike.speed + top.speedPlus, bike.durability + top.durabilityPlus,
                            bike.booster + top.boosterPlus}),
                  110)
            << bike.bikeId;
        // Converts the cranks from breaking up a bike into gold. At 1000 gold for 20 cranks, 30
        // cranks would be worth 30 * 1000 / 20 = 1500. Multiplying first leaves any rounding to
        // the last step.
        EXPECT_LT(Workshop::BreakUpCrank(figures, {.bikeId = bike.bikeId}) * dearest.gold / dearest.crank, bike.price)
            << bike.bikeId;
    }
}

TEST_F(FiguresTest, PaidBoxesGiveOnlyWhatCarriesTheNewBalances) {
    for (const TimeBoxStep& step : figures.boxes.timeBoxes)
        for (const Prize& prize : figures.boxes.tables.at(step.boxId))
            EXPECT_TRUE(step.price == 0 || !prize.gold.empty() || !prize.crank.empty()) << step.boxId;
}

TEST_F(FiguresTest, TwoStarsOnEveryRoadOfAThemeUsuallyPayForABikeOfTheNextGrade) {
    constexpr int Players = 200;
    constexpr int CoinsPerRoad = 40;
    const char* goals[] = {"2003", "2005", "2007"}; // Shop bikes of the grades B, A and S.
    int onTime = 0;
    for (int run = 0; run < Players; ++run) {
        Player player = NewPlayer();
        bool afforded = true;
        for (int theme = 1; theme <= 3; ++theme) {
            for (int road = 0; road < 15; ++road) {
                // Over 15 roads the coins alone come to 600, 1200 and 1800 gold for the three
                // themes; the boxes have to bring the rest.
                player.Credit(CoinsPerRoad * theme);
                player.OpenBox(fmt::format("S00{}2", theme));
            }
            const int price = figures.Bike(goals[theme - 1]).price;
            // One missed purchase marks the whole run as failed. The price is charged all the
            // same, but `afforded` cannot become true again.
            afforded = afforded && account.gold >= price;
            player.Credit(-price);
        }
        onTime += afforded;
    }
    EXPECT_GE(onTime, Players * 8 / 10);
}

TEST_F(FiguresTest, ASlipInTheContentIsNamedAtTheStart) {
    const std::tuple<const char*, const char*, const char*, const char*> slips[] = {
        {"new-account.json", R"("2002")", R"("9999")", "bike 9999"},
        {"attendance.json", R"("silver")", R"("sliver")", "box sliver"},
        {"boxes.json", R"("bikeGrade": "SS")", R"("bikeGrade": "X")", "malformed prize"},
        {"shop.json", "200", R"("200")", "renewalPrice"}};
    for (const auto& [file, right, wrong, complaint] : slips) {
        const Testing::TemporaryFolder copy;
        std::filesystem::copy(content, copy.Path());
        std::string text = ReadWholeFile(content / file).value();
        // Changes the first match alone, so each searched text has to occur first at the intended
        // spot; if it were absent, replace would throw. Every slip gets a fresh copy of the
        // content, so the complaint belongs to that slip.
        WritePrivateFile(copy.Path() / file, text.replace(text.find(right), std::strlen(right), wrong));
        EXPECT_THAT([&] { Figures::Load(copy.Path()); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(complaint)));
    }
}

} // namespace
} // namespace LocalServer
