/*
 * Checks how the begin and sync replies reach the hub, the preferences and the stored checksums.
 * Begin and SyncWith send one request against a canned reply and run frames until it has been
 * handled; the tests then read the models. A checksum is kept with its data set and sent in the
 * next begin request, so it must never claim data that was not stored. The last test runs the same
 * path against a real local server.
 */
#include "server/api/MainApi.h"

#include "NetworkTest.h"
#include "foundation/prefs/ChecksumPref.h"
#include "localserver/Server.h"
#include "platform/storage/ContentFolder.h"
#include "server/api/CommonApi.h"
#include "server/api/DataSets.h"
#include "server/api/Wire.h"
#include "server/startup/SplashModelManager.h"

namespace Tessaro {
namespace {

using Network::DataSets::StoredChecksums;
using testing::ElementsAre;
using testing::HasSubstr;
using BoxStep = FreeBoxModel::BoxType;

constexpr const char* EverySet = R"({"currentTime":1700000000000,"syncData":{
    "timeGoods":{"checksum":"t","data":{"adDroneRemainingMinute":30,"timeBoxRemainingMinute":12,"timeBoxId":"E0012"}},
    "mailBox":{"checksum":"mb","data":{"newMail":true}},
    "goods":{"checksum":"g","data":{"gold":-5,"crank":8}},
    "allBike":{"checksum":"ab","data":[{"bikeId":"2002","name":"Starter","speed":30,"durability":20,"booster":10,
                                        "grade":"B","price":900,"message":"m","isShop":true}]},
    "myBike":{"checksum":"my","data":{"slotCount":7,"mybikes":[{"myBikeId":"2002-1","bikeId":"2002","speedPlus":4}]}},
    "rule":{"checksum":"ru","data":{"reinforce":{"A":1,"B":2,"C":3,"SS":4.5,"S":5}}},
    "record":{"checksum":"re","data":{"stage":[{"roadId":"ROAD0101","star":2,"best":61000}]}},
    "mission":{"checksum":"mi","data":["CHAL01"]},
    "helmet":{"checksum":"h","data":["H01","H03"]},
    "events":{"checksum":"e","data":[{"landing":"LINK","url":"u","text":"x","endTime":1800000000000,"link":"l"}]},
    "attend":{"checksum":"at","data":{"days":1,"rewards":[{"contents":{"rewardForm":"GOLD","gold":5},"message":"m"}]}},
    "character":{"checksum":"c","data":["MW","JH"]},
    "achievement":{"checksum":"ac","data":["A99999","A10001"]}}})";

class MainApiTest : public NetworkTest {
protected:
    // The outcome stays empty when the callback is not called, which the tests can tell from a
    // reported failure.
    std::optional<bool> Begin() {
        std::optional<bool> outcome;
        Net().MainApi().Begin(owner, StoredChecksums(), [&](bool success) { outcome = success; });
        RunFrames();
        return outcome;
    }

    // The request names only the helmet set; the sections found in the reply decide what is
    // applied, whatever was asked for.
    void SyncWith(const std::string& result) {
        AnswerWithResult(result);
        Net().MainApi().Sync(owner, {.helmetChecksum = ""}, {});
        RunFrames();
    }

    /// The checksums as the next begin request would carry them.
    static std::string Checksums() { return Network::Wire::Write(MainModel::BeginReq{.checksum = StoredChecksums()}); }
};

TEST_F(MainApiTest, BeginAppliesEverySetAndEchoesItsChecksum) {
    AnswerWithResult(EverySet);
    ASSERT_EQ(Begin(), true);
    ModelManager& hub = Hub();
    hub.InitAfterServerSync();

    EXPECT_EQ(CTime::Instance().CurrentTime(), 1'700'000'000'000);
    EXPECT_EQ(hub.FreeBoxModel.RemainTime.Value(), 12);
    // The drone time arrives in minutes and is held in seconds: 30 becomes 1800. The box time
    // above stays in minutes.
    EXPECT_EQ(hub.DroneRemainTimes->Value(), 1800);
    EXPECT_TRUE(hub.NewMailBox.Value() && TessaroPref::GetNewMailBox());
    // The server sent -5 gold, and the stored amount is unsigned, so a negative balance is kept as
    // zero instead of wrapping round to a huge number.
    EXPECT_EQ(TessaroPref::GetCurrentGold(), 0u);
    EXPECT_EQ(hub.GoodsModel.Crank.Value(), 8);
    // The base speed of bike 2002 is 30, and the owned one adds a speedPlus of 4.
    EXPECT_EQ(hub.CurrentMyBikeModel.Speed, 34);
    EXPECT_EQ(TessaroPref::GetBikeLimit(), 7);
    EXPECT_EQ(TessaroPref::GetReinforceRule("SS"), 4.5);
    EXPECT_TRUE(hub.ShowAttendance);
    EXPECT_THAT(TessaroPref::GetCharacters(), ElementsAre("MW", "JH"));
    EXPECT_THAT(Checksums(),
                HasSubstr(R"({"achievementChecksum":"ac","allBikeChecksum":"ab","characterChecksum":"c",)"
                          R"("goodsChecksum":"g","helmetChecksum":"h","mailBoxChecksum":"mb","missionChecksum":"mi",)"
                          R"("myBikeChecksum":"my","recordChecksum":"re","ruleChecksum":"ru","timeGoodsChecksum":"t",)"
                          R"("eventChecksum":"e","attendChecksum":"at"})"));
}

TEST_F(MainApiTest, ASetThatCouldNotBeStoredKeepsItsOldChecksum) {
    AnswerWithResult(EverySet);
    {
        // Writes fail only while this object lives; the inner block ends it before the checks.
        const Testing::FullDisk fullDisk;
        Begin();
    }
    EXPECT_THAT(errors.Take(), testing::Not(testing::IsEmpty()));
    const Network::Checksum held = StoredChecksums();
    // Each of these is still present and empty. Had the new checksum been kept, the next begin
    // would claim a set that was never written.
    EXPECT_THAT((std::array{held.allBikeChecksum, held.myBikeChecksum, held.recordChecksum, held.missionChecksum,
                            held.helmetChecksum, held.eventChecksum, held.achievementChecksum}),
                testing::Each(testing::Optional(std::string())));
}

TEST_F(MainApiTest, ANoticeStopsEverythingElseAndMaintenanceWins) {
    const SplashModelManager& splash = AddManager<SplashModelManager>();
    // One text with an update notice, a time and a goods set serves both replies. The first puts a
    // maintenance notice in front of it and the second only opens the object.
    const std::string rest = R"("update":{"message":"Update","link":"https://x.org"},"currentTime":5,
                                "syncData":{"goods":{"checksum":"g","data":{"gold":5}}}})";
    AnswerWithResult(R"({"serverCheck":{"message":"Soon"},)" + rest);
    EXPECT_EQ(Begin(), true);
    // The reply holds both notices, but only the maintenance is taken over, and forceUpdate stays
    // false.
    EXPECT_EQ(std::tie(splash.serverBlock, splash.serverMessage, splash.forceUpdate), std::tuple(true, "Soon", false));

    AnswerWithResult("{" + rest);
    EXPECT_EQ(Begin(), true);
    EXPECT_EQ(std::tie(splash.forceUpdate, splash.updateMessage, splash.updateLink),
              std::tuple(true, "Update", "https://x.org"));
    // Begin reported success, yet neither the goods nor the time of the reply was applied, since a
    // notice ends the handling before them.
    EXPECT_EQ(ChecksumPref::GetGoodsChecksum(), "");
    EXPECT_EQ(CTime::Instance().CurrentTime(), 0);
}

TEST_F(MainApiTest, TheBoxIdAndItsMinutesGiveTheStep) {
    // The minutes matter for E0010 only: 12 left gives Timer and 0 gives Free, while E0013 is Gold
    // even at 0. Extra characters after a known id do no harm, and the unknown E0014 falls back to
    // Free.
    const std::tuple<const char*, int, BoxStep> cases[] = {
        {"E0010", 12, BoxStep::Timer}, {"E0010", 0, BoxStep::Free}, {"E0011x", 5, BoxStep::Bronze},
        {"E0012", 5, BoxStep::Silver}, {"E0013", 0, BoxStep::Gold}, {"E0014", 5, BoxStep::Free}};
    for (const auto& [id, minutes, step] : cases) {
        // Doubled braces are how fmt writes a single one; the two plain pairs take the id and the
        // minutes.
        SyncWith(
            fmt::format(R"({{"timeGoods":{{"data":{{"timeBoxId":"{}","timeBoxRemainingMinute":{}}}}}}})", id, minutes));
        EXPECT_EQ(Hub().FreeBoxModel.FreeBoxType.Value(), step) << id;
    }
}

TEST_F(MainApiTest, SyncKeepsTheFirstRidersAndLeavesAchievementsAlone) {
    SyncWith(
        R"({"character":{"checksum":"c","data":[]},"goods":{"checksum":"g"},"achievement":{"checksum":"a","data":[]}})");
    // An empty character list does not take away the two riders that a player starts with.
    EXPECT_THAT(TessaroPref::GetCharacters(), ElementsAre("MW", "SL"));
    // A section without data still has its checksum stored, but the achievement section is passed
    // over by a sync.
    EXPECT_EQ(ChecksumPref::GetGoodsChecksum(), "g");
    EXPECT_EQ(ChecksumPref::GetAchievementChecksum(), "");

    // A sync cannot ask for the rule set, so the request is reported as an error.
    Net().MainApi().Sync(owner, {.ruleChecksum = "r"}, {});
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("Not support checksum")));
}

TEST_F(MainApiTest, AnAttendanceSectionWithoutItsCalendarIsStillDueToBeShown) {
    SyncWith(R"({"attend":{"checksum":"at"}})");
    EXPECT_TRUE(Hub().ShowAttendance);
    EXPECT_EQ(ChecksumPref::GetAttendChecksum(), "at");
}

TEST_F(MainApiTest, AGuestSignsUpAndStartsTwiceAgainstTheLocalServer) {
    // The clock stands still, so both starts fall on the same day, which the attendance checks
    // below rely on.
    LocalServer::Server local({.dataFolder = folder.PathOf("server"),
                               .contentFolder = ContentFolder() / "server",
                               .clock = [] { return 1'700'000'000'000; }});
    app.Settings.serverAddress = local.BaseAddress();
    // The client has to trust the server's own certificate before the first request goes out.
    http.Trust(local.BaseAddress(), local.CertificatePem());
    // GuestLogin waits for the answer to Prepare, because it sends the login key that Prepare
    // stores. The account has to exist before the operator calls below can change it, hence the
    // two frames.
    Net().UserApi().Prepare(owner, "english", [&](bool) { Net().UserApi().GuestLogin(owner, "Ada", {}); });
    RunFrames(2);
    local.Operate().GiveBike("Ada", "3006", 3);
    local.Operate().SetRecord("Ada", "ROAD0101", {3, 61'000});

    ASSERT_EQ(Begin(), true);
    EXPECT_TRUE(Hub().ShowAttendance);
    // After a complete begin no set may be left with an empty checksum.
    EXPECT_THAT(Checksums(), Not(HasSubstr(R"(Checksum":"")")));

    RestartHub();
    ASSERT_EQ(Begin(), true);
    Hub().InitAfterServerSync();
    // The attendance was already given at the first start of this day, so the second does not show
    // it again.
    EXPECT_FALSE(Hub().ShowAttendance);
    EXPECT_EQ(Hub().AllBikeModels.size(), 36u);
    // 62 is the speed of bike 3006 itself, and 3 is the upgrade handed out by GiveBike above.
    EXPECT_EQ(Hub().CurrentMyBikeModel.Speed, 62 + 3);
    EXPECT_EQ(Hub().GoodsModel.Gold.Value(), local.Operate().Read("Ada").gold);
}

} // namespace
} // namespace Tessaro
