/*
 * Opens reward boxes from each of their sources, the lobby's timed box, race results, mail and the
 * drone, and checks that what is shown matches what the account owns. Boxes are opened by a tap or
 * by sending the event that asks for them; CloseBox then ends the opening before the next one. The
 * tests also break the normal course, with a lost connection, a stopped clock or a destroyed
 * effect, to show that a reward is given once or not at all. The rewarded videos before a drone's
 * box are covered at the end.
 */
#include "data/models/MailBoxModel.h"
#include "foundation/GameEventManager.h"
#include "foundation/prefs/AchievementPref.h"
#include "foundation/prefs/TessaroPref.h"
#include "foundation/ui/Messages.h"
#include "lobby/box/GachaBoxOpenEffectController.h"
#include "lobby/widgets/DroneController.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/services/LocalVideoService.h"
#include "platform/ui/Image.h"
#include "playtest/flows/LobbyTest.h"
#include "support/EventCounter.h"

namespace Playtest {
namespace {

using namespace Tessaro;
using Effect = GachaBoxOpenEffectController;

class RewardBox : public LobbyTest {
protected:
    /// Stands in for the result screens, whose boxes can hold anything.
    static void OpenPlayBox(const std::string& boxId) {
        GameEventManager::TriggerEvent(GameEvent::OpenPlayBox, std::pair(boxId, 3));
    }

    static std::string ShownAmount() {
        const auto& effect = Find<Effect>();
        std::string amount;
        // Each picture is matched with the digit sprites, and its position in that list is the
        // digit: positions 5, 0, 0 read as "500". A sprite that is not in the list yields the
        // list's length, which spoils the amount and fails the comparison.
        for (const Image* digit : effect._numberPanel->GetAllInTree<Image>())
            amount += std::to_string(std::ranges::find(effect._numberSprites, digit->GetSprite()) -
                                     effect._numberSprites.begin());
        return amount;
    }
};

using RewardedVideo = LobbyTest;

TEST_F(RewardBox, TheTimedBoxGoesThroughItsFourStepsAndItsWait) {
    // Exactly the price of the three paid boxes, 300 + 700 + 2,000. The first box is free.
    game.Server().GiveGoods(Session::Nickname, 3000, 0);
    EnterLobby(game);
    for (const std::string& caption : {TextOf("mainFreeBox"), {"300"}, {"700"}, {"2,000"}}) {
        EXPECT_EQ(game.TextOf("BoxButton"), caption);
        game.Tap("BoxButton");
        // Back during the opening must not reach the lobby behind it, where it would ask whether
        // to leave the game.
        game.Back();
        CloseBox(game);
        EXPECT_FALSE(game.Shows(TextOf("mainExit")));
        ExpectGoodsAsOnServer();
    }
    EXPECT_EQ(game.TextOf("BoxButton"), "12:00");
    // During the wait a tap on the button opens nothing.
    game.Tap("BoxButton");
    EXPECT_FALSE(game.IsVisible("BoxOpening"));

    // Twelve hours less two minutes, given in hours, which leaves 00:02 on the button.
    game.Restart(12 - 2.0 / 60);
    EnterLobby(game);
    ExpectGoodsAsOnServer();
    EXPECT_EQ(game.TextOf("BoxButton"), "00:02");
    // The remaining two minutes are played out live, with five seconds to spare, so the caption
    // must change without a new visit to the lobby.
    game.Until(
        "the free box", [&] { return game.TextOf("BoxButton") == TextOf("mainFreeBox"); }, 125);
    game.Tap("BoxButton");
    CloseBox(game);
    // Four boxes were opened before the wait, so a count of 1 shows that the series began again.
    EXPECT_EQ(ServerAccount().timeBoxesOpened, 1);
}

TEST_F(RewardBox, APaidBoxNeedsItsPriceAndNoMore) {
    EnterLobby(game);
    // Uses up the free box, so that the next one has a price.
    game.Tap("BoxButton");
    CloseBox(game);

    // Only the game's own figure is changed. At 299, one short of the price, the tap must not lead
    // to an opening; at exactly 300 it must.
    Hub().GoodsModel.Gold.Set(299);
    game.Tap("BoxButton");
    EXPECT_TRUE(game.TryUntil([&] { return game.Shows(TextOf("myBikeNoGold")); }, 1));
    game.Tap("Cancel");
    EXPECT_EQ(ServerAccount().timeBoxesOpened, 1);

    Hub().GoodsModel.Gold.Set(300);
    game.Wait(0.5);
    game.Tap("BoxButton");
    CloseBox(game);
    EXPECT_EQ(ServerAccount().timeBoxesOpened, 2);
}

TEST_F(RewardBox, AFailedRequestCanBeCancelledOrRetried) {
    EnterLobby(game);
    game.SetOnline(false);
    game.Tap("BoxButton");
    game.Tap("Cancel");
    game.UntilGone("BoxOpening");
    // A cancelled request has to leave the game ready for the next box, and the free one unspent.
    EXPECT_FALSE(Hub().IsBoxOpen);
    EXPECT_EQ(game.TextOf("BoxButton"), TextOf("mainFreeBox"));

    game.Wait(0.5);
    game.Tap("BoxButton");
    game.Wait(3);
    EXPECT_FALSE(game.IsVisible("BoxClose"));
    game.SetOnline(true);
    // Confirm sends the request again. The button then asks for 300, so the free box was used up
    // by the attempt that succeeded.
    game.Tap("Confirm");
    game.UntilVisible("BoxClose", 1);
    CloseBox(game);
    EXPECT_EQ(game.TextOf("BoxButton"), "300");

    game.SetOnline(false);
    OpenPlayBox("S0010");
    game.UntilVisible("Confirm");
    game.SetOnline(true);
    game.Tap("Confirm");
    // The retry has to go on in the effect already on screen, not put a second one over it.
    EXPECT_EQ(Use<SceneTree>().FindComponents<Effect>().size(), 1);
    CloseBox(game);
    ExpectGoodsAsOnServer();
    errors.Take();
}

TEST_F(RewardBox, GoldIsShownAfterTheIntroEvenWhileGameTimeStands) {
    EnterLobby(game);
    const std::int64_t lifetimeGold = Hub().ProfileModel->CollectedGold.Value();
    // Game time stands still, so the intro and the button after it have to run on a clock that
    // ignores the time scale.
    Use<Clock>().SetTimeScale(0);
    OpenPlayBox("S0010");
    // A tenth of a second before the intro ends the server has already answered, so only the intro
    // still holds the button back.
    game.Wait(Effect::IntroSeconds - 0.1);
    EXPECT_TRUE(Find<Effect>().ServerCompleted.Value());
    EXPECT_FALSE(Find<Effect>()._uiButton->IsActive());

    game.UntilVisible("BoxClose", 1);
    EXPECT_EQ(ShownAmount(), "500");
    EXPECT_EQ(Hub().ProfileModel->CollectedGold.Value(), lifetimeGold + 500);
    // Created just before the box closes, so it counts what the closing itself sends.
    const Testing::EventCounter closings(GameEvent::UIShowPre);
    CloseBox(game);
    EXPECT_EQ(closings.Count(), 1);
}

TEST_F(RewardBox, ABikeIsKeptWhateverBecomesOfItsCard) {
    // Three boxes bring the garage to four bikes and fill it, so the bike in the last box finds no
    // slot.
    game.Server().Edit(Session::Nickname, [](LocalServer::Account& account) { account.slots = 4; });
    EnterLobby(game);
    Hub().NewMailBox.Set(false);

    OpenPlayBox("I0010");
    game.UntilVisible("BoxClose");
    EXPECT_EQ(Find<Effect>().CardParent->ChildCount(), 1);
    CloseBox(game);

    OpenPlayBox("I0020");
    // The effect is destroyed while the box is opening. The bike must still arrive, as the later
    // count of 4 shows.
    Find<Effect>().GetNode().Destroy();
    game.Wait(1);

    // With no bike models left the card has nothing to look up, yet the box must still close and
    // its bike must count.
    Hub().AllBikeModels.clear();
    OpenPlayBox("I0030");
    CloseBox(game);
    EXPECT_EQ(Hub().MyBikesModel->Count.Value(), 4);
    EXPECT_FALSE(Hub().NewMailBox.Value());

    OpenPlayBox("I0010");
    CloseBox(game);
    EXPECT_EQ(Hub().MyBikesModel->Count.Value(), 4);
    EXPECT_TRUE(TessaroPref::GetNewMailBox()) << "a bike that finds no slot waits in the mail";
    errors.Take();

    game.Restart();
    EnterLobby(game);
    // The count is checked again after a restart, so the bikes were stored and not only held in
    // memory.
    EXPECT_EQ(Hub().MyBikesModel->Count.Value(), 4);
}

TEST_F(RewardBox, ARiderInABoxIsShownAndOwnedAtOnce) {
    game.Server().SendMail(Session::Nickname, std::nullopt);
    EnterLobby(game);
    std::string mailId;
    Hub().LoadMailList(Hub(), std::nullopt,
                       [&](bool, const ModelList<MailBoxModel>& mails, bool) { mailId = mails.at(0)->MailId; });
    // The list arrives through a callback that fills mailId, so nothing may use the id before it
    // is set.
    game.Until("the mail", [&] { return !mailId.empty(); });
    // Attached only now, as the server drops a rider's mail once it has listed it.
    game.Server().Edit(Session::Nickname, [](LocalServer::Account& account) {
        account.mail.back().reward = LocalServer::Reward{.rewardForm = "CHARACTER", .characterId = "JH"};
    });

    const Testing::EventCounter opened(GameEvent::MailBoxOpened);
    const auto open = [&] {
        GameEventManager::TriggerEvent(GameEvent::OpenMailBox, std::pair(mailId, Effect::BoxType::RAINBOW));
    };
    open();
    game.UntilVisible("WonRider");
    CloseBox(game);
    EXPECT_THAT(TessaroPref::GetCharacters(), testing::Contains("JH"));

    // The same mail is opened again after its rider was handed out. The server refuses, and the
    // count of opened mails stays at 1.
    open();
    game.UntilVisible("Cancel");
    EXPECT_FALSE(game.Shows(TextOf("networkError"))) << "the server's own reason is given";
    game.Tap("Cancel");
    game.UntilGone("BoxOpening");
    EXPECT_EQ(opened.Count(), 1);
    errors.Take();
}

TEST_F(RewardBox, ADroneInTheWorldOpensItsBoxWhenHit) {
    EnterLobby(game);
    Node& drone = Node::Create("WorldDrone");
    drone.SetTag("Drone");
    drone.SetPosition({0, 1, 0});
    // The sphere gives a tap on the screen something to hit in the world.
    drone.Add<Collider>(SphereShape{.radius = 0.3f}, ContactLayer{}, ColliderKind::Trigger);
    // The assignment sets the drone's camera and keeps it here as well, to work out where the
    // drone appears on the screen.
    const auto camera = drone.Add<Ui::main::DroneController>()._droneCamera = Use<SceneTree>().FindComponent<Camera>();

    // A tap beside the drone must leave it alone; the next one lands on its position as the camera
    // projects it.
    game.Tap(game.At(0.1f, 0.5f));
    EXPECT_TRUE(drone.IsActive());
    game.Tap(Vec2(camera->WorldToScreen(drone.Position())));
    EXPECT_FALSE(drone.IsActive());
    CloseBox(game);
}

TEST_F(RewardedVideo, TheDronesBoxOpensAfterAVideoWatchedInTheForeground) {
    EnterLobby(game);
    game.Tap("DroneButton");
    game.UntilVisible("VideoScreen");
    EXPECT_EQ(Use<Clock>().TimeScale(), 0);
    game.SetBackground(true);
    // More than the video's whole length passes in the background, yet it cannot be collected:
    // only time in the foreground counts as watched.
    game.Wait(LocalVideoService::VideoSeconds + 1);
    game.SetBackground(false);
    EXPECT_FALSE(game.IsVisible("VideoCollect"));

    WatchVideo(game);
    CloseBox(game);
    EXPECT_EQ(Use<Clock>().TimeScale(), 1);
    EXPECT_EQ(AchievementPref::GetADsCount(), 1);
    EXPECT_FALSE(game.IsVisible("DroneButton"));
    ExpectGoodsAsOnServer();

    // Six minutes later and after a restart the drone still stays away, so its pause outlives the
    // session.
    game.Restart(0.1);
    EnterLobby(game);
    game.Wait(3);
    EXPECT_FALSE(game.IsVisible("DroneButton"));
}

TEST_F(RewardedVideo, NothingIsGivenForAVideoThatIsAbandonedFailsOrIsNeverAskedFor) {
    EnterLobby(game);
    // Counts over all three cases below: a video left early, one that fails, and a drone nobody
    // taps.
    const Testing::EventCounter boxes(GameEvent::OpenDroneBox);
    game.Tap("DroneButton");
    game.UntilVisible("VideoScreen");
    game.Back();
    game.UntilGone("VideoScreen");
    // Leaving the video has to set the clock going again, and the same press of Back must not also
    // ask about quitting.
    EXPECT_EQ(Use<Clock>().TimeScale(), 1);
    EXPECT_FALSE(game.Shows(TextOf("mainExit")));

    Use<LocalVideoService>().Failing = true;
    GameEventManager::TriggerEvent(GameEvent::ShowDrone);
    // Gives the drone that was just called time to appear.
    game.Wait(1.5);
    game.Tap("DroneButton");
    game.Until("the complaint", [&] { return game.Shows(TextOf("networkError")); });
    game.Tap("Confirm");
    // A loading state left behind by the failed video would outlast the error message.
    EXPECT_FALSE(Hub().IsLoading);

    GameEventManager::TriggerEvent(GameEvent::ShowDrone);
    // The untouched drone is still there after 29 s and must be gone by 31 s, without having
    // opened a box.
    game.Wait(29);
    EXPECT_TRUE(game.IsVisible("DroneButton"));
    game.UntilGone("DroneButton", 2);
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(AchievementPref::GetADsCount(), 0);
}

} // namespace
} // namespace Playtest
