/*
 * Plays the life of an account through the dispatcher of RealmTest: preparing a login key,
 * joining, logging in, linking a provider and leaving. Sign-in requests carry the login key and no
 * token, while the others act for whichever player's token is in `token`, which starts as Ada's.
 * The operator looks at the stored accounts directly, so a refusal is checked by its effect as
 * well as by its code.
 */
#include "RealmTest.h"

#include "localserver/storage/Files.h"
#include "platform/net/Aes.h"
#include "platform/net/Base64.h"

namespace LocalServer {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AccountsTest : public RealmTest {
protected:
    /// Adds the login key to the body, and sends no token.
    Document SignIn(const std::string& path, std::string_view fields) {
        Document body = Parse(fields);
        body["loginKey"] = loginKey;
        return Send(path, body.dump(), "");
    }

    // Runs after the base class has built the realm and Ada's token, which Ask needs. The reply is
    // Base64 around the encrypted key, so it is decoded first and decrypted second.
    std::string loginKey = Platform::Aes::Decrypt(
        Platform::Base64::Decode(Ask("user/prepare", R"({"language":"english"})")["key"].get<std::string>()),
        "0123456789abcdef", {});
};

TEST_F(AccountsTest, OneKeyServesLoginRetriesJoinAndTheNextLogin) {
    const char* provider = R"({"providerType":3,"providerId":"friend-0042"})";
    EXPECT_EQ(SignIn("user/login", provider), Parse(R"({"code":0,"message":"OK","result":{"doJoin":true}})"));
    // "ada" differs from the existing "Ada" in case alone and counts as taken. The failed attempt
    // uses up neither the login key nor the provider, so the next join succeeds with both.
    EXPECT_EQ(SignIn("user/join", R"({"providerType":3,"providerId":"friend-0042","nickName":"ada"})")["code"], 502);
    // From here on Ask acts for Bo instead of Ada.
    token =
        SignIn("user/join", R"({"providerType":3,"providerId":"friend-0042","nickName":"Bo"})")["result"]["reqToken"];
    Ask("play/complete/tutorial", R"({"tutorialId":"T02","skip":true})");

    Document login = SignIn("user/login", provider)["result"];
    token = login["reqToken"];
    // The token is taken out because the remaining fields are compared as a whole.
    login.erase("reqToken");
    EXPECT_EQ(login, Parse(R"({"nickName":"Bo","doJoin":false,"tutorials":["T02"]})"));
    EXPECT_EQ(Ask("setting/get"), Parse(R"({"providerTypes":[3],"eventAlert":true,"nightGameAlert":true})"));
    EXPECT_EQ(SignIn("user/join", R"({"providerType":3,"providerId":"friend-0042","nickName":"Cy"})")["code"], 409);
    EXPECT_THAT(op.Nicknames(), ElementsAre("Ada", "Bo"));
}

TEST_F(AccountsTest, JudgesNicknames) {
    // Length is counted in characters, not bytes: the sixteen Hangul syllables pass although they
    // take 48 bytes in UTF-8, and seventeen Latin letters and hyphens fail. 502 means that the
    // name is taken, 503 that it is not allowed.
    const std::pair<const char*, int> cases[] = {{"Rider_7-x", 0},
                                                 {"바람돌이ㅋ", 0},
                                                 {"가나다라마바사아자차카타파하가나", 0},
                                                 {"ADA", 502},
                                                 {"", 503},
                                                 {"x", 503},
                                                 {"seventeen-letters", 503},
                                                 {"two words", 503},
                                                 {"'; DROP--", 503},
                                                 {"café", 503},
                                                 {"go🚲", 503},
                                                 {"Admin", 503}};
    for (const auto& [nickName, code] : cases)
        EXPECT_EQ(SignIn("user/guestLogin", With("nickName", nickName))["code"], code) << nickName;
}

TEST_F(AccountsTest, RefusesALoginKeyThatItDidNotIssue) {
    loginKey = "qwmrtzpn";
    // One body holds the fields of all three requests, with a free nickname, which leaves the
    // login key as the reason for the refusal.
    for (const char* path : {"user/login", "user/join", "user/guestLogin"})
        EXPECT_EQ(SignIn(path, R"({"providerType":1,"providerId":"p","nickName":"Bo"})")["code"], 409) << path;
}

TEST_F(AccountsTest, AConflictChangesNothingUntilItIsEnforced) {
    op.CreateGuest("Bo");
    op.GiveGoods("Bo", 234, 5);
    op.LinkProvider("Bo", 1, "player-77");
    // The extra minute shows that days are counted in whole ones: 12 days and a minute are
    // reported as 12. Bo's 1234 gold and 15 cranks are the gifts on top of a new account's 1000
    // and 10.
    now += 12 * Day + Minute;
    const char* provider = R"({"providerType":1,"providerId":"player-77"})";

    EXPECT_EQ(Ask("user/connect/provider", provider),
              Parse(R"({"exist":true,"gold":1234,"crank":15,"bikeCount":1,"days":12})"));
    // The token is Ada's, so she may not cut a link that belongs to Bo.
    EXPECT_EQ(CodeOf("user/disconnect/provider", provider), 409);
    EXPECT_THAT(op.LinkedProviders("Bo"), ElementsAre(1));

    Ask("user/connect/provider", R"({"providerId":"player-77","providerType":1,"enforce":true})");
    EXPECT_THAT(op.LinkedProviders("Bo"), IsEmpty());
    EXPECT_EQ(Ask("user/connect/provider", provider), Parse(R"({"exist":false})"));

    // Sent twice because removing a link that is already gone has to succeed too.
    Ask("user/disconnect/provider", provider);
    Ask("user/disconnect/provider", provider);
    Ask("setting/set", R"({"key":"nightGameAlert","value":false})");
    EXPECT_EQ(Ask("setting/get"), Parse(R"({"providerTypes":[],"eventAlert":true,"nightGameAlert":false})"));
}

TEST_F(AccountsTest, LeavingEndsTheTokenAndFreesNicknameAndProvider) {
    Ask("user/connect/provider", R"({"providerType":3,"providerId":"friend-0042"})");
    Ask("user/leave");
    // The new account takes the same nickname before the old token is tried, so the 501 below also
    // shows that the token does not pass to a namesake.
    EXPECT_EQ(SignIn("user/join", R"({"providerType":3,"providerId":"friend-0042","nickName":"Ada"})")["code"], 0);
    EXPECT_EQ(CodeOf("setting/get"), 501);
    EXPECT_EQ(Send("setting/get", "{}", "")["code"], 501);
}

TEST_F(AccountsTest, KeepsNoCredentialOnDiskAndNoFileOpenToOthers) {
    Ask("user/connect/provider", R"({"providerType":3,"providerId":"friend-0042"})");
    // The realm is still open here, so files that it keeps beside its database while running are
    // examined as well.
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
        using enum std::filesystem::perms;
        EXPECT_EQ(file.status().permissions(), owner_read | owner_write) << file;
        const std::string bytes = ReadWholeFile(file).value();
        for (const std::string& secret : {token, loginKey, std::string("friend-0042")})
            EXPECT_EQ(bytes.find(secret), bytes.npos) << file;
    }
}

} // namespace
} // namespace LocalServer
