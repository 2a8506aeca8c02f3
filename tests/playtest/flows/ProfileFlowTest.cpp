/*
 * Plays through the profile: winning and wearing helmets, choosing a rider, reading the totals and
 * opening the screens reached from there. Server data and stored preferences are set before the
 * lobby is entered, and the profile is then opened from the main screen. What a rider wears is
 * read as a string of node names, which serves the preview, the showroom and the race alike.
 * Restarts before a race show that a choice was stored and not merely displayed.
 */
#include "foundation/prefs/TessaroPref.h"
#include "platform/animation/BodyRig.h"
#include "platform/core/SceneTree.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiInspector.h"
#include "playtest/driver/SettingsSteps.h"
#include "playtest/flows/LobbyTest.h"
#include "playtest/pilot/Ride.h"
#include "race/bike/BikeController.h"

namespace Playtest {
namespace {

using namespace Tessaro;
using testing::HasSubstr;
using testing::StartsWith;

class ProfileFlow : public LobbyTest {
protected:
    // Needs the main screen, where ProfileButton is. The half second after the helmets appear lets
    // the screen settle before the first tap or drag.
    void OpenProfile() {
        game.Tap("ProfileButton");
        game.UntilVisible("Helmets");
        game.Wait(0.5);
    }

    /// The template name of the one rider below a node, and of each helmet on its head.
    static std::string FigureIn(const Node& node) {
        std::string names;
        // Names of two riders would run together, as in "a H02b H02". The full matches on the
        // preview therefore also fail when an old rider is left beside the new one.
        for (const BodyRig* rig : node.GetAllInTree<BodyRig>()) {
            names += rig->GetNode().Name();
            // Other nodes may hang on the head as well; those without a source are skipped.
            for (const Node* worn : rig->Head->Children())
                if (worn->Source()) names += " " + worn->Name();
        }
        return names;
    }

    static std::string Preview() { return FigureIn(*Use<SceneTree>().Find("RiderStudio")); }
};

TEST_F(ProfileFlow, AHelmetIsWonWornAndGivesItsBonus) {
    // Helmet H02 asks for 50 gold in all, so 20 leaves it locked at 20 / 50 = 40%.
    TessaroPref::SetTotalGold(20);
    EnterLobby(game);
    OpenProfile();
    EXPECT_EQ(game.TextOf("HelmetCount"), "1 / 10");
    game.Tap("H02/Wear");
    EXPECT_EQ(TessaroPref::GetCurrentHelmet(), "H01") << "it is locked";
    game.Tap("H02/Info");
    game.UntilVisible("Condition");
    EXPECT_EQ(game.TextOf("Condition"), "Collect 50 gold in all");
    EXPECT_EQ(game.TextOf("Progress"), "40% done");
    game.Back();
    game.Tap("LockedHelmetPopup/Frame/Close");
    game.Back();

    // The gold from the video has to lift the total from 20 to at least 50, which wins the helmet;
    // the server must know of it as well.
    game.Tap("StoreButton");
    game.Tap("FreeGoldButton");
    WatchVideo(game);
    CloseBox(game);
    game.Back();
    EXPECT_TRUE(ServerAccount().helmets.contains("H02"));

    OpenProfile();
    EXPECT_EQ(game.TextOf("HelmetCount"), "2 / 10");
    EXPECT_TRUE(game.IsVisible("H02/Info/New"));
    game.Tap("H02/Info");
    game.Tap("Apply");
    EXPECT_FALSE(game.IsVisible("H02/Info/New"));
    // Joined, the two texts show in one check that H01 was taken off and H02 put on.
    EXPECT_EQ(game.TextOf("H01/Wear") + game.TextOf("H02/Wear"), "WEARWEARING");
    // The whole string must match, so there is one rider with one helmet and H01 is gone from the
    // head.
    EXPECT_THAT(Preview(), testing::MatchesRegex("[^ ]+ H02"));

    game.Restart();
    OpenRace(game, "ROAD0101");
    game.Wait(1);
    EXPECT_THAT(FigureIn(PlayersBike()->GetNode()), HasSubstr("H02"));

    const int before = ServerAccount().gold;
    constexpr int Picked = 1000;
    // Makes the bonus plain to see: a twentieth of 1000 is 50, far more than the tolerance of 1
    // below.
    Play().CollectedGold.Set(Picked);
    std::vector<int> counts;
    // Declared after counts and so destroyed before it, which keeps the subscription from
    // outliving the vector it writes to.
    DisposableGroup watching;
    Play().CollectedGold.Subscribe(watching, [&](int gold) { counts.push_back(gold); });
    Ride(game);
    game.UntilVisible("Retry");
    // The next check reads the last two values, which must exist.
    ASSERT_GE(counts.size(), 2u);
    // The last value is the one with the bonus, the one before it the gold from the ride: 1000
    // would become 1050. The tolerance of 1 allows for rounding.
    EXPECT_NEAR(counts.back(), 1.05 * counts.end()[-2], 1) << "the finish adds a twentieth";
    EXPECT_EQ(ServerAccount().gold, before + counts.back());
}

TEST_F(ProfileFlow, ShowsTheTotalsAndOpensOnThePageOfTheWornHelmet) {
    game.Server().Edit(Session::Nickname, [](LocalServer::Account& account) { account.helmets = {"H10"}; });
    // With the bike the player already has, these make three bikes of two models.
    for (const char* bikeId : {"2002", "1001"})
        game.Server().GiveBike(Session::Nickname, bikeId);
    // Set before the profile opens, since the worn helmet decides which page comes up first.
    TessaroPref::SetCurrentHelmet("H10");
    // Counted in metres: 1,234,400 are 1,234.4 km, and the part below a kilometre is dropped.
    TessaroPref::SetTotalDistance(1'234'400);
    EnterLobby(game);
    OpenProfile();

    EXPECT_EQ(game.TextOf("Nickname"), Session::Nickname);
    EXPECT_EQ(game.TextOf("Distance/Slab/Value"), "1,234km");
    EXPECT_EQ(game.TextOf("Bikes/Slab/Value"), "2 / 36") << "two of one model count once";
    EXPECT_EQ(game.TextOf("H10/Wear"), "WEARING");
    EXPECT_FALSE(game.IsVisible("H01"));

    // H10 and H01 are on different pages. Each drag to the right turns back towards the first one,
    // with a pause for the page to settle.
    for (int page = 0; page < 3; ++page) {
        game.Drag(game.At(0.1f, 0.15f), game.At(0.9f, 0.15f), 0.2);
        game.Wait(0.5);
    }
    game.Tap("H01/Info");
    game.UntilVisible("LockedHelmetPopup");
    EXPECT_FALSE(game.Shows("condition")) << "the starter helmet has no condition, and no key shows for it";
    errors.Excuse("Cannot find Achievement ratio");
}

TEST_F(ProfileFlow, TheLongestNameStaysOnOneLine) {
    EnterLobby(game);
    OpenProfile();
    // Sixteen wide characters each, once in Latin and once in Korean script. They go straight into
    // the model, so no rule of a name form comes into play.
    for (const char* name : {"WWWWWWWWWWWWWWWW", "똠똠똠똠똠똠똠똠똠똠똠똠똠똠똠똠"}) {
        Hub().ProfileModel->MyNickName.Set(name);
        game.Wait(0.1);
        const TextLayout& layout = FindVisible("Nickname")->node->Require<Label>().Layout();
        // Taking the first and last of an empty list would be undefined, so the test stops before
        // that.
        ASSERT_FALSE(layout.characters.empty()) << name;
        // A wrapped name would end on another line, and its last character would then have a
        // different height from the first.
        EXPECT_EQ(layout.characters.front().pen.y, layout.characters.back().pen.y) << name;
    }
}

TEST_F(ProfileFlow, TheChosenRiderRidesAlsoAfterARestart) {
    EnterLobby(game);
    OpenProfile();
    EXPECT_THAT(Preview(), StartsWith("mw"));
    game.Tap("ChangeRider");
    game.Tap("RiderSL");
    EXPECT_FALSE(game.IsVisible("RiderJH"));
    // The preview changes before Confirm is tapped, and the new rider takes over the helmet worn
    // so far.
    EXPECT_THAT(Preview(), testing::MatchesRegex("sl[^ ]* H01"));
    game.Tap("Confirm");
    game.Back();
    game.UntilVisible("MainScreen");
    // The showroom must have the new rider as soon as the profile is left, without a restart.
    EXPECT_THAT(FigureIn(*Use<SceneTree>().Find("Showroom")), StartsWith("sl"));

    game.Restart();
    OpenRace(game, "ROAD0101");
    EXPECT_THAT(FigureIn(PlayersBike()->GetNode()), StartsWith("sl"));
}

TEST_F(ProfileFlow, BackClosesTheMailBoxFirstAndThenTheProfile) {
    EnterLobby(game);
    OpenProfile();
    game.Tap("ProfileMail");
    game.UntilVisible("MailPopup");
    game.Wait(0.5);
    // The mail box lies over the profile, so each press of Back may close only the topmost of the
    // two.
    game.Back();
    game.UntilGone("MailPopup");
    EXPECT_TRUE(game.IsVisible("ProfileScreen"));
    game.Back();
    game.UntilVisible("MainScreen");
}

TEST_F(ProfileFlow, TheGamesServicesScreensOpenOnceItIsLinkedAndBackClosesThemAlone) {
    const std::pair<const char*, const char*> screens[] = {{"AchievementsButton", "Achievements"},
                                                           {"LeaderboardsButton", "Leaderboards"}};
    EnterLobby(game);
    OpenProfile();
    // Before the sign-in, a tap on either button must open nothing.
    for (const auto& [button, screen] : screens) {
        game.Tap(button);
        game.Wait(0.5);
        EXPECT_FALSE(game.IsVisible(screen));
    }

    // The settings are reached from the main screen, so the profile is closed first and opened
    // again after the sign-in.
    game.Back();
    game.Tap("SettingsButton");
    SignInToGameHub(game);
    game.UntilVisible("AccountSafe");
    game.Tap("Back");
    OpenProfile();
    for (const auto& [button, screen] : screens) {
        game.Tap(button);
        game.UntilVisible(screen);
        // Back must close the services screen alone; the next button is on the profile, which has
        // to be still open.
        game.Back();
        game.UntilGone(screen);
        EXPECT_TRUE(game.IsVisible("ProfileScreen"));
    }
}

} // namespace
} // namespace Playtest
