/*
 * Plays the settings screen by touch and checks results where they must agree: on the screen, in
 * the device's preferences and in the server's accounts. The fixture walks to the open screen
 * before a test body runs, and Reopen restarts the game and walks there again, so what is read
 * afterwards has outlived the run that made it. The account tests follow which nickname holds
 * which provider link as the player links, unlinks, meets a conflict or deletes the account. The
 * network switch belongs to the shared game, so a step that turns it off must turn it on again
 * before the server is needed.
 */
#include "foundation/prefs/ChecksumPref.h"
#include "foundation/prefs/SettingPref.h"
#include "foundation/prefs/TessaroPref.h"
#include "foundation/ui/Messages.h"
#include "platform/core/Application.h"
#include "platform/services/LocalSocialSignIn.h"
#include "platform/ui/UiInspector.h"
#include "playtest/driver/SettingsSteps.h"
#include "playtest/flows/LobbyTest.h"
#include "race/RaceAccess.h"

namespace Playtest {
namespace {

using namespace Tessaro;
using testing::ElementsAre;
using testing::IsEmpty;

// The server reports links as plain numbers, so the enum values are cast once here to be
// comparable with what Links returns.
constexpr int GameHub = static_cast<int>(ProviderType::GooglePlay);
constexpr int Pals = static_cast<int>(ProviderType::Facebook);
constexpr const char* Other = "Veteran";

class SettingsFlow : public LobbyTest {
protected:
    // The base class is built first, so the game is already running when the constructor walks
    // through it.
    SettingsFlow() { OpenSettings(); }

    void OpenSettings() {
        EnterLobby(game);
        game.Tap("SettingsButton");
        game.UntilVisible("SettingsScreen");
    }

    void Reopen() {
        game.Restart();
        OpenSettings();
    }

    // Without an argument this reads the player's own account; the conflict tests pass Other to
    // see that a link moved and was not merely copied.
    std::vector<int> Links(const std::string& nickname = Session::Nickname) {
        return game.Server().LinkedProviders(nickname);
    }

    /// Taps a button with the network down, and closes the message that this must bring.
    void FailOffline(const std::string& button) {
        // The button must be on screen before the network goes, so that the failure strikes the
        // tap and not the step that brings up the button.
        game.UntilVisible(button);
        game.SetOnline(false);
        game.Tap(button);
        game.Until("the message", [&] { return game.Shows(TextOf("networkError")); });
        // The full path picks the message's own button, because the sign-out pop-up has a Confirm
        // too, and one test fails exactly that one.
        game.Tap("BasicPopup/Frame/Row/Confirm");
        game.UntilGone("BasicPopup");
        game.SetOnline(true);
    }
};

TEST_F(SettingsFlow, EverySettingIsKept) {
    for (const char* control : {"SteerByTap", "Flip"})
        game.Tap(control);
    game.Tap("Sensitivity");
    // Remembered as read, so that the check after the restart can ask for the same value exactly,
    // while the slider's middle is only known to within 0.02.
    const float sensitivity = Play().Sensitivity.Value();
    EXPECT_NEAR(sensitivity, 1.1f, 0.02f) << "the middle of the slider";
    ScrollSettingsDown(game);
    for (const char* control : {"Music", "Effects", "EventAlert", "NightAlert"})
        game.Tap(control);
    game.Tap("Back");
    // The alert settings are kept in the account as well as on the device, and must have reached
    // the server by the time the screen is left.
    EXPECT_FALSE(ServerAccount().eventAlert);
    EXPECT_FALSE(ServerAccount().nightGameAlert);

    Reopen();
    ScrollSettingsDown(game);
    EXPECT_EQ(SettingPref::GetSteerType(), 1);
    EXPECT_EQ(Play().Sensitivity.Value(), sensitivity);
    // The order here is flip, music, effects, event alert, night alert; the expected lists below
    // rely on it.
    const auto switches = [] {
        return std::array{SettingPref::GetFlipControl(), SettingPref::GetMusicSetting(),
                          SettingPref::GetEffectSoundSetting(), SettingPref::GetEventAlert(),
                          SettingPref::GetNightEventAlert()};
    };
    // One tap on each switch has left it off, so this also shows that none of them started out
    // off.
    EXPECT_THAT(switches(), testing::Each(false));

    game.Tap("Music");
    game.Tap("NightAlert");
    game.Wait(0.5);
    // Music is second and the night alert fifth, so just those two places turn true.
    EXPECT_THAT(switches(), ElementsAre(false, true, false, false, true));
    EXPECT_TRUE(ServerAccount().nightGameAlert);
}

TEST_F(SettingsFlow, LinksOpenOnlyWhenTheBuildHasThem) {
    // Declared before the group that holds the subscription, so that the vector the callback
    // writes to is destroyed after that group.
    std::vector<std::string> opened;
    DisposableGroup listening;
    Application& app = Use<Application>();
    app.UrlRequested.Subscribe(listening, [&](const std::string& url) { opened.push_back(url); });
    const auto tapLinks = [&] {
        for (const char* link : {"Rate", "Faq", "ContactUs"})
            game.Tap(link);
        // A link that wrongly opened could arrive late, so the empty list means something only
        // after a pause.
        game.Wait(0.5);
    };
    ScrollSettingsDown(game);
    tapLinks();
    EXPECT_THAT(opened, IsEmpty());

    // The links are filled in while the screen is open, so the same buttons must look them up at
    // the tap and not when the screen was built.
    app.Settings.storeLink = "https://store.example/skarvel";
    app.Settings.helpDeskLink = "https://help.example";
    // The model holds an ampersand, a space and a Korean letter to exercise the escaping: they
    // become %26, %20 and the three UTF-8 bytes %EA%B0%80. From the system version, API-28 is sent
    // as SDK-28.
    app.Device = {.model = "A&B 가", .osVersion = "OS 9.0 / API-28"};
    tapLinks();
    EXPECT_THAT(opened, ElementsAre("https://store.example/skarvel", "https://help.example/?n=SkarvelEG",
                                    "https://help.example/Home/Question?n=skarvelEG&user_nickname=Tester"
                                    "&device_info=A%26B%20%EA%B0%80&game_ver=1.0.0&os_ver=SDK-28&platform=12"));
}

TEST_F(SettingsFlow, LinksAndUnlinksAndSaysWhenItCannot) {
    game.Tap("GameHubButton");
    // The sign-in is cut off after the player has picked an identity, and the account must still
    // count as a guest's.
    FailOffline("Identity1");
    EXPECT_TRUE(game.IsVisible("GuestWarning"));
    SignInToGameHub(game);
    game.UntilVisible("AccountSafe");
    EXPECT_THAT(Links(), ElementsAre(GameHub));

    Reopen();
    game.Tap("GameHubButton");
    // The back key must close the sign-out question without answering it; the link is still there
    // when it is checked after the next failure.
    game.Back();
    game.UntilGone("SignOutPopup");
    game.Wait(0.5);
    game.Tap("GameHubButton");
    // An unlink that fails offline must leave the server's link in place, or the player would lose
    // the way back to the account.
    FailOffline("Confirm");
    EXPECT_THAT(Links(), ElementsAre(GameHub));
    game.Tap("GameHubButton");
    game.Tap("Confirm");
    game.UntilVisible("GuestWarning");
    EXPECT_THAT(Links(), IsEmpty());

    Reopen();
    // The unlinking must hold after a restart too, before the other provider is tried on the same
    // account.
    EXPECT_TRUE(game.IsVisible("GuestWarning"));
    game.Tap("PalsButton");
    game.Tap("Identity2");
    game.UntilVisible("AccountSafe");
    Reopen();
    EXPECT_TRUE(game.IsVisible("AccountSafe"));
    EXPECT_THAT(Links(), ElementsAre(Pals));
}

TEST_F(SettingsFlow, TheBackKeyWaitsForALinkUnderWayAndLosesNothing) {
    game.Tap("GameHubButton");
    game.UntilVisible("Identity1");
    game.Wait(0.5);
    // The place is read after the pause, when the pop-up has had time to come to rest, since the
    // raw touches below go to a fixed point.
    const Vec2 place = FindVisible("Identity1").value().bounds.Center();
    // The touch is made by hand so that the back key follows the lifted finger at once, while the
    // link is still under way.
    game.Finger(TouchPhase::Began, place);
    game.Wait(0.1);
    game.Finger(TouchPhase::Ended, place);
    game.Back();
    game.Frame();
    EXPECT_TRUE(game.IsVisible("SettingsScreen")) << "the screen waits for the link";
    game.UntilVisible("AccountSafe");
    EXPECT_THAT(Links(), ElementsAre(GameHub));
    // With the link finished, the same key leaves the screen as usual.
    game.Back();
    game.UntilVisible("StartButton");
    Reopen();
    EXPECT_TRUE(game.IsVisible("AccountSafe"));
}

TEST_F(SettingsFlow, AConflictCanBeIgnoredOrThisGameKept) {
    AddLinkedAccount(game, Other);
    SignInToGameHub(game);
    game.Tap("Ignore");
    // Ignoring the conflict changed neither account, so signing in again must raise the same
    // question.
    SignInToGameHub(game);
    FailOffline("Keep");
    Reopen();
    EXPECT_TRUE(game.IsVisible("GuestWarning"));
    // The failed choice to keep this game must not have taken the link from the other account
    // halfway.
    EXPECT_THAT(Links(Other), ElementsAre(GameHub));

    SignInToGameHub(game);
    game.Tap("Keep");
    game.UntilVisible("AccountSafe");
    Reopen();
    EXPECT_EQ(game.TextOf("Nickname"), Session::Nickname);
    EXPECT_THAT(Links(), ElementsAre(GameHub));
    // Keeping this game moves the link: the provider now belongs to this account and no longer to
    // the other.
    EXPECT_THAT(Links(Other), IsEmpty());
}

TEST_F(SettingsFlow, AConflictCanLoadTheOtherGame) {
    AddLinkedAccount(game, Other);
    // GiveGoods adds to what the account has, so the 77,000 shown below is these 76,000 and the
    // 1,000 that were there before.
    game.Server().GiveGoods(Other, 76'000, 0);
    game.Server().GiveBike(Other, "3001");
    SignInToGameHub(game);
    FailOffline("Load");
    SignInToGameHub(game);
    game.UntilVisible("Load");
    EXPECT_TRUE(game.Shows("77,000"));
    game.Tap("Load");
    // Loading another account sends the game back to the splash scene, so the lobby has to be
    // entered anew.
    game.UntilScene(SceneName::Splash);

    // Run twice, straight after the load and after a restart, to tell a game that was merely shown
    // from one that was stored.
    const auto expectOtherGame = [&] {
        EXPECT_EQ(game.TextOf("Nickname"), Other);
        EXPECT_EQ(Hub().GoodsModel.Gold.Value(), game.Server().Read(Other).gold);
        EXPECT_TRUE(Hub().MyBikesModel->Owns("3001"));
        EXPECT_EQ(TessaroPref::GetCurrentBikeId(), Hub().CurrentMyBikeModel.MyBikeId);
        EXPECT_TRUE(game.IsVisible("AccountSafe"));
    };
    OpenSettings();
    expectOtherGame();
    Reopen();
    expectOtherGame();
}

TEST_F(SettingsFlow, TurningDownOrMissingTheOtherGameKeepsThisOne) {
    SignInToGameHub(game);
    game.UntilVisible("AccountSafe");
    // Noted before the conflicts, to compare with what the device holds once the social account
    // has been turned down.
    const auto gamesPlayer = TessaroPref::GetGCId();
    game.Server().CreateGuest(Other);
    // The link uses the first local identity, the one that Identity1 picks below, so that this tap
    // runs into the other account.
    game.Server().LinkProvider(Other, Pals, Use<LocalSocialSignIn>().Identities().front().id);
    const auto conflict = [&] {
        game.Tap("PalsButton");
        game.Tap("Identity1");
        game.UntilVisible("Load");
    };

    // Turning down the social account leaves the games service linked as it was.
    conflict();
    game.Tap("Ignore");
    game.UntilGone("Load");
    EXPECT_EQ(TessaroPref::GetGCId(), gamesPlayer);

    // The other game went while the pop-up was open: this one must not be wiped for nothing.
    conflict();
    game.Server().DeleteAccount(Other);
    game.Tap("Load");
    game.Until("the message", [&] { return game.Shows(TextOf("networkError")); });
    EXPECT_TRUE(game.IsIn(SceneName::Menu));
    // Bike checksums still on the device show that its data was not cleared before the load was
    // known to work.
    EXPECT_FALSE(ChecksumPref::GetAllBikeChecksum().empty());
    EXPECT_EQ(TessaroPref::getNickName(), Session::Nickname);
    Reopen();
    EXPECT_EQ(game.TextOf("Nickname"), Session::Nickname);
    EXPECT_THAT(Links(), ElementsAre(GameHub));
}

TEST_F(SettingsFlow, SigningOutDeletesTheAccountAndStartsAfresh) {
    // Moves the slider off its default, so that the last check can show that the setting was
    // reset.
    game.Tap("Sensitivity");
    ScrollSettingsDown(game);
    game.Tap("SignOut");
    // What cannot be undone is not offered as a mere sign-out.
    EXPECT_TRUE(game.Shows(TextOf("settingsDeleteConfirm")));
    EXPECT_FALSE(game.Shows(TextOf("settingsLogoutTitle")));
    game.Tap("Cancel");
    game.Wait(0.5);
    game.Tap("SignOut");
    game.SetOnline(false);
    game.Tap("Confirm");
    game.Until("the message", [&] { return game.Shows(TextOf("networkError")); });
    // A deletion that could not reach the server must leave the account there.
    EXPECT_THAT(game.Server().Nicknames(), ElementsAre(Session::Nickname));

    game.SetOnline(true);
    // Closing the message with the network back is enough to finish the deletion; the player does
    // not have to ask for it again.
    game.Tap("BasicPopup/Frame/Row/Confirm");
    game.UntilScene(SceneName::Splash);
    EXPECT_THAT(game.Server().Nicknames(), IsEmpty());

    game.Restart();
    game.Tap("Start");
    // Being asked for the terms again shows that the device treats the player as a new one.
    game.UntilVisible("Agreement");
    EXPECT_EQ(TessaroPref::getNickName(), "");
    EXPECT_EQ(SettingPref::GetSensitivity(), SettingPref::defaultSensitivity);
}

} // namespace
} // namespace Playtest
