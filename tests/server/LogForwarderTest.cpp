/*
 * Checks what the game sends to its log collector: which entries go out, what they contain and how
 * credentials are masked in them. The canned server plays the collector, so forwarded lines show
 * up among its requests. Masking and reading the Android version are also tested directly, against
 * tables of texts.
 */
#include "server/LogForwarder.h"

#include "NetworkTest.h"
#include "server/DeviceIdentity.h"
#include "server/UserDataManager.h"
#include "server/api/Credentials.h"

namespace Tessaro {
namespace {

using testing::IsEmpty;

class LogForwarderTest : public NetworkTest {
protected:
    LogForwarderTest() { app.Settings.collectorAddress = server.Address(); }
    // The tests log errors on purpose, and these are taken here so that none is left over.
    ~LogForwarderTest() override { errors.Take(); }

    Scripts::Utils::LogForwarder& forwarder = AddManager<Scripts::Utils::LogForwarder>();
};

TEST_F(LogForwarderTest, AnErrorReachesTheCollectorWithoutItsCredentials) {
    AddManager<UserDataManager>();
    TessaroPref::SetNickName("Ada");
    RunFrames();
    // The lone byte 0xFF is not valid UTF-8 and arrives as U+FFFD, while the token becomes three
    // asterisks. The body is the message, a comma and a space, and then the second argument, which
    // is empty here.
    forwarder.HandleLog(std::string("Refused ") + Token + " \xff", "", LogLevel::Error);
    RunFrames();
    EXPECT_THAT(server.TakeRequests(),
                testing::ElementsAre(testing::FieldsAre(
                    "POST", "/_store", "application/json; charset=UTF-8", "",
                    R"({"projectName":"skarvel","projectVersion":"1.0.0","body":"Refused *** )"
                    "\uFFFD"
                    R"(, ",)"
                    R"("osType":"a","osVersion":"1.0","device":"Virtual device","nickName":"Ada"})")));
}

TEST_F(LogForwarderTest, ForwardsErrorsAndExceptionsOnceAndOnlyToANamedCollector) {
    // The collector drops every connection, so each forward fails. That failure must not be
    // forwarded in turn: only the error and the exception are sent, however many frames follow.
    server.AnswerWith({.hangUp = true});
    Log::Info("info");
    Log::Warning("warning");
    Log::Error("error");
    Guarded(Place::current(), [] { throw std::runtime_error("exception"); });
    RunFrames(5);
    EXPECT_EQ(server.TakeRequests().size(), 2u);

    // Without a collector address errors are still logged, but not forwarded.
    app.Settings.collectorAddress.clear();
    Log::Error("error");
    RunFrames(5);
    EXPECT_THAT(server.TakeRequests(), IsEmpty());
}

TEST_F(LogForwarderTest, TheLineOfAForcedSignOutLeavesBeforeTheReset) {
    TessaroPref::SetNickName("Ada");
    TessaroNetworkManager::HandleLogout();
    RunFrames(5);
    const auto requests = server.TakeRequests();
    ASSERT_EQ(requests.size(), 1u);
    // The nickname is part of the body, so the entry has to be put together before the sign-out
    // clears the preferences.
    EXPECT_THAT(requests[0].body, testing::AllOf(testing::HasSubstr("HandleLogout"), testing::HasSubstr("Ada")));
}

TEST_F(LogForwarderTest, MasksCredentialsInTextsThatAreNotQuiteJson) {
    // A value cut off before its closing quote is masked to the end of the text, also when it ends
    // in a backslash. An escaped quote does not end the value, a null stays as it is, and a token
    // in a cookie ends at the next tag.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"reqToken" : "cut sho)", R"({"reqToken" : "***)"},
        {R"({"providerId":"a\"b","nickName":"Ada"})", R"({"providerId":"***","nickName":"Ada"})"},
        {R"({"key":null,"loginKey":"ends in \)", R"({"key":null,"loginKey":"***)"},
        {"<p>Cookie: reqToken=token-8c41f0</p>", "<p>Cookie: reqToken=***</p>"}};
    for (const auto& [text, masked] : cases)
        EXPECT_EQ(Network::MaskCredentials(text), masked);
}

TEST_F(LogForwarderTest, TheVersionIsTheFirstWordWithADottedNumber) {
    // A leading "android" is cut off, so "android7.1" gives 7.1. In the second row the 9 has no
    // dot, so the build name in brackets is taken, with its brackets and in upper case.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"Android OS 8.1.0 / API-27 (opm1.171019)", "8.1.0"},
        {"Android OS 9 / API-28 (ppr1.180610)", "(PPR1.180610)"},
        {"android7.1", "7.1"},
        {"Android OS 9", std::nullopt}};
    for (const auto& [description, version] : cases) {
        app.Device.osVersion = description;
        EXPECT_EQ(DeviceIdentity::AndroidVersion(), version);
    }
}

} // namespace
} // namespace Tessaro
