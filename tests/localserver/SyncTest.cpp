/*
 * Checks what a begin or a sync sends to the game: which named sets of data come, when they are
 * left out and what they hold. Begin() hands back the sets of one begin, while Ask() sends a
 * single request to a route and returns its whole reply. Requests within a test build on each
 * other, because the account, the clock and the checksums already held carry over from one to the
 * next. The tests move time by assigning `now` and set notices through `op`.
 */
#include "RealmTest.h"

namespace LocalServer {
namespace {

using SyncTest = RealmTest;
using testing::ElementsAre;

std::vector<std::string> NamesOf(const Document& sets) {
    std::vector<std::string> names;
    // The expected lists in these tests are in alphabetical order, because that is how the keys
    // come out here.
    for (const auto& [name, set] : sets.items())
        names.push_back(name);
    return names;
}

TEST_F(SyncTest, TheFirstBeginBringsAllThirteenSets) {
    Document sets = Begin();
    EXPECT_EQ(sets["allBike"][0],
              Parse(R"({"bikeId":"2002","name":"Morning Run","speed":20,"durability":22,"booster":20,
        "grade":"C","price":1000,"message":"A first road bike: honest, light and eager.","isShop":false})"));
    EXPECT_THAT(NamesOf(sets["events"][0]), ElementsAre("endTime", "landing", "link", "text", "url"));
    EXPECT_THAT(NamesOf(sets["rule"]["reinforce"]), ElementsAre("A", "B", "C", "S", "SS"));
    EXPECT_EQ(sets["attend"]["rewards"].size(), 14u);
    EXPECT_EQ(sets["attend"]["rewards"][0]["contents"]["gold"], 300);
    // With these four gone, the comparison below covers exactly the other nine, so a set too many
    // or too few fails it: 4 + 9 = 13.
    for (const char* checked : {"allBike", "events", "rule", "attend"})
        sets.erase(checked);
    EXPECT_EQ(sets, Parse(R"({
        "timeGoods": {"adDroneRemainingMinute":0, "timeBoxRemainingMinute":0, "timeBoxId":"E0010"},
        "mailBox": {"newMail":true},
        "goods": {"gold":1300, "crank":10},
        "myBike": {"slotCount":5, "mybikes":[{"myBikeId":"2002-1-1", "bikeId":"2002", "speedPlus":0, "durabilityPlus":0,
            "boosterPlus":0, "reinforceGrade":0, "reinforceCrank":2, "reinforceGold":100, "breakUpCrank":10}]},
        "record": {"stage":[]}, "mission":[], "helmet":["H01"], "character":["MW","SL"], "achievement":[]})"));
    // The time is not one of the sets, so it has to be read from the whole reply.
    EXPECT_EQ(Ask("main/begin")["currentTime"], Noon);
}

TEST_F(SyncTest, LaterBeginsBringOnlyWhatChangedOrWhatTheGameForgets) {
    Begin();
    // timeGoods comes with each of these begins. mailBox is repeated while newMail is true, comes
    // once more after the list has been read and newMail has turned false, and then stays away.
    EXPECT_THAT(NamesOf(Begin()), ElementsAre("mailBox", "timeGoods"));
    Ask("mailbox/list");
    EXPECT_EQ(Begin()["mailBox"]["newMail"], false);
    EXPECT_THAT(NamesOf(Begin()), ElementsAre("timeGoods"));

    // Another language brings back sets that hold text, although nothing in the account has
    // changed.
    const Document korean = Begin("Korean");
    EXPECT_THAT(NamesOf(korean), ElementsAre("allBike", "events", "myBike", "timeGoods"));
    EXPECT_EQ(korean["allBike"][0]["name"], "모닝 런");
}

TEST_F(SyncTest, GoodsAreSentAgainEvenWhenTheyHaveComeBackToTheSameFigures) {
    Begin();
    // The gold goes 1300 - 200 + 200 = 1300. If goods were left out because the figures equal
    // those of the last begin, a game that saw the 1100 in between would go on showing it.
    Ask("shop/list", R"({"gold":200})");
    Ask("play/end/stage", R"({"roadId":"ROAD0101","gold":200})"); // Suppose that this reply is lost.
    EXPECT_EQ(Begin()["goods"], Parse(R"({"gold":1300,"crank":10})"));
}

TEST_F(SyncTest, SyncSendsTheOneSetThatWasAskedForIfItChanged) {
    const Document first = Ask("main/sync", R"({"helmetChecksum":""})");
    EXPECT_THAT(NamesOf(first), ElementsAre("helmet"));
    // Sending the checksum back tells the server which version is held. As long as it matches, the
    // reply is an empty object.
    const std::string held = With("helmetChecksum", first["helmet"]["checksum"]);
    EXPECT_EQ(Ask("main/sync", held), Document::object());

    Ask("play/complete/achievement", R"({"achievementId":"A10001"})");
    // Completing the same achievement twice must not grant its helmet twice, so H03 is listed once
    // below.
    Ask("play/complete/achievement", R"({"achievementId":"A10001"})");
    EXPECT_EQ(Ask("main/sync", held)["helmet"]["data"], Parse(R"(["H01","H03"])"));
}

TEST_F(SyncTest, KeepsTheBestOfEachMapAndNoRoadWithoutAStar) {
    // Stars and time are kept apart: the 3 stars come from the first run and 65000 from the
    // second, where less is better. The 9000 of the third run does not count, as it earned no
    // star, and for the same reason ROAD0102 is not listed.
    Ask("play/end/stage", R"({"roadId":"ROAD0101","star":3,"gold":5,"distance":900,"record":70000})");
    Ask("play/end/stage", R"({"roadId":"ROAD0101","star":1,"gold":5,"distance":900,"record":65000})");
    Ask("play/end/stage", R"({"roadId":"ROAD0101","star":0,"gold":5,"distance":100,"record":9000})");
    Ask("play/end/stage", R"({"roadId":"ROAD0102","star":0,"gold":5,"distance":100,"record":9000})");
    Ask("play/end/challenge", R"({"roadId":"CROAD01","gold":1,"distance":9,"record":9,"score":2500,"rainbow":0})");
    // This request leaves out several fields and is still accepted. Runs without a star pay gold
    // too: 1000 + 4 * 5 + 1 + 1 = 1022. For a challenge, `best` is the highest score, so 40 does
    // not replace 2500.
    EXPECT_EQ(Ask("play/end/challenge", R"({"roadId":"CROAD01","gold":1,"score":40})"),
              Parse(R"({"goods":{"gold":1022,"crank":10}})"));
    EXPECT_EQ(Begin()["record"], Parse(R"({"stage":[{"roadId":"CROAD01","star":0,"best":2500},
                                                    {"roadId":"ROAD0101","star":3,"best":65000}]})"));
}

TEST_F(SyncTest, AttendanceIsGrantedOnceADayAndWinsTheThirdRider) {
    Begin();
    // Eleven hours after noon is still the same day, and a clock that goes back a day must not
    // open a new one. The gold below shows that only the first begin paid out.
    for (const Millis sameOrEarlierDay : {Noon + 11 * 60 * Minute, Noon - Day}) {
        now = sameOrEarlierDay;
        EXPECT_FALSE(Begin().contains("attend"));
    }
    EXPECT_EQ(Ada().gold, 1300);

    Document sets;
    for (int day = 2; day <= 14; ++day) {
        // The begins in this loop lie two days apart, so a day is missed each time, yet the count
        // rises by one. A gap does not start the calendar over.
        now = Noon + day * 2 * Day;
        sets = Begin();
        EXPECT_EQ(sets["attend"]["days"], day);
    }
    EXPECT_EQ(sets["character"], Parse(R"(["MW","SL","JH"])"));
    EXPECT_EQ(Ada().mail.size(), 4u) << "the welcome, two boxes and a bike";

    // The begin after day 14 starts a new calendar at 1. The rider is owned by now, and the
    // fourteenth place holds a gold box.
    now += Day;
    const Document calendar = Begin()["attend"];
    EXPECT_EQ(calendar["days"], 1);
    EXPECT_EQ(calendar["rewards"][13]["contents"]["rewardForm"], "GOLD_BOX");
}

TEST_F(SyncTest, MaintenanceWinsOverAForcedUpdateAndNeitherUsesUpTheDay) {
    const UpdateNotice update{"Please update.", "https://example.org/get"};
    op.SetNotices({"Back soon.", update});
    EXPECT_EQ(Ask("main/begin"), Parse(R"({"serverCheck":{"message":"Back soon."}})"));
    op.SetNotices({.update = update});
    EXPECT_EQ(Ask("main/begin"), Parse(R"({"update":{"message":"Please update.","link":"https://example.org/get"}})"));
    EXPECT_EQ(Ada().daysAttended, 0);
    op.SetNotices({});
    // The thirteen include attend, so the begins that were answered with a notice have left the
    // day's reward to be claimed.
    EXPECT_EQ(Begin().size(), 13u);
}

} // namespace
} // namespace LocalServer
