// Every operation of the API against literal JSON: what it sends, and what it makes of good and bad replies.

#include "NetworkTest.h"

#include "data/models/MailBoxModel.h"
#include "foundation/CDebug.h"
#include "foundation/prefs/SettingPref.h"
#include "server/api/BikeApi.h"
#include "server/api/CommonApi.h"
#include "server/api/ItemApi.h"
#include "server/api/MailBoxApi.h"
#include "server/api/MainApi.h"
#include "server/api/PlayApi.h"
#include "server/api/SettingApi.h"
#include "server/api/ShopApi.h"
#include "server/api/StoreApi.h"
#include "server/api/TermsApi.h"

#include <fmt/format.h>
#include <regex>

namespace Tessaro {
namespace {

using namespace Network;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A callback's arguments as text; "-" is an absent value.

std::string Show(const auto& value) {
    return fmt::format("{}", value);
}
std::string Show(UserResponse response) {
    // The number is what the sign-up rows expect: 0 for success, 1 and 2 for the two nickname
    // errors, 3 for any other failure.
    return std::to_string(static_cast<int>(response));
}
std::string Show(const TermResult& it) {
    return it.policy + "," + it.privacy;
}
std::string Show(const AccountInfo& it) {
    return fmt::format("{},{},{},{}", it.gold, it.crank, it.bikeCount, it.loginDays);
}
std::string Show(const MainModel::GoodsData& it) {
    return fmt::format("{}g{}c", it.gold, it.crank);
}

std::string Show(const MainModel::MyBike& it) {
    // The numbers in the Bike text below run from 1 to 7 in this order, so two fields mixed up
    // while reading would show at once.
    return fmt::format("{},{},{},{},{},{},{},{},{}", it.myBikeId, it.bikeId, it.speedPlus, it.durabilityPlus,
                       it.boosterPlus, it.reinforceGrade, it.reinforceCrank, it.reinforceGold, it.breakUpCrank);
}

std::string Show(const Network::Model::StoreModel::StoreItem& it) {
    return fmt::format("{},{},{},{},{},{},{},{},{},{}", it.itemId, it.itemType, it.price, it.title, it.message,
                       it.startTime, it.endTime, it.bikeId, it.deltaCrank, it.deltaGold);
}

std::string Show(const std::shared_ptr<MailBoxModel>& it) {
    // The contents are read as an int, which fits a gold mail; std::get would throw for any other
    // kind.
    return fmt::format("{},{},{},{},{},{},{},{}", it->MailId, it->Sender, it->Title, it->Message, it->CreateTime,
                       it->Read.Value(), it->Infinity, std::get<int>(it->Contents));
}

// Overload resolution prefers this more specialised template to the generic Show, so nested
// optionals are unwrapped as well.
template <class T>
std::string Show(const std::optional<T>& value) {
    return value ? Show(*value) : "-";
}

template <class T>
std::string Show(const std::vector<T>& list) {
    std::string text;
    // Items are joined without a separator, which stays readable because the replies in the tables
    // hold at most one item per list.
    for (const T& item : list)
        text += Show(item);
    return "[" + text + "]";
}

// An empty reward reads (0,-,,-): no amount, no goods, an empty id and no bike. This overload
// stands after the one for optionals because it needs it.
std::string Show(const BoxReward& it) {
    return fmt::format("({},{},{},{})", it.amount, Show(it.goods), it.id, Show(it.myBike));
}

/// Fits every callback, and writes its arguments down.
struct Note {
    // A reference, so that every copy handed to a callback writes into the same list.
    std::vector<std::string>& calls;

    void operator()(const auto&... arguments) const {
        // A callback without arguments leaves an empty text, which differs from not being called
        // at all. The Settings row relies on this for its success and its failure.
        calls.push_back(fmt::format("{}", fmt::join(std::vector<std::string>{Show(arguments)...}, " ")));
    }
};

// What a reply with code 501 leads to. Resets signs the player out and leaves the callback
// uncalled, ResetsAndFails signs out and also reports the failure, and Fails only reports the
// failure and keeps the token.
enum class On501 { Resets, ResetsAndFails, Fails };

// One row of the tables below. The two tests for all operations run the call with a good reply and
// then with many bad ones, and compare the request and the callback texts with these fields.
struct Operation {
    const char* name;
    // A plain function pointer is enough because the lambdas in the tables capture nothing.
    void (*call)(TessaroNetworkManager&, Owner, Note);
    // Written without the leading slash, which the comparison adds.
    std::string path;
    // Compared as text, so the order of the keys matters as well as their values.
    std::string request;
    std::optional<std::string> result;  ///< Absent for an operation that needs none.
    std::optional<std::string> success; ///< Both absent for an operation without a callback.
    std::optional<std::string> failure;
    On501 on501 = On501::Resets;
    // False for the calls that come before the sign-in, which must go out without a cookie.
    bool sendsToken = true;
};

// GoogleTest finds this function by its name and prints the operation's name instead of the raw
// bytes of the struct.
void PrintTo(const Operation& operation, std::ostream* out) {
    *out << operation.name;
}

// This text and the next are members without enclosing braces, to be put together into larger
// results.
const std::string Goods = R"("goods":{"gold":900,"crank":3})";
const std::string Bike =
    R"("myBike":{"myBikeId":"2001-9","bikeId":"2001","speedPlus":1,"durabilityPlus":2,"boosterPlus":3,
    "reinforceGrade":4,"reinforceCrank":5,"reinforceGold":6,"breakUpCrank":7})";
const std::string BoxFailure = "false - (0,-,,-)";
constexpr auto None = std::nullopt;

// Prepare, Login, GuestLogin, Join and Terms work without a token. Connect comes in two forms, and
// only the one without enforce still reports a failure when it resets the game. The Sync row shows
// that only sets with an empty checksum are asked for: goods is sent, while helmet with its "h" is
// left out.
std::vector<Operation> AccountOperations() {
    constexpr auto Facebook = ProviderType::Facebook;
    return {
        {"Prepare", [](auto& net, Owner o, Note n) { net.UserApi().Prepare(o, "english", n); }, "user/prepare",
         R"({"language":"english"})", R"({"key":"kNVgwLAmELShqVciRhvLMg=="})", "true", "false", On501::Resets, false},
        {"Login", [](auto& net, Owner o, Note n) { net.UserApi().Login(o, Facebook, "friend-42", n); }, "user/login",
         R"({"providerType":3,"providerId":"friend-42","loginKey":"qwmrtzpn"})",
         R"({"reqToken":"fresh-token","nickName":"Ada","doJoin":false})", "true false Ada", "false false -",
         On501::Resets, false},
        {"GuestLogin", [](auto& net, Owner o, Note n) { net.UserApi().GuestLogin(o, "바람", n); }, "user/guestLogin",
         R"({"nickName":"바람","loginKey":"qwmrtzpn"})", R"({"reqToken":"fresh-token"})", "0 바람", "3 -",
         On501::Resets, false},
        {"Join",
         [](auto& net, Owner o, Note n) { net.UserApi().Join(o, ProviderType::GooglePlay, "friend-42", "Ada", n); },
         "user/join", R"({"providerType":1,"providerId":"friend-42","nickName":"Ada","loginKey":"qwmrtzpn"})",
         R"({"reqToken":"fresh-token"})", "0 Ada", "3 -", On501::Resets, false},
        {"Terms", [](auto& net, Owner o, Note n) { net.TermsApi().Terms(o, "korean", n); }, "terms",
         R"({"language":"korean"})", R"({"policy":"a","privacy":"b"})", "true a,b", "false -", On501::Resets, false},
        {"Connect", [](auto& net, Owner o, Note n) { net.UserApi().ConnectProvider(o, Facebook, "friend-42", n); },
         "user/connect/provider", R"({"providerType":3,"providerId":"friend-42"})",
         R"({"exist":true,"gold":5,"crank":6,"bikeCount":7,"days":12})", "true true 5,6,7,12", "false false -",
         On501::ResetsAndFails},
        {"Enforce",
         [](auto& net, Owner o, Note n) { net.UserApi().ConnectProvider(o, Facebook, "friend-42", true, n); },
         "user/connect/provider", R"({"providerId":"friend-42","providerType":3,"enforce":true})", None, "true",
         "false"},
        {"Disconnect",
         [](auto& net, Owner o, Note n) { net.UserApi().DisconnectProvider(o, Facebook, "friend-42", n); },
         "user/disconnect/provider", R"({"providerType":3,"providerId":"friend-42"})", None, "true", "false"},
        {"Leave", [](auto& net, Owner o, Note n) { net.UserApi().Leave(o, n); }, "user/leave", "{}", None, "true",
         "false"},
        {"Begin",
         [](auto& net, Owner o, Note n) {
             // The checksums are given by position, and each value differs, so a swapped pair
             // would show in the request. The last one is empty and is sent all the same, unlike
             // an absent one.
             net.MainApi().Begin(o, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "a", "b", "c", ""}, n);
         },
         "main/begin",
         R"({"region":"US","language":"English","pushToken":"push-77123","osType":"a","osVersion":"1.0","appVersion":"1.0.0",)"
         R"("device":"Virtual device","checksum":{"achievementChecksum":"1","allBikeChecksum":"2","characterChecksum":"3",)"
         R"("goodsChecksum":"4","helmetChecksum":"5","mailBoxChecksum":"6","missionChecksum":"7","myBikeChecksum":"8",)"
         R"("recordChecksum":"9","ruleChecksum":"a","timeGoodsChecksum":"b","eventChecksum":"c","attendChecksum":""}})",
         R"({"currentTime":1700000000000})", "true", "false"},
        {"Sync",
         [](auto& net, Owner o, Note n) { net.MainApi().Sync(o, {.goodsChecksum = "", .helmetChecksum = "h"}, n); },
         "main/sync", R"({"goodsChecksum":""})", None, "true", "false"},
    };
}

// The reward type decides which field of the reply is used. The drone reply has gold 1 and crank
// 2, and as its type is CRANK the amount is 2. A bike in the mail takes its id from bikeId and a
// rider from characterId. For the mail list an absent last id is left out of the request, an empty
// one is sent, and a null list counts as an empty one.
std::vector<Operation> RewardOperations() {
    return {
        {"PlayBox", [](auto& net, Owner o, Note n) { net.ItemApi().OpenPlayBox(o, "S0012", n); }, "item/playBox/open",
         R"({"playBoxId":"S0012"})", R"({"rewardType":"MY_BIKE",)" + Bike + "}",
         "true MY_BIKE (0,-,2001,2001-9,2001,1,2,3,4,5,6,7)", BoxFailure},
        {"TimeBox", [](auto& net, Owner o, Note n) { net.ItemApi().OpenTimeBox(o, "E0010", n); }, "item/timeBox/open",
         R"({"timeBoxId":"E0010"})", R"({"rewardType":"MAIL_BIKE","bikeId":"3006"})", "true MAIL_BIKE (0,-,3006,-)",
         BoxFailure},
        {"MailBox", [](auto& net, Owner o, Note n) { net.ItemApi().OpenMailBox(o, "m1", n); }, "item/mailbox/open",
         R"({"mailId":"m1"})", R"({"rewardType":"CHARACTER","characterId":"JH"})", "true CHARACTER (0,-,JH,-)",
         BoxFailure},
        {"Drone", [](auto& net, Owner o, Note n) { net.ItemApi().OpenAdDrone(o, n); }, "item/adDrone/open", "{}",
         R"({"rewardType":"CRANK","gold":1,"crank":2,)" + Goods + "}", "true CRANK (2,900g3c,,-)", BoxFailure},
        {"FreeGold", [](auto& net, Owner o, Note n) { net.ItemApi().OpenFreeGold(o, n); }, "item/freeGold/open", "{}",
         R"({"rewardType":"GOLD","gold":150,)" + Goods + "}", "true GOLD (150,900g3c,,-)", BoxFailure},
        {"FirstMail", [](auto& net, Owner o, Note n) { net.MailBoxApi().List(o, None, n); }, "mailbox/list", "{}",
         R"({"hasMore":true,"list":[{"createTime":1700000000000,"mailId":"m1","sender":"s","title":"t","message":"m",
             "mailType":"REWARD","read":true,"infinity":true,"contents":{"rewardForm":"GOLD","gold":70}}]})",
         "true [m1,s,t,m,1700000000000,true,true,70] true", "false [] false"},
        {"MoreMail", [](auto& net, Owner o, Note n) { net.MailBoxApi().List(o, "", n); }, "mailbox/list",
         R"({"lastMailId":""})", R"({"hasMore":false,"list":null})", "true [] false", "false [] false"},
        {"ReadMail", [](auto& net, Owner o, Note n) { net.MailBoxApi().Read(o, "m1", n); }, "mailbox/read",
         R"({"mailId":"m1"})", None, "true", "false"},
        {"DeleteMail", [](auto& net, Owner o, Note n) { net.MailBoxApi().Delete(o, "m1", n); }, "mailbox/delete",
         R"({"mailId":"m1"})", None, "true", "false"},
    };
}

// The rows that ignore their owner and note have no callback, so both of their outcomes are
// absent. The record of 5,000,000,000 does not fit in 32 bits and has to pass through whole. A 501
// never signs the player out in this table, so a race or setting cannot be cut short by it.
std::vector<Operation> PlayOperations() {
    return {
        {"EndStage", [](auto& net, Owner, Note) { net.PlayApi().EndStage("ROAD0101", 2, 30, 1200, 5'000'000'000); },
         "play/end/stage", R"({"roadId":"ROAD0101","star":2,"gold":30,"distance":1200,"record":5000000000})",
         "{" + Goods + "}", None, None, On501::Fails},
        {"EndChallenge", [](auto& net, Owner, Note) { net.PlayApi().EndChallenge("CROAD01", 1, 2, 3, 4, 5); },
         "play/end/challenge", R"({"roadId":"CROAD01","gold":1,"distance":2,"record":3,"score":4,"rainbow":5})",
         "{" + Goods + "}", None, None, On501::Fails},
        {"Mission", [](auto& net, Owner, Note) { net.PlayApi().CompleteMission("CHAL01", "Score \"500\""); },
         "play/complete/mission", R"({"missionId":"CHAL01","message":"Score \"500\""})", None, None, None,
         On501::Fails},
        {"Achievement", [](auto& net, Owner o, Note n) { net.PlayApi().CompleteAchievement(o, "A10001", n); },
         "play/complete/achievement", R"({"achievementId":"A10001"})", None, "true", "false", On501::Fails},
        {"Tutorial", [](auto& net, Owner o, Note n) { net.PlayApi().CompleteTutorial(o, "T01", true, n); },
         "play/complete/tutorial", R"({"tutorialId":"T01","skip":true})", None, "true false", "false false",
         On501::Fails},
        {"Settings", [](auto& net, Owner o, Note n) { net.SettingApi().Get(o, n); }, "setting/get", "{}", "{}", "", "",
         On501::Fails},
        {"EventAlert", [](auto& net, Owner, Note) { net.SettingApi().SetEventAlert(true); }, "setting/set",
         R"({"key":"eventAlert","value":true})", None, None, None, On501::Fails},
        {"NightAlert", [](auto& net, Owner, Note) { net.SettingApi().SetNightGameAlert(false); }, "setting/set",
         R"({"key":"nightGameAlert","value":false})", None, None, None, On501::Fails},
    };
}

// A failed reinforcement is still a good reply: the first flag tells whether the call worked and
// the second whether the bike improved. The added chance is passed on only when it did not
// improve, so the 9 in the Enhanced row becomes 0 and the 0.05 in the next row is kept. AddSlot
// reports -1 slots on failure, as 0 could be taken for a count.
std::vector<Operation> TradeOperations() {
    return {
        {"Shop", [](auto& net, Owner o, Note n) { net.ShopApi().List(o, 200, n); }, "shop/list", R"({"gold":200})",
         None, "true", "false"},
        {"Store", [](auto& net, Owner o, Note n) { net.StoreApi().List(o, n); }, "store/list", "{}",
         R"({"storeItems":[{"itemId":"i","itemType":"y","price":"p","title":"t","message":"m","startTime":1,"endTime":2,
             "bikeId":"b","deltaCrank":3,"deltaGold":4}]})",
         "true [i,y,p,t,m,1,2,b,3,4]", "false []"},
        {"Exchange", [](auto& net, Owner o, Note n) { net.StoreApi().Exchange(o, "i", n); }, "store/exchange",
         R"({"itemId":"i"})", "{" + Goods + "}", "true 900g3c", "false -"},
        {"Enhanced", [](auto& net, Owner o, Note n) { net.BikeApi().Reinforce(o, "2001-9", true, n); },
         "bike/reinforce", R"({"myBikeId":"2001-9","tutorial":true})",
         R"({"success":true,"addChance":9,)" + Bike + "," + Goods + "}", "true true 2001-9,2001,1,2,3,4,5,6,7 0 900g3c",
         "false false - 0 -"},
        {"NotEnhanced", [](auto& net, Owner o, Note n) { net.BikeApi().Reinforce(o, "2001-9", false, n); },
         "bike/reinforce", R"({"myBikeId":"2001-9","tutorial":false})",
         R"({"success":false,"addChance":0.05,)" + Goods + "}", "true false - 0.05 900g3c", "false false - 0 -"},
        {"BreakUp", [](auto& net, Owner o, Note n) { net.BikeApi().BreakUp(o, "2001-9", n); }, "bike/breakUp",
         R"({"myBikeId":"2001-9"})", "{" + Goods + "}", "true 900g3c", "false -"},
        {"Purchase", [](auto& net, Owner o, Note n) { net.BikeApi().Purchase(o, "2001", n); }, "bike/purchase",
         R"({"bikeId":"2001"})", "{" + Bike + "," + Goods + "}", "true 2001-9,2001,1,2,3,4,5,6,7 900g3c", "false - -"},
        {"AddSlot", [](auto& net, Owner o, Note n) { net.BikeApi().AddSlot(o, n); }, "bike/slot/add", "{}",
         R"({"slot":6,)" + Goods + "}", "true 6 900g3c", "false -1 -"},
    };
}

/// The result with every text turned into a number and every number into a text.
std::string WithTypesSwapped(const std::string& result) {
    // Matches a colon followed by a text or a number, with the value in group 1. Keys, list items,
    // true, false and null are left alone, and a backslash inside a text takes the next character
    // with it, so an escaped quote does not end it.
    static const std::regex Value(R"re(:\s*("(?:[^"\\]|\\.)*"|-?[0-9][0-9.e+-]*))re");
    std::string swapped;
    auto rest = result.cbegin();
    for (std::sregex_iterator match(result.begin(), result.end(), Value), end; match != end; ++match) {
        // Copies what lies between the last match and this one. As an example, "gold":900 comes
        // out as "gold":"900", and "rewardType":"GOLD" as "rewardType":7.
        swapped.append(rest, (*match)[0].first);
        const std::string value = (*match)[1];
        swapped += value.starts_with('"') ? ":7" : ":\"" + value + "\"";
        rest = (*match)[0].second;
    }
    // Adds the tail after the last match; without any match this is the whole text, and the caller
    // sees that nothing was swapped.
    return swapped.append(rest, result.cend());
}

class ApiTest : public NetworkTest {
protected:
    /// What the callback heard by the next frame; nothing when it was not called.
    std::optional<std::string> Heard() {
        RunFrames();
        // An operation must never answer twice, even when it fails in more than one way.
        EXPECT_LE(calls.size(), 1u);
        // The exchange empties the list, so the next call in the same test starts afresh.
        return calls.empty() ? std::nullopt : std::optional(std::exchange(calls, {}).front());
    }

    // Declared before the note, which is initialised with a reference to it.
    std::vector<std::string> calls;
    Note note{calls};
};

class OperationTest : public ApiTest, public testing::WithParamInterface<Operation> {
protected:
    // Runs the operation once against the given answer and returns what its callback heard, or
    // nothing.
    std::optional<std::string> Outcome(const Testing::CannedServer::Answer& answer) {
        server.AnswerWith(answer);
        operation.call(Net(), owner, note);
        return Heard();
    }

    const Operation& operation = GetParam();
};

TEST_P(OperationTest, SpeaksTheWireAndLogsNoCredential) {
    NetworkInfoPref::SetPushToken("push-77123");
    std::string log;
    // Collects every entry logged while the operation runs, for the search for credentials below.
    const LogTap tap([&](const LogEntry& entry) { log += entry.text + "\n"; });
    // In this mode the requests and replies are written to the log; the mode is switched off again
    // after the call.
    CDebug::SetUp("qa");
    // The unknown member has to be ignored, and an operation that needs no result has to accept a
    // null one.
    const std::string reply = R"({"code":0,"unknown":[1],"result":)" + operation.result.value_or("null") + "}";
    // The HTTP status is 500, but the body says code 0, and the body alone decides.
    EXPECT_EQ(Outcome({.body = reply, .status = 500}), operation.success);
    CDebug::SetUp("");

    const std::string cookie = operation.sendsToken ? std::string("reqToken=") + Token : "";
    EXPECT_THAT(server.TakeRequests(),
                ElementsAre(testing::FieldsAre("POST", "/" + operation.path, "application/json; charset=UTF-8", cookie,
                                               operation.request)));
    // Proves that JSON was logged at all; without it the checks that follow would also pass on an
    // empty log.
    EXPECT_THAT(log, HasSubstr("{"));
    for (const char* secret : {Token, "fresh-token", "qwmrtzpn", "kNVgw", "friend-42", "push-77123"})
        EXPECT_THAT(log, Not(HasSubstr(secret)));
}

TEST_P(OperationTest, SurvivesBadRepliesAndResetsOnlyWhereItShould) {
    const std::string result = operation.result.value_or("{}");
    // Replies that no operation may accept: nothing, a bare null, a page that is not JSON, JSON
    // cut off in the middle, a code given as text, and an unknown code with an otherwise good
    // result.
    std::vector<std::string> badReplies{"",
                                        "null",
                                        "<html>502 Bad Gateway</html>",
                                        R"({"code":0,"result":{"go)",
                                        R"({"code":"0","result":)" + result + "}",
                                        R"({"code":7,"result":)" + result + "}"};
    // Only operations that need a result can fail for the lack of one; for the others these two
    // replies would be a success.
    if (operation.result) badReplies.insert(badReplies.end(), {R"({"code":0})", R"({"code":0,"result":[]})"});
    // A result such as {} has no value to swap and would come out as a good reply, so it is not
    // added.
    if (const std::string swapped = WithTypesSwapped(result); swapped != result)
        badReplies.push_back(R"({"code":0,"result":)" + swapped + "}");
    for (const std::string& reply : badReplies)
        EXPECT_EQ(Outcome({reply}), operation.failure) << reply;
    EXPECT_EQ(Outcome({.hangUp = true}), operation.failure);
    http.SetOffline(true);
    EXPECT_EQ(Outcome({}), operation.failure);
    http.SetOffline(false);
    // None of these failures may sign the player out or let a half-read reply change the gold.
    EXPECT_EQ(NetworkInfoPref::GetReqToken(), Token);
    EXPECT_EQ(Hub().GoodsModel.Gold.Value(), 0);
    // Drops the errors of the bad replies, so that the count of HandleLogout lines below covers
    // the 501 alone.
    errors.Take();

    const bool resets = operation.on501 != On501::Fails;
    // An operation that resets the game and does not also fail must leave its callback silent,
    // since the screens behind it are gone.
    EXPECT_EQ(Outcome({R"({"code":501})"}), operation.on501 == On501::Resets ? None : operation.failure);
    EXPECT_EQ(NetworkInfoPref::GetReqToken().has_value(), !resets);
    EXPECT_THAT(errors.Take(), testing::Contains(HasSubstr("HandleLogout")).Times(resets ? 1 : 0));
}

// GoogleTest allows only letters, digits and underscores in these names, and they must be unique
// within a table.
const auto NameOf = [](const testing::TestParamInfo<Operation>& info) { return info.param.name; };
INSTANTIATE_TEST_SUITE_P(Account, OperationTest, testing::ValuesIn(AccountOperations()), NameOf);
INSTANTIATE_TEST_SUITE_P(Reward, OperationTest, testing::ValuesIn(RewardOperations()), NameOf);
INSTANTIATE_TEST_SUITE_P(Play, OperationTest, testing::ValuesIn(PlayOperations()), NameOf);
INSTANTIATE_TEST_SUITE_P(Trade, OperationTest, testing::ValuesIn(TradeOperations()), NameOf);

TEST_F(ApiTest, OfflineAnswersAtOnceAndWithoutATokenNothingHappens) {
    http.SetOffline(true);
    Net().UserApi().Leave(owner, note);
    // No frame has run yet: offline, the failure is reported inside the call itself.
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("false"));

    http.SetOffline(false);
    NetworkInfoPref::SetReqToken("");
    Net().UserApi().Leave(owner, note);
    // Without a token the call ends silently, with neither a callback nor a request.
    EXPECT_EQ(Heard(), None);
    EXPECT_THAT(server.TakeRequests(), IsEmpty());
}

TEST_F(ApiTest, PrepareStoresOnlyAKeyThatItCanDecrypt) {
    // The rows build on each other: the first stores a key, and the three that fail after it must
    // leave that key in place.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {R"({"key":"kNVgwLAmELShqVciRhvLMg=="})", "true", "login-key-01"},
        {R"({"key":"AAAAAAAAAAAAAAAAAAAAAA=="})", "false", "login-key-01"},
        {R"({"key":"not base64"})", "false", "login-key-01"},
        {"{}", "false", "login-key-01"},
        {R"({"key":""})", "true", ""}};
    for (const auto& [result, outcome, stored] : cases) {
        AnswerWithResult(result);
        Net().UserApi().Prepare(owner, "english", note);
        EXPECT_EQ(Heard(), outcome) << result;
        EXPECT_EQ(NetworkInfoPref::GetLoginKey(), stored) << result;
    }
    EXPECT_THAT(errors.Take(), testing::Contains(HasSubstr("[prepare decryt error], errorMessge : ")).Times(3));
}

TEST_F(ApiTest, LoginStoresOnlyAUsableTokenOfAnExistingAccount) {
    // A new player, for whom doJoin is true, gets a success but no token yet, so the old one
    // stays. A token that contains a semicolon or a line break is refused, because it is sent in a
    // cookie header and would add to it. The last row shows that null, empty and unknown tutorial
    // ids are skipped without spoiling the login.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {R"({"doJoin":true,"reqToken":"t","tutorials":["T02"]})", "true true -", Token},
        {R"({"nickName":"Ada","tutorials":["T02"]})", "false false -", Token},
        {R"({"reqToken":"a; admin=1"})", "false false -", Token},
        {R"({"reqToken":"a\r\nHost: x"})", "false false -", Token},
        {R"({"reqToken":"t","nickName":"Ada","tutorials":["T03",null,"","T01","T09"]})", "true false Ada", "t"}};
    for (const auto& [result, outcome, stored] : cases) {
        AnswerWithResult(result);
        Net().UserApi().Login(owner, ProviderType::Facebook, "id", note);
        EXPECT_EQ(Heard(), outcome) << result;
        EXPECT_EQ(NetworkInfoPref::GetReqToken(), stored) << result;
    }
    EXPECT_FALSE(TessaroPref::GetBasicTutorial());
    // T02 came only in the first two rows, neither of which signed the player in, so its flag is
    // still set. The two flags around it were cleared by T01 and T03 of the last row.
    EXPECT_TRUE(TessaroPref::GetTutorial());
    EXPECT_FALSE(TessaroPref::GetMyBikeTutorial());
}

TEST_F(ApiTest, SignUpTellsTheNicknameErrorsApart) {
    // 502 and 503 have outcomes of their own, and everything else becomes 3. That includes a reply
    // with code 0 whose token is empty; it logs no error, so only three are expected below.
    for (const auto& [code, outcome] : {std::pair{502, "1 -"}, {503, "2 -"}, {500, "3 -"}, {0, "3 -"}}) {
        server.AnswerWith({fmt::format(R"({{"code":{},"result":{{"reqToken":""}}}})", code)});
        Net().UserApi().GuestLogin(owner, "Ada", note);
        EXPECT_EQ(Heard(), outcome);
    }
    EXPECT_THAT(errors.Take(),
                ElementsAre(HasSubstr("[user/guestLogin][Ada] : 502"), HasSubstr(": 503"), HasSubstr(": 500")));
}

TEST_F(ApiTest, AResultThatLacksWhatTheOperationNeedsIsAFailure) {
    // Each result misses something that all three operations need: the first has no bike, the
    // second no goods, and the third has goods whose gold is 2147483648, one more than an int can
    // hold.
    for (const std::string& result :
         {R"({"success":true,"rewardType":"MY_BIKE",)" + Goods + "}",
          R"({"success":true,"rewardType":"GOLD",)" + Bike + "}",
          R"({"success":true,"rewardType":"CRANK","goods":{"gold":2147483648},)" + Bike + "}"}) {
        AnswerWithResult(result);
        Net().BikeApi().Purchase(owner, "2001", note);
        Net().BikeApi().Reinforce(owner, "2001-9", false, note);
        Net().ItemApi().OpenFreeGold(owner, note);
        RunFrames();
        // The three requests are sent together and answered in the order of the calls.
        EXPECT_THAT(std::exchange(calls, {}), ElementsAre("false - -", "false false - 0 -", BoxFailure)) << result;
    }
    // Remembered because the replies that follow carry no goods and so must leave the gold
    // unchanged.
    const int gold = Hub().GoodsModel.Gold.Value();
    // The slot count is good, but AddSlot needs the goods too and therefore fails as a whole.
    AnswerWithResult(R"({"success":true,"slot":6})");
    Net().StoreApi().Exchange(owner, "i", note);
    Net().BikeApi().BreakUp(owner, "2001-9", note);
    Net().BikeApi().AddSlot(owner, note);
    RunFrames();
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("false -", "false -", "false -1 -")) << "no goods";
    EXPECT_EQ(Hub().GoodsModel.Gold.Value(), gold);
    EXPECT_THAT(errors.Take(), testing::IsSupersetOf({HasSubstr("Reinforced my bike info is null"),
                                                      HasSubstr("Cannot parsing RewardType : GOLD")}));
}

TEST_F(ApiTest, ARefusedBoxPassesTheServersMessageOn) {
    server.AnswerWith({R"({"code":5,"message":"The garage is full."})"});
    Net().ItemApi().OpenMailBox(owner, "m1", note);
    // The server's message takes the place of the reward type, and the reward itself stays empty.
    EXPECT_EQ(Heard(), "false The garage is full. (0,-,,-)");
}

TEST_F(ApiTest, RepliesReachTheModelsEvenWhenTheCallerHasGone) {
    AnswerWithResult("{" + Goods + "}");
    // This call takes no owner and no callback, yet the goods in its reply update both the hub and
    // the preferences.
    Net().PlayApi().EndStage("ROAD0101", 1, 1, 1, 1);
    RunFrames();
    EXPECT_EQ(Hub().GoodsModel.Gold.Value(), 900);
    EXPECT_EQ(TessaroPref::GetCurrentCrank(), 3u);

    Synchronise();
    // One answer serves both requests: the shop reads the goods and bikes, and the settings read
    // the provider types and the two alerts.
    AnswerWithResult(R"({"goods":{"gold":700,"crank":3},"bikes":[{"bikeId":"1003"},{"bikeId":"3006"}],
                         "providerTypes":[3,7],"eventAlert":false,"nightGameAlert":true})");
    Net().ShopApi().List(owner, 200, note);
    Net().SettingApi().Get(owner, note);
    // Clearing the owner before the replies arrive drops the callbacks but not the updates of the
    // models, which the following checks confirm.
    owner.Clear();
    EXPECT_EQ(Heard(), None);
    EXPECT_EQ(Hub().GoodsModel.Gold.Value(), 700);
    EXPECT_EQ(Hub().ShopBikeModels.Items().size(), 2u);
    // Provider 3 is Facebook; the unknown 7 beside it is logged and skipped without losing the
    // rest of the reply.
    EXPECT_TRUE(TessaroPref::IsFbLogin() && Hub().SocialModel.IsFacebookLogin.Value());
    EXPECT_FALSE(TessaroPref::IsGameCenterLogin());
    EXPECT_FALSE(SettingPref::GetEventAlert());
    EXPECT_TRUE(SettingPref::GetNightEventAlert());
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("not supported provider Type : 7")));
}

TEST_F(ApiTest, NoReplyIsHandledAfterTheOneThatResetTheGame) {
    // All three requests get a 501. The achievement only fails and keeps the token, the added slot
    // then resets the game, and the reply for the store is no longer handled. If it were, a second
    // HandleLogout line would be logged.
    server.AnswerWith({R"({"code":501})"});
    Net().PlayApi().CompleteAchievement(owner, "A10001", note);
    Net().BikeApi().AddSlot(owner, note);
    Net().StoreApi().List(owner, note);
    EXPECT_EQ(Heard(), "false");
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("play/complete/achievement - apiResponse Code : 501"),
                                           HasSubstr("HandleLogout")));
}

} // namespace
} // namespace Tessaro
