/*
 * Follows rewards from the request that earns them to the purse, garage or mailbox where they
 * arrive. The tests move the fixture's clock by hand to reach the exact moments at which timers
 * run out and mail expires, and they read the results through the same requests that the game
 * sends.
 */
#include "RealmTest.h"

namespace LocalServer {
namespace {

class RewardsTest : public RealmTest {
protected:
    int OpenTimeBox(const char* boxId) { return CodeOf("item/timeBox/open", With("timeBoxId", boxId)); }

    std::string TimeBoxShown() {
        const Document timers = Begin()["timeGoods"];
        return timers["timeBoxId"].get<std::string>() + " " + timers["timeBoxRemainingMinute"].dump();
    }

    // Relies on the list being ordered from newest to oldest.
    Document NewestMail() { return Ask("mailbox/list")["list"][0]; }
};

TEST_F(RewardsTest, TheTimedBoxRunsThroughItsCycle) {
    op.GiveGoods("Ada", 5000, 0);
    EXPECT_EQ(OpenTimeBox("E0011"), 409);
    EXPECT_EQ(OpenTimeBox("E0010"), 0);
    EXPECT_EQ(OpenTimeBox("E0010"), 409);
    EXPECT_EQ(OpenTimeBox("E0012"), 409);
    now += 10 * Minute + 1;
    // The free box starts a countdown of 720 minutes. After 10 minutes and one millisecond
    // slightly less than 710 are left, and the rest is rounded up.
    EXPECT_EQ(TimeBoxShown(), "E0011 710");

    // The priced boxes need no waiting, just the right order. Their 3000 gold is covered by the
    // 6000 that Ada now has.
    for (const auto& [boxId, price] : {std::pair{"E0011", 300}, {"E0012", 700}, {"E0013", 2000}}) {
        const int before = Ada().gold;
        const Document opened = Ask("item/timeBox/open", With("timeBoxId", boxId));
        // A box may itself contain gold, which arrives in the same reply and has to be added back.
        EXPECT_EQ(opened["goods"]["gold"], before - price + opened.value("gold", 0)) << boxId;
    }
    // Buying the boxes has not restarted the countdown, which still runs from the free one.
    EXPECT_EQ(TimeBoxShown(), "E0010 710");
    EXPECT_EQ(OpenTimeBox("E0011"), 409);

    now += 710 * Minute;
    EXPECT_EQ(TimeBoxShown(), "E0010 0");
    EXPECT_EQ(OpenTimeBox("E0010"), 0);
    now += Day;
    EXPECT_EQ(TimeBoxShown(), "E0010 0");
    // The cycle has already returned to E0010, but the box that followed the last free one is
    // still accepted.
    EXPECT_EQ(OpenTimeBox("E0011"), 0) << "the game's countdown may lag";
}

TEST_F(RewardsTest, TheDroneWaitsAgainAndFreeGoldIsGold) {
    const Document opened = Ask("item/freeGold/open");
    EXPECT_EQ(opened["rewardType"], "GOLD");
    EXPECT_EQ(opened["goods"]["gold"], 1000 + opened["gold"].get<int>());
    Ask("item/adDrone/open");
    now += 12 * Minute;
    // 12 minutes after opening, 18 of the 30 are left.
    EXPECT_EQ(Begin()["timeGoods"]["adDroneRemainingMinute"], 18);
}

TEST_F(RewardsTest, ABikeWithoutASlotWaitsInTheMailForGood) {
    const char* bikeBox = R"({"playBoxId":"I0010"})";
    // Counts from 1 because the bike of a new account already takes one of the five slots; four
    // more fill them.
    for (int slot = 1; slot < 5; ++slot)
        EXPECT_EQ(Ask("item/playBox/open", bikeBox)["rewardType"], "MY_BIKE");
    const Document mailed = Ask("item/playBox/open", bikeBox);
    EXPECT_EQ(mailed["rewardType"], "MAIL_BIKE");

    // Far beyond the 90 days after which other mail expires.
    now += 200 * Day;
    const std::string mail = With("mailId", NewestMail()["mailId"]);
    // The refusal leaves the mail in place, so it can be opened once there is a slot, and then
    // only once.
    EXPECT_EQ(CodeOf("item/mailbox/open", mail), 409);
    Ask("bike/slot/add");
    EXPECT_EQ(Ask("item/mailbox/open", mail)["myBike"]["bikeId"], mailed["bikeId"]);
    EXPECT_EQ(CodeOf("item/mailbox/open", mail), 404);
}

TEST_F(RewardsTest, MissionsAndTutorialsPayOnceAndASkipDoesNot) {
    EXPECT_EQ(Ask("play/complete/tutorial", R"({"tutorialId":"T01","skip":false})"), Parse(R"({"reward":true})"));
    EXPECT_EQ(Ask("play/complete/tutorial", R"({"tutorialId":"T01","skip":false})"), Parse(R"({"reward":false})"));
    EXPECT_EQ(Ask("play/complete/tutorial", R"({"tutorialId":"T02","skip":true})"), Parse(R"({"reward":false})"));
    for (int repeat = 0; repeat < 2; ++repeat)
        Ask("play/complete/mission", R"({"missionId":"CHAL10","message":"Ride a C bike"})");

    // The welcome mail, one for the first tutorial and one for the mission, although the mission
    // was reported twice.
    EXPECT_EQ(Ada().mail.size(), 3u);
    // createTime is the fixture's Noon: 20,000 days of 86,400,000 ms plus 43,200,000 ms. The
    // message in the request does not find its way into the mail.
    EXPECT_EQ(NewestMail(), Parse(R"({"createTime":1728043200000,"mailId":"1-4","sender":"Skarvel Cycle Club",
        "title":"Challenge mission cleared","message":"Well ridden! This box is yours.","mailType":"REWARD","read":false,
        "infinity":false,"contents":{"rewardForm":"GOLD_BOX","crank":0,"gold":0,"characterId":"","boxType":"MISSION",
        "boxId":"M0005","bikeId":""}})"));
    EXPECT_EQ(Begin()["mission"], Parse(R"(["CHAL10"])"));
}

TEST_F(RewardsTest, MailIsPagedPastACollectedOneAndExpires) {
    // Twelve rewards and the welcome mail make 13, so the pages hold 10 and 3.
    Ask("play/end/challenge", R"({"roadId":"CROAD02","rainbow":12})");
    const Document first = Ask("mailbox/list");
    ASSERT_EQ(first["list"].size(), 10u);
    EXPECT_EQ(first["hasMore"], true);
    const Document lastId = first["list"].back()["mailId"];
    // Collecting this mail removes the very one that the next request names as its starting point;
    // paging has to continue from there regardless.
    Ask("item/mailbox/open", With("mailId", lastId));
    const Document second = Ask("mailbox/list", With("lastMailId", lastId));
    EXPECT_EQ(second["list"].size(), 3u);
    EXPECT_EQ(second["hasMore"], false);

    Ask("mailbox/delete", With("mailId", first["list"][0]["mailId"]));
    Ask("mailbox/read", With("mailId", first["list"][1]["mailId"]));
    now += 90 * Day - 1;
    // The first mail was deleted, so the newest is now the one marked as read. It lives until one
    // millisecond before the full 90 days, while the welcome mail outlasts them.
    EXPECT_EQ(NewestMail()["read"], true);
    now += 1;
    EXPECT_EQ(CodeOf("item/mailbox/open", With("mailId", first["list"][1]["mailId"])), 404);
    EXPECT_EQ(NewestMail()["title"], "Welcome to the club!");
}

TEST_F(RewardsTest, AMailedRiderIsOwnedAtOnceAndTheMailShowsOnce) {
    op.SendMail("Ada", Reward{.rewardForm = "CHARACTER", .characterId = "JH"});
    EXPECT_EQ(Begin()["character"], Parse(R"(["MW","SL","JH"])"));
    // Listing the mail is enough to use it up: the next call finds the welcome mail in first
    // place. The rider was already owned before the mail was looked at.
    EXPECT_EQ(NewestMail()["contents"]["characterId"], "JH");
    EXPECT_EQ(NewestMail()["title"], "Welcome to the club!");
}

} // namespace
} // namespace LocalServer
