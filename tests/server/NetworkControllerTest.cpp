/*
 * Checks the controller that reacts to game events by showing the loading spinner, storing the
 * push token and renewing the bike shop. A shop cycle lasts three hours, and the preferences hold
 * the time at which the current one began. The tests set that time and the server clock, raise
 * RefreshShopList or let time run, and then look at the requests and the new cycle start.
 */
#include "server/NetworkController.h"

#include "NetworkTest.h"
#include "platform/core/Pool.h"
#include "platform/services/PushService.h"
#include "support/EventCounter.h"

namespace Tessaro {
namespace {

using testing::IsEmpty;

class NetworkControllerTest : public NetworkTest {
protected:
    static constexpr std::int64_t Now = 1'700'000'000'000;
    static constexpr std::int64_t Second = 1000;
    static constexpr std::int64_t Cycle = 3 * 60 * 60 * Second;

    NetworkControllerTest() {
        // The push service is registered before the controller is added, as the controller obtains
        // the push token from it.
        engine.AddAs<PushService, LocalPushService>();
        Net().GetNode().Add<Controllers::NetworkController>();
        AnswerWithResult(R"({"bikes":[]})");
    }

    static void Raise(GameEvent event, const Payload& payload = {}) { GameEventManager::TriggerEvent(event, payload); }

    // Both times must be set before the event, because the controller compares them to decide
    // whether a renewal is due.
    static void RefreshWithCycleBegunAt(std::int64_t time) {
        TessaroPref::SetLastShopTimer(time);
        CTime::Instance().SetInitTime(Now);
        Raise(GameEvent::RefreshShopList);
    }
};

TEST_F(NetworkControllerTest, ThereIsNeverMoreThanOneSpinner) {
    std::vector<Ref<Node>> spinners;
    // The template notes each node it builds, so the length of the list is the number of spinners
    // created, not the number shown.
    const Template spinner("NetworkLoading", [&](Node& node) { spinners.push_back(node); });
    Pool& pool = Use<Pools>().Get("BasicUiPool");
    pool.Offer(spinner);

    Raise(GameEvent::UILoading, true);
    Raise(GameEvent::UILoading, true);
    ASSERT_EQ(spinners.size(), 1u);
    EXPECT_TRUE(Hub().IsLoading);
    Raise(GameEvent::UILoading, false);
    EXPECT_FALSE(Hub().IsLoading || pool.IsSpawned(*spinners[0]));

    // One that went with its scene must not leave the screens deaf.
    Raise(GameEvent::UILoading, true);
    // The spinner is destroyed while loading is still on, and the closing event must clear
    // IsLoading without touching the lost node.
    Use<Pools>().DestroyAll();
    RunFrames();
    Raise(GameEvent::UILoading, false);
    EXPECT_FALSE(Hub().IsLoading);
}

TEST_F(NetworkControllerTest, ThePushTokenIsStoredAndOutlivesThePreferences) {
    RunFrames(3);
    const std::string token = NetworkInfoPref::GetPushToken();
    EXPECT_FALSE(token.empty());
    // InitAll wipes the stored token, so the second controller has to fetch it again and gets the
    // same one.
    TessaroPref::InitAll();
    AddManager<Controllers::NetworkController>();
    RunFrames(3);
    EXPECT_EQ(NetworkInfoPref::GetPushToken(), token);
}

TEST_F(NetworkControllerTest, ARenewalKeepsTheCycleInPhase) {
    // The start moves on by whole cycles only. One cycle and 5 seconds ago becomes 5 seconds ago,
    // and 4000 cycles and 61 seconds become 61 seconds. A renewal 10 seconds early completes no
    // cycle, so the start stays. Zero means that no cycle was ever stored, and the start is then
    // set exactly one cycle back.
    const std::pair<std::int64_t, std::int64_t> cases[] = {{Now - Cycle - 5 * Second, Now - 5 * Second},
                                                           {Now - 4000 * Cycle - 61 * Second, Now - 61 * Second},
                                                           {Now - Cycle + 10 * Second, Now - Cycle + 10 * Second},
                                                           {0, Now - Cycle}};
    const Testing::EventCounter closings(GameEvent::UIShowClosed);
    for (const auto& [last, next] : cases) {
        RefreshWithCycleBegunAt(last);
        // The second event comes while the first request is still open, and it must add neither a
        // request nor another closing of the shop.
        Raise(GameEvent::RefreshShopList);
        EXPECT_TRUE(Hub().ShopClosed.Value());
        RunFrames();
        EXPECT_EQ(server.TakeRequests().size(), 1u);
        EXPECT_EQ(TessaroPref::GetLastShopTimer(), next);
        EXPECT_FALSE(Hub().ShopClosed.Value());
    }
    EXPECT_EQ(closings.Count(), 4);
    EXPECT_TRUE(Hub().AlertModel.BikeShopAlert.Value());
}

TEST_F(NetworkControllerTest, SendsNothingTooEarlyOrOffline) {
    // Eleven seconds before the end of the cycle is too early, whereas ten seconds is accepted in
    // the test above.
    RefreshWithCycleBegunAt(Now - Cycle + 11 * Second);
    EXPECT_THAT(errors.Take(), testing::ElementsAre(testing::HasSubstr("Duplicate request")));

    http.SetOffline(true);
    RefreshWithCycleBegunAt(Now - Cycle);
    http.SetOffline(false);
    RunFor(3);
    EXPECT_THAT(server.TakeRequests(), IsEmpty());
    // The cycle start has still moved on by one cycle to Now, so nothing is due once the network
    // is back.
    EXPECT_EQ(TessaroPref::GetLastShopTimer(), Now);
}

TEST_F(NetworkControllerTest, AFailedRenewalIsRetriedEveryTwoSecondsUntilItSucceeds) {
    server.AnswerWith({R"({"code":500})"});
    TessaroPref::SetLastShopTimer(Now - Cycle);
    // No event is raised here: the controller itself notices, as time runs, that the cycle is
    // over.
    CTime::Instance().SetInitTime(Now);
    RunFor(6);
    EXPECT_EQ(server.TakeRequests().size(), 3u) << "after 1, 3 and 5 seconds";

    AnswerWithResult("{}");
    RunFor(10);
    // The first success ends the retries; ten more seconds would otherwise bring about five
    // requests. A reply without a bike list counts as a success.
    EXPECT_EQ(server.TakeRequests().size(), 1u);
}

} // namespace
} // namespace Tessaro
