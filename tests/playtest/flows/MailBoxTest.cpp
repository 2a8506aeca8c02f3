/*
 * Plays through the mail box against the local server: collecting rewards, loading pages, losing
 * the network and going back. Tests put mail on the server first and then enter the lobby, open
 * the box and work on rows by their index. Results are compared on both sides, in the server's
 * account and in the game's models, and some tests restart to see what was kept. Where the network
 * is cut, it is restored before the tap that asks again.
 */
#include "playtest/flows/LobbyTest.h"

#include "foundation/prefs/TessaroPref.h"
#include "lobby/main/CharacterBikeManager.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/UiInspector.h"
#include "playtest/driver/MailSteps.h"
#include "support/EventCounter.h"

namespace Playtest {
namespace {

using namespace Tessaro;
using LocalServer::Account;
using testing::HasSubstr;

class MailBoxTest : public LobbyTest {
protected:
    // Each test starts without older mail, so row numbers and counts depend only on what it sends
    // itself.
    MailBoxTest() { ClearMail(game); }

    /// In the order of the list, newest first.
    void Send(const std::vector<Mails::Attachment>& mails) {
        // Sent from last to first: of {Gold, Cranks} the cranks go out first, so the gold is newer
        // and stands in row 0.
        for (auto mail = mails.rbegin(); mail != mails.rend(); ++mail)
            game.Server().SendMail(Session::Nickname, *mail);
    }

    // Looked up anew at each call, because a restart or a reopened box may have replaced the list.
    static RecyclingList& List() { return FindVisible("Mails").value().node->Require<RecyclingList>(); }

    // The pause lets the list come to rest and a page request run before the caller counts rows.
    void ScrollDown() {
        game.Drag(game.At(0.5f, 0.3f), game.At(0.5f, 0.75f), 0.4);
        game.Wait(1.5);
    }

    // Starts and ends with the mail box open, so calls can follow one another. It fits only
    // rewards that show a box; the rider and the refused cases tap through the steps themselves.
    void Collect(int row) {
        ReadMail(game, row);
        game.Tap("Collect");
        CloseBox(game);
    }

    void Reopen() {
        game.Restart();
        EnterLobby(game);
        OpenMail(game);
    }
};

TEST_F(MailBoxTest, EachKindIsCollectedOnceAndKept) {
    Send({Mails::Gold(700), Mails::Cranks(9), Mails::Bike("1005"), Mails::Box("SILVER_BOX", "M0004"), Mails::Rider()});
    EnterLobby(game);
    const Account before = ServerAccount();
    EXPECT_TRUE(game.IsVisible("MailButton/Badge"));
    OpenMail(game);
    EXPECT_FALSE(game.IsVisible("MailButton/Badge"));

    // Collected mails keep their rows until the box is loaded again: row 3 is still the box, row 4
    // the rider, and row 0 can be opened a second time below.
    for (const int row : {0, 1, 2})
        Collect(row);
    EXPECT_EQ(ServerAccount().gold, before.gold + 700);
    EXPECT_EQ(ServerAccount().crank, before.crank + 9);
    EXPECT_EQ(ServerAccount().bikes.back().bikeId, "1005");
    Collect(3);
    // What the box holds is not fixed here, so only a rise beyond the 700 is asked for. The next
    // line then compares the exact amounts of game and server.
    EXPECT_GT(ServerAccount().gold, before.gold + 700);
    ExpectGoodsAsOnServer();

    // Created after the four collections, so it counts only what a second tap on an already
    // collected mail would open.
    const Testing::EventCounter openings(GameEvent::OpenMailBox);
    ReadMail(game, 0);
    game.Tap("Collect");
    EXPECT_EQ(openings.Count(), 0);
    game.Back();

    // A rider opens no box. The mail popup closes by itself to show the new character, so Collect
    // with its CloseBox would not fit here.
    ReadMail(game, 4);
    game.Tap("Collect");
    EXPECT_FALSE(game.IsVisible("MailPopup"));
    EXPECT_EQ(Find<CharacterBikeManager>().CharacterId, "JH") << "the showroom is in view";

    Reopen();
    ExpectGoodsAsOnServer();
    EXPECT_TRUE(Hub().MyBikesModel->Owns("1005"));
    EXPECT_EQ(TessaroPref::GetCharacterId(), "JH");
    EXPECT_THAT(TessaroPref::GetCharacters(), testing::Contains("JH"));
    EXPECT_EQ(List().Count(), 0);
}

// The 25 mails come in pages of ten, so the list grows from 10 to 20 to 25.
TEST_F(MailBoxTest, PagesArriveOnceEachAndTheListKeepsItsPlace) {
    Send(std::vector(25, Mails::Text()));
    EnterLobby(game);
    OpenMail(game);
    EXPECT_EQ(List().Count(), 10);

    // Reaching the end while offline asks for the next page and fails. After Cancel a second
    // question would mean that one scroll had sent several requests.
    game.SetOnline(false);
    ScrollDown();
    game.Tap("Cancel");
    game.Wait(1);
    EXPECT_FALSE(game.IsVisible("Cancel")) << "one request, so one question";
    EXPECT_EQ(List().Count(), 10);

    // Scrolling again raises the question anew. The network returns before Confirm, so the
    // repeated request brings rows 10 to 19.
    ScrollDown();
    game.SetOnline(true);
    game.Tap("Confirm");
    game.Wait(0.5);
    EXPECT_EQ(List().Count(), 20);
    // Index 9 was the last row before the page came; a list that jumped back to the top would show
    // a smaller one.
    EXPECT_GE(List().LastVisible(), 9);

    for (int drag = 0; drag < 6; ++drag)
        ScrollDown();
    EXPECT_EQ(List().Count(), 25);
    EXPECT_EQ(List().LastVisible(), 24);

    game.Back();
    OpenMail(game);
    EXPECT_EQ(List().Count(), 10);
    EXPECT_EQ(List().FirstVisible(), 0);
}

TEST_F(MailBoxTest, OfflineItSaysSoAndLosesNothing) {
    Send({Mails::Gold(700)});
    EnterLobby(game);
    const int gold = ServerAccount().gold;
    game.SetOnline(false);
    OpenMail(game);
    EXPECT_TRUE(game.Shows("Could not reach the server"));
    // A failed request must not look like an empty mail box.
    EXPECT_FALSE(game.Shows("No mail"));
    game.SetOnline(true);
    game.Tap("Confirm");
    game.UntilVisible("RewardMail");
    game.Wait(0.5);

    ReadMail(game, 0);
    game.SetOnline(false);
    game.Tap("Collect");
    game.Tap("Cancel");
    game.Wait(0.5);
    // A cancelled collection must leave the server's gold alone; the same mail then pays its 700
    // further down.
    EXPECT_EQ(ServerAccount().gold, gold);

    game.SetOnline(true);
    Collect(0);
    EXPECT_EQ(Hub().GoodsModel.Gold.Value(), gold + 700);
    Reopen();
    EXPECT_TRUE(game.Shows("No mail"));
}

TEST_F(MailBoxTest, ABikeWaitsWhileTheGarageIsFull) {
    FillGarage(game);
    game.Server().GiveGoods(Session::Nickname, 1000, 0);
    Send({Mails::Bike("1005")});
    EnterLobby(game);
    OpenMail(game);
    ReadMail(game, 0);
    game.Tap("Collect");
    game.Wait(1);
    EXPECT_TRUE(game.IsVisible("GarageFull"));
    // The refused bike stays in the mail on the server, so it can be collected once there is a
    // slot.
    EXPECT_EQ(ServerAccount().mail.size(), 1u);

    // Two steps back lead to the main screen, where GarageButton can be tapped.
    game.Back();
    game.Back();
    for (const char* button : {"GarageButton", "AddSlot", "Confirm"})
        game.Tap(button);
    game.Back();
    OpenMail(game);
    Collect(0);
    EXPECT_TRUE(Hub().MyBikesModel->Owns("1005"));
    EXPECT_EQ(ServerAccount().bikes.back().bikeId, "1005");
}

TEST_F(MailBoxTest, TheBackKeyLeavesAloneWhatLiesUnderABoxOrAMessage) {
    Send({Mails::Gold(700)});
    EnterLobby(game);
    game.SetOnline(false);
    OpenMail(game);
    // The question about the network is on top. Had the key closed it or the popup below, Confirm
    // could not be tapped afterwards.
    game.Back();
    game.SetOnline(true);
    game.Tap("Confirm");
    game.UntilVisible("RewardMail");
    game.Wait(0.5);

    ReadMail(game, 0);
    game.Tap("Collect");
    // Pressed while the reward is being shown; the mail popup beneath must still stand once the
    // box is closed.
    game.Back();
    CloseBox(game);
    EXPECT_TRUE(game.IsVisible("MailPopup"));
}

TEST_F(MailBoxTest, TextsAndUnknownRewardsCanBeReadAndClosed) {
    Send({Mails::Text(), Mails::Text()});
    // Both mails start out alike, so it does not matter which of them the list shows first.
    game.Server().Edit(Session::Nickname, [](Account& account) {
        account.mail[0].reward = LocalServer::Reward{.rewardForm = "JETPACK"};
        account.mail[0].infinity = true;
        // Moves the mail back by 80 - 0.5 = 79.5 days. The half day keeps the count away from the
        // change between two days, so the time the test takes cannot alter "10d left".
        account.mail[1].createTime -= 80 * LocalServer::Day - LocalServer::Day / 2;
    });
    EnterLobby(game);
    OpenMail(game);
    EXPECT_THAT(game.TextOf("TextMail"), HasSubstr("10d left"));
    EXPECT_THAT(game.TextOf("RewardMail"), testing::Not(HasSubstr("left")));

    for (const int row : {0, 1}) {
        ReadMail(game, row);
        EXPECT_NE(game.TextOf("Letter"), "");
        EXPECT_FALSE(game.IsVisible("Collect"));
        // Back must close the letter alone, since the next turn reads another row of the same mail
        // box.
        game.Back();
        EXPECT_FALSE(game.IsVisible("MailDetail"));
    }
    game.Back();
    EXPECT_FALSE(game.IsVisible("MailPopup"));

    // Tapped directly instead of through OpenMail, because Back has to come before the first page
    // has arrived.
    game.Tap("MailButton");
    game.Back();
    game.Wait(1);
    EXPECT_FALSE(Hub().IsLoading) << "closing before the first page takes the spinner along";
}

} // namespace
} // namespace Playtest
