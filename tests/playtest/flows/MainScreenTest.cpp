/*
 * Checks the main screen: its buttons, the quit question, the banners, the camera around the bike
 * and the wheel effects. Most tests enter the lobby, act by taps and drags, and then read the
 * components found in the scene tree. Those components belong to the running scene, so after a
 * restart they are looked up again. Banner and bike tests also change the Hub's models directly
 * and then wait or rebuild to see the screen follow.
 */
#include "foundation/ui/Messages.h"
#include "lobby/UIController.h"
#include "lobby/main/CharacterBikeManager.h"
#include "lobby/main/EventCarousel.h"
#include "lobby/main/EventComponent.h"
#include "lobby/main/EventIndicatorControllers.h"
#include "lobby/widgets/GoodsPresenter.h"
#include "lobby/widgets/MainCurrentBikePresenter.h"
#include "platform/core/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/PageScroller.h"
#include "playtest/flows/LobbyTest.h"
#include "race/bike/BikeController.h"
#include "scenes/menu/Widgets.h"

namespace Playtest {
namespace {

using namespace Tessaro;
using namespace Tessaro::Ui::main;
using MainScreen = LobbyTest;

// Counts only direct children of the rear wheel whose name starts with "E_". The node must have a
// bike below it, since the result of the search is used without a check.
int WheelEffectsUnder(const Node& root) {
    const auto isEffect = [](const Node* node) { return node->Name().starts_with("E_"); };
    return static_cast<int>(std::ranges::count_if(root.GetInTree<BikeController>()->RearWheel->Children(), isEffect));
}

// One million itself is still written in full. Above it the count is divided by 1000 and the rest
// dropped: 1,000,001 becomes "1,000K".
TEST(GoodsBar, CountsAboveAMillionInThousands) {
    EXPECT_EQ(GoodsPresenter::FormatCount(1'000'000), "1,000,000");
    EXPECT_EQ(GoodsPresenter::FormatCount(1'000'001), "1,000K");
    EXPECT_EQ(GoodsPresenter::FormatCount(1'500'000), "1,500K");
}

TEST_F(MainScreen, EachButtonLeadsToItsScreenAndPausesTheShowroom) {
    // The screen is a pointer to a member, so the table names a field and the loop reads it from
    // the live controller with ui.*way.screen.
    struct Way {
        const char* button;
        Ref<Node> UIController::*screen;
        bool withGoods;
    };
    EnterLobby(game);
    // These references hold for the whole test because it never restarts the game.
    const auto& ui = Find<UIController>();
    const auto& showroom = Find<CharacterBikeManager>();

    for (const Way way : {Way{"StartButton", &UIController::stageUIObject, false},
                          Way{"GarageButton", &UIController::myBikeUIObject, true},
                          Way{"ShopButton", &UIController::bikeShopUIObject, true},
                          Way{"ProfileButton", &UIController::profileUIObject, false},
                          Way{"SettingsButton", &UIController::settingUIObject, false},
                          Way{"StoreButton", &UIController::storeUIObject, false}}) {
        SCOPED_TRACE(way.button);
        game.Tap(way.button);
        game.Wait(1);
        EXPECT_EQ(ui.CurrentUI(), ui.*way.screen);
        // StoreButton is part of the main screen too, so it also tells whether the opened screen
        // shows it: the garage and the shop do, the other four do not.
        EXPECT_EQ(game.IsVisible("StoreButton"), way.withGoods);
        EXPECT_FALSE(showroom._characterCamera->IsActive());

        // The event is the same way home from each screen. The next button can only be tapped once
        // the main screen is back.
        GameEventManager::TriggerEvent(GameEvent::UIMain);
        game.UntilVisible("StartButton");
        EXPECT_TRUE(showroom._characterCamera->IsActive());
        // Coming back must not put a second bike beside the first.
        EXPECT_EQ(showroom.GetNode().GetAllInTree<BikeController>().size(), 1);
    }
    EXPECT_FALSE(game.IsVisible("ShopButton/Badge"));
}

TEST_F(MainScreen, TheBackKeyAsksOnceBeforeQuitting) {
    EnterLobby(game);
    // Two presses but one Cancel: if each press had opened its own question, one would still be
    // showing.
    game.Back();
    game.Back();
    game.Tap("Cancel");
    game.Wait(0.5);
    EXPECT_FALSE(game.Shows(TextOf("mainExit")));
    EXPECT_FALSE(Use<Application>().IsQuitRequested());

    game.Back();
    game.Tap("Confirm");
    EXPECT_TRUE(Use<Application>().IsQuitRequested());
}

TEST_F(MainScreen, BannersTurnAndLoseTheirMarkForGoodWhenTapped) {
    EnterLobby(game);
    const PageScroller& pages = *Find<EventCarousel>()._scroller;
    std::vector<int> turns;
    pages.PageChanged.Subscribe(Find<EventCarousel>(), [&](int page) { turns.push_back(page); });
    // The carousel starts on page 0, so three turns over three banners give 1, 2 and then 0 again.
    game.Until("a round of the banners", [&] { return turns.size() == 3; });
    EXPECT_THAT(turns, testing::ElementsAre(1, 2, 0));
    EXPECT_EQ(Find<EventComponent>().MainImage->GetSprite().texture->Width(), 360) << "the server's picture";

    // Lets page 0 settle, so the tap hits the first banner. That is why banner 0 has lost its mark
    // after the restart, while banner 1, shown but not tapped, keeps it.
    game.Wait(1);
    game.Tap("Banners");
    EXPECT_EQ(Find<UIController>().CurrentUI(), Find<UIController>().bikeShopUIObject);

    game.Restart();
    EnterLobby(game);
    const auto banners = Use<SceneTree>().FindComponents<EventComponent>();
    EXPECT_FALSE(banners.at(0)->NewButton->IsActive());
    EXPECT_TRUE(banners.at(1)->NewButton->IsActive());
}

TEST_F(MainScreen, BannersFollowTheNoticesAndTrustOnlyWebAddresses) {
    EnterLobby(game);
    auto& notices = Hub().EventModel.Events;
    std::vector<std::string> opened;
    Use<Application>().UrlRequested.Subscribe(Hub(), [&](const std::string& url) { opened.push_back(url); });
    // Lies on the game's own server, so this picture fails for being missing and not for its kind
    // of address.
    const std::string missingPicture = Use<Application>().Settings.serverAddress + "pictures/missing.png";

    // Starting from an empty list gives each turn exactly one notice, hence one indicator, and no
    // page once it is removed.
    notices.Clear();
    // The first notice has a local file as link and as picture, and neither may be used. The
    // second has a web link that must open, while its missing picture leaves the old sprite in
    // place.
    for (const auto& [link, picture] : {std::pair<std::string, std::string>("file:///etc/passwd", "file:///etc/passwd"),
                                        {"https://example.org/news", missingPicture}}) {
        notices.Add(std::make_shared<EventNotice>(
            EventNotice{.EventText = "News", .LandingPage = LandingPage::Link, .ImagePath = picture, .Link = link}));
        const Sprite before = Find<EventComponent>().MainImage->GetSprite();
        // One second more than a page is shown, so the carousel has had a turn in which to take up
        // the changed notices.
        game.Wait(EventCarousel::SecondsPerPage + 1);
        game.Tap("Banners");
        EXPECT_EQ(Find<EventComponent>().MainImage->GetSprite(), before);
        EXPECT_EQ(Find<EventIndicatorControllers>().TotalCount(), 1);

        notices.RemoveAt(0);
        game.Wait(EventCarousel::SecondsPerPage + 1);
        EXPECT_EQ(Find<EventCarousel>()._scroller->PageCount(), 0);
    }
    // Both banners were tapped, but only the web link may have been requested.
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/news"));
}

TEST_F(MainScreen, DraggingSwingsTheCameraWithinItsBounds) {
    EnterLobby(game);
    const Node& camera = *Find<CharacterBikeManager>()._characterCamera;
    const Vec3 rest = camera.Euler();
    // Takes the shortest way around the circle, from -180 to 180 degrees: with rest at 5 and the
    // camera at 350, the difference of 345 becomes -15. Axis 0 is up and down, axis 1 is sideways.
    const auto turned = [&](int axis) { return std::remainder(camera.Euler()[axis] - rest[axis], 360.0f); };

    game.Drag(game.At(0.8f, 0.85f), game.At(0.2f, 0.85f), 0.3);
    EXPECT_NEAR(turned(1), 0, 0.01) << "a swipe of the banners";

    // The drag goes across almost the whole screen, further than the camera may turn, so it ends
    // at the bounds of 45 and 20 degrees.
    game.Drag(game.At(0.05f, 0.6f), game.At(0.95f, 0.3f), 0.3);
    game.Wait(2);
    EXPECT_NEAR(turned(1), 45, 0.1);
    EXPECT_NEAR(turned(0), 20, 0.1);

    // Short and quick, so the camera is still moving when the finger lifts. The angle is read at
    // once and must have gone on by more than a degree two seconds later, while the tilt stops at
    // its lower bound of -5.
    game.Drag(game.At(0.5f, 0.35f), game.At(0.45f, 0.7f), 0.1);
    const float released = turned(1);
    game.Wait(2);
    EXPECT_LT(turned(1), released - 1) << "a fling runs on";
    EXPECT_NEAR(turned(0), -5, 0.1);

    // Without a bike there is nothing to swing around.
    Find<CharacterBikeManager>().GetNode().GetInTree<BikeController>()->GetNode().Destroy();
    // A frame lets the removal take effect. The angles are read after it, so the comparison covers
    // the drag alone.
    game.Frame();
    const Vec3 bikeless = camera.Euler();
    game.Drag(game.At(0.05f, 0.6f), game.At(0.95f, 0.3f), 0.3);
    EXPECT_EQ(camera.Euler(), bikeless);
}

TEST_F(MainScreen, WheelEffectsBelongToTheRidingBikesLevel) {
    // Given on the server before the lobby is entered, so the showroom is built with this bike at
    // level 9.
    game.Server().GiveBike(Session::Nickname, "3006", 9);
    EnterLobby(game);
    EXPECT_EQ(Find<CharacterBikeManager>().BikeId, "3006");
    EXPECT_GT(WheelEffectsUnder(Find<CharacterBikeManager>().GetNode()), 0);

    Ref<MainCurrentBikePresenter> current;
    // Binding fills current, which is null until then; only afterwards can MakeBikeModel be
    // called.
    const Node& picture = Scenes::CurrentBikePicture().Bind(current).AddTo(*Find<UIController>().mainUIObject);
    current->MakeBikeModel();
    EXPECT_GT(WheelEffectsUnder(picture), 0);
    // Changes only the model in the game. The picture follows when MakeBikeModel builds the bike
    // again, since that is when the level is read.
    Hub().CurrentMyBikeModel.EnhancedLevel = 0;
    current->MakeBikeModel();
    EXPECT_EQ(WheelEffectsUnder(picture), 0);
}

} // namespace
} // namespace Playtest
