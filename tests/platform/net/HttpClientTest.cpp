/*
 * Sends requests to a canned server and checks when answers arrive, in what order requests go out
 * and what happens when the owner, the network or the engine goes away. A test queues requests,
 * runs frames and then compares what the handlers noted with what the server received. The two can
 * differ on purpose, as a request may reach the server although its handler is gone.
 */
#include "platform/net/HttpClient.h"

#include "platform/core/Node.h"
#include "support/CannedServer.h"
#include "support/EngineTest.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using Request = Testing::CannedServer::Request;

class HttpClientTest : public Testing::EngineTest {
protected:
    // Puts answers and failures into one list, in order of arrival: a response becomes "404 gone",
    // none at all becomes "missing".
    HttpClient::Handler Note() {
        return [this](const std::optional<HttpResponse>& response) {
            outcomes.push_back(response ? std::to_string(response->status) + " " + response->body : "missing");
        };
    }

    Testing::CannedServer server;
    HttpClient& http = engine.Add<HttpClient>();
    DisposableGroup owner;
    std::vector<std::string> outcomes;
};

TEST_F(HttpClientTest, AnswersInALaterFrameWhateverTheStatus) {
    server.AnswerWith({.body = "gone", .status = 404});
    http.Send(owner, {server.Address() + "/a", {"Cookie: k=v"}, "body"}, Note());
    http.Get(owner, server.Address() + "/b", Note());
    // Neither the sending nor this call may run a handler; answers are handed out by later frames.
    engine.Settle();
    EXPECT_THAT(outcomes, IsEmpty());

    RunFrames();
    EXPECT_THAT(outcomes, ElementsAre("404 gone", "404 gone"));
    EXPECT_THAT(server.TakeRequests(), ElementsAre(testing::FieldsAre("POST", "/a", testing::_, "k=v", "body"),
                                                   testing::FieldsAre("GET", "/b", "", "", "")));
}

TEST_F(HttpClientTest, FramesAloneCarryRequestsThroughInTheOrderSent) {
    constexpr std::size_t Count = 20;
    for (std::size_t i = 0; i < Count; ++i)
        http.Send(owner, {.url = server.Address() + "/", .body = std::to_string(i)}, Note());
    // How many frames this takes depends on the server, so they run until the last answer is in.
    while (outcomes.size() < Count)
        engine.RunFrame(FrameSeconds, Drawing::Off);

    const std::vector<Request> requests = server.TakeRequests();
    ASSERT_EQ(requests.size(), Count);
    for (std::size_t i = 0; i < Count; ++i)
        EXPECT_EQ(requests[i].body, std::to_string(i));
}

TEST_F(HttpClientTest, ARequestOutlivesItsOwnerButItsCallbackDoesNot) {
    http.Get(owner, server.Address() + "/first", Note());
    http.Get(owner, server.Address() + "/queued", Note());
    owner.Clear();
    RunFrames();
    EXPECT_THAT(outcomes, IsEmpty());
    EXPECT_EQ(server.TakeRequests().size(), 2u);

    // The reply comes while the component that asked is already freed: its handler would write into it.
    struct Asker : Component {
        std::string reply;
    };
    server.AnswerWith({.body = "late", .delayMs = 100});
    Asker& asker = Node::Create("asker").Add<Asker>();
    http.Get(asker, server.Address() + "/slow", [&asker](const std::optional<HttpResponse>& response) {
        asker.reply = response ? response->body : "missing";
    });
    // This frame gets the request under way, and the one after Destroy frees the component while
    // the server still holds its answer back.
    engine.RunFrame(FrameSeconds, Drawing::Off);
    asker.GetNode().Destroy();
    engine.RunFrame(FrameSeconds, Drawing::Off);
    http.Get(owner, server.Address() + "/after", Note());
    RunFrames();
    EXPECT_THAT(outcomes, ElementsAre("200 late"));
}

TEST_F(HttpClientTest, SendsNothingOfflineOrToAnAddressOrWithAHeaderThatIsUnsafe) {
    http.Get(owner, "file:///etc/hostname", Note());
    http.Get(owner, "", Note());
    // The line break would begin a second header.
    http.Send(owner, {server.Address() + "/", {"Cookie: a\r\nX-Smuggled: 1"}}, Note());
    http.SetOffline(true);
    http.Get(owner, server.Address() + "/", Note());
    // The state counts at the time of Get: the request made offline stays refused although the
    // switch is back before a frame runs.
    http.SetOffline(false);
    http.Get(owner, server.Address() + "/online", Note());
    RunFrames();
    EXPECT_THAT(outcomes, ElementsAre("missing", "missing", "missing", "missing", "200 "));
    EXPECT_THAT(server.TakeRequests(), ElementsAre(Field(&Request::path, "/online")));
}

TEST_F(HttpClientTest, ADroppedConnectionAndATimeOutFailWithoutASecondTry) {
    server.AnswerWith({.hangUp = true});
    http.Send(owner, {.url = server.Address() + "/", .body = "buy"}, Note());
    RunFrames();
    // A request the server has seen may have taken effect, so sending it again could buy twice.
    EXPECT_EQ(server.TakeRequests().size(), 1u);

    server.AnswerWith({.delayMs = 500});
    http.TimeOut = std::chrono::milliseconds(20);
    http.Get(owner, server.Address() + "/", Note());
    RunFrames();
    EXPECT_THAT(outcomes, ElementsAre("missing", "missing"));
}

TEST(HttpClientShutdown, TheLastRequestsStillGetOut) {
    Testing::CannedServer server;
    {
        // No frame runs, so the request is still waiting when the engine is destroyed at the end
        // of this scope; the server outlives it.
        Engine engine;
        HttpClient& http = engine.Add<HttpClient>();
        http.Send(http, {.url = server.Address() + "/", .body = "result"}, {});
    }
    EXPECT_THAT(server.TakeRequests(), ElementsAre(Field(&Request::body, "result")));
}

} // namespace
} // namespace Platform
