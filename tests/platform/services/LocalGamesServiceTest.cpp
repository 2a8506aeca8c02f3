#include "platform/services/LocalGamesService.h"

#include "support/StorageTest.h"

namespace {

using namespace Platform;
using namespace testing;
using SignIn = GamesService::SignIn;
using Order = GamesService::ScoreOrder;
using Standing = LocalGamesService::Standing;

class LocalGamesServiceTest : public Testing::StorageTest {
protected:
    /// Records an answer in `answers`.
    GamesService::OnDone Note() {
        return [this](bool success) { answers.push_back(success); };
    }

    void SignInAs(std::size_t identity) {
        service.Authenticate(owner, SignIn::Ask, {});
        service.Choose(identity);
    }

    LocalGamesService& service = engine.AddAs<GamesService, LocalGamesService>();
    DisposableGroup owner;
    std::vector<bool> answers;
};

TEST_F(LocalGamesServiceTest, SignInCanBeCancelledFailOrSucceedAndAnswersLater) {
    service.Authenticate(owner, SignIn::Renew, Note());
    service.Authenticate(owner, SignIn::Ask, Note());
    EXPECT_EQ(service.OpenPage().Value(), LocalGamesService::Page::SignIn);
    service.Close();
    service.Failing = true;
    service.Authenticate(owner, SignIn::Ask, Note());
    EXPECT_FALSE(service.IsAuthenticated());

    service.Failing = false;
    service.Authenticate(owner, SignIn::Ask, Note());
    service.Choose(1);
    EXPECT_THAT(answers, IsEmpty());
    RunFor(0.2);
    EXPECT_THAT(answers, ElementsAre(false, false, false, true));
    EXPECT_EQ(service.UserId(), service.Identities()[1].id);
    EXPECT_EQ(service.OpenPage().Value(), LocalGamesService::Page::None);
}

TEST_F(LocalGamesServiceTest, KeepsEachPlayersBestAcrossAResetAndARestart) {
    service.ReportProgress(owner, "drift", 90, Note());
    SignInAs(0);
    service.ReportScore(owner, "road", 70, Order::LowestFirst);
    SignInAs(1);
    for (const int value : {60, 40, 50}) {
        service.ReportScore(owner, "road", value, Order::LowestFirst);
        service.ReportScore(owner, "endless", value, Order::HighestFirst);
        service.ReportProgress(owner, "drift", static_cast<float>(value));
    }
    RunFor(0.2);
    EXPECT_THAT(answers, ElementsAre(false));
    preferences.DeleteAll();

    LocalGamesService next;
    next.Authenticate(owner, SignIn::Renew, {});
    EXPECT_THAT(next.Achievements(), ElementsAre(Pair("drift", 60)));
    const auto boards = next.Leaderboards();
    ASSERT_THAT(boards, SizeIs(2));
    EXPECT_THAT(boards[0].standings, ElementsAre(Standing{"Copper Fox", 40, true}, Standing{"Swift Heron", 70, false}));
    EXPECT_THAT(boards[1].standings, ElementsAre(Standing{"Copper Fox", 60, true}));

    next.SignOut();
    next.Authenticate(owner, SignIn::Renew, {});
    EXPECT_FALSE(next.IsAuthenticated());
}

} // namespace
