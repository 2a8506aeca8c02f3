/*
 * Sends malformed, mistyped and forbidden requests under Ada's valid token and checks that each is
 * refused without a change to the stored data. ExpectRefused compares a snapshot of the database
 * from before the request with one from after it. The last test turns to faults of the server
 * itself, which have to be answered with 500 and must not reveal the token in the error log.
 */
#include "RealmTest.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace LocalServer {
namespace {

class HostileRequestsTest : public RealmTest {
protected:
    // Opens a second connection to the file that the realm has open, for the length of one
    // expression. It is writable because the last test damages the data through it.
    SQLite::Database Database() { return {(folder.Path() / "accounts.db").string(), SQLite::OPEN_READWRITE}; }

    // Joins every nickname and state into one string and adds the number of links and of tokens.
    // Links and tokens thus count by number, not by content. At least one account must exist, as
    // group_concat over no rows is null and would make the whole result null.
    std::string Everything() {
        return Database().execAndGet("SELECT group_concat(nickname || state) || (SELECT count(*) FROM links) || "
                                     "(SELECT count(*) FROM tokens) FROM accounts");
    }

    // Demands a code from 400 to 499, so a request that trips an internal error and gets 500 fails
    // the test. The trace shows 80 characters because one body is over 60,000 long.
    void ExpectRefused(const std::string& path, const std::string& body) {
        SCOPED_TRACE(path + " " + body.substr(0, 80));
        const std::string before = Everything();
        const int code = CodeOf(path, body);
        EXPECT_TRUE(code >= 400 && code < 500) << code;
        EXPECT_EQ(Everything(), before);
    }
};

TEST_F(HostileRequestsTest, ABodyThatIsNoObjectChangesNothing) {
    // This is well-formed JSON, but 30,000 levels deep, which would use up the stack of a reader
    // that recurses without a limit.
    const std::string deep = R"({"a":)" + std::string(30'000, '[') + std::string(30'000, ']') + "}";
    for (const char* path : {"user/prepare", "user/leave", "main/begin", "item/freeGold/open", "bike/slot/add"})
        for (const std::string& body :
             std::vector<std::string>{"", "<html>", R"({"gold":)", "[]", "null", "7", "{\"a\":\"\xff\"}", "{}{}", deep})
            ExpectRefused(path, body);
}

TEST_F(HostileRequestsTest, WrongTypesAmountsAndIdsChangeNothing) {
    op.CreateGuest("Bo");
    op.GiveBike("Bo", "1001");
    // The bike ids 2002-2-1 and 1001-2-3 and the mail id 2-2 are Bo's, so they test ownership
    // rather than existence. Among the amounts, 4294967301 is 2^32 + 5 and would turn into a
    // harmless 5 if cut to 32 bits, and 1e999 is beyond the range of a double.
    const std::pair<const char*, const char*> cases[] = {
        {"no/such/path", "{}"},
        {"terms", R"({"language":4})"},
        {"main/begin", R"({"checksum":"all"})"},
        {"main/begin", R"({"checksum":{"goodsChecksum":1}})"},
        {"main/sync", R"({"helmetChecksum":[]})"},
        {"user/connect/provider", R"({"providerType":0,"providerId":"p"})"},
        {"user/connect/provider", R"({"providerType":4,"providerId":"p"})"},
        {"user/connect/provider", R"({"providerType":1,"providerId":""})"},
        {"user/connect/provider", R"({"providerType":1,"providerId":"p","enforce":"yes"})"},
        {"play/end/stage", R"({"roadId":"ROAD0116","star":1,"gold":5})"},
        {"play/end/stage", R"({"roadId":"CROAD01","star":1,"gold":5})"},
        {"play/end/stage", R"({"roadId":"ROAD0101","star":4,"gold":5})"},
        {"play/end/stage", R"({"roadId":"ROAD0101","star":1,"gold":-5})"},
        {"play/end/stage", R"({"roadId":"ROAD0101","star":1,"gold":"5"})"},
        {"play/end/stage", R"({"roadId":"ROAD0101","star":1,"gold":5.5})"},
        {"play/end/stage", R"({"roadId":"ROAD0101","star":1,"gold":2147483647})"},
        {"play/end/stage", R"({"roadId":"ROAD0101","star":1,"gold":4294967301})"},
        {"play/end/stage", R"({"roadId":"ROAD0101","star":1,"gold":1e999})"},
        {"play/end/stage", R"({"roadId":"ROAD0101","star":1,"gold":5,"record":-1})"},
        {"play/end/challenge", R"({"roadId":"CROAD01","gold":5,"rainbow":2000000000})"},
        {"play/complete/mission", R"({"missionId":"CHAL51"})"},
        {"play/complete/achievement", R"({"achievementId":"A99999"})"},
        {"play/complete/tutorial", R"({"tutorialId":"T04"})"},
        {"play/complete/tutorial", R"({"tutorialId":"T01","skip":0})"},
        {"item/playBox/open", R"({"playBoxId":"gold"})"},
        {"item/timeBox/open", R"({"timeBoxId":"E0014"})"},
        {"item/mailbox/open", R"({"mailId":"2-2"})"},
        {"item/mailbox/open", R"({"mailId":""})"},
        {"mailbox/delete", R"({"mailId":"2-2"})"},
        {"mailbox/list", R"({"lastMailId":"1-99999999999"})"},
        {"setting/set", R"({"key":"gold","value":true})"},
        {"shop/list", R"({"gold":-200})"},
        {"shop/list", R"({"gold":1})"},
        {"store/exchange", R"({"itemId":"crankWithGold4"})"},
        {"store/exchange", R"({"itemId":"crankWithGold2"})"},
        {"bike/purchase", R"({"bikeId":"2002"})"},
        {"bike/purchase", R"({"bikeId":"5001"})"},
        {"bike/purchase", R"({"bikeId":1001})"},
        {"bike/reinforce", R"({"myBikeId":"2002-2-1"})"},
        {"bike/breakUp", R"({"myBikeId":"1001-2-3"})"},
        {"bike/breakUp", R"({"myBikeId":"2002-1-1"})"},
    };
    for (const auto& [path, body] : cases)
        ExpectRefused(path, body);
}

TEST_F(HostileRequestsTest, AFullPurseDoesNotStopTheGameFromStarting) {
    // Ada already has 1000 gold, so the sum would overflow an int; the purse stops at the maximum
    // instead.
    op.GiveGoods("Ada", std::numeric_limits<int>::max(), 0);
    EXPECT_EQ(Begin()["goods"]["gold"], std::numeric_limits<int>::max());
}

TEST_F(HostileRequestsTest, TheServersOwnFaultsNeverSignAPlayerOut) {
    {
        // The disk has to be usable again before the checks that follow, hence the inner scope.
        const Testing::FullDisk fullDisk;
        EXPECT_EQ(CodeOf("bike/slot/add"), 500);
    }
    EXPECT_EQ(Ada().gold, 1000);
    // The same request under the same token now succeeds, so the failure has cost the player
    // neither the session nor the gold.
    Ask("bike/slot/add");

    // The damage adds up: the first statement leaves a state that is cut off in the middle, the
    // second removes the table needed to look up the token. Even then the answer is 500 and not
    // 501, the code for an unknown token.
    for (const char* damage : {"UPDATE accounts SET state = '{\"gold\":'", "DROP TABLE tokens"}) {
        Database().exec(damage);
        EXPECT_EQ(CodeOf("main/begin"), 500) << damage;
    }
    // One error comes from the full disk and one from each kind of damage.
    EXPECT_THAT(internalErrors, testing::AllOf(testing::SizeIs(3), Each(Not(testing::HasSubstr(token)))));
}

} // namespace
} // namespace LocalServer
