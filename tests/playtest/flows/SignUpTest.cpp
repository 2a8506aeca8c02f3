/*
 * Takes new and returning players from the title through terms, provider, nickname and rider, and
 * checks which scene they end in and which accounts the server then holds. Further tests cut the
 * connection, remove or damage the account, or set notices on the server to see that the title
 * scene copes. The error log is part of what is checked: Excuse strikes out the lines that a step
 * is meant to cause, and its count is compared where the number matters. Two suites repeat one
 * test body over parameters, for the providers and for the screen shapes.
 */
#include "playtest/flows/FlowTest.h"

#include "foundation/prefs/ChecksumPref.h"
#include "foundation/prefs/NetworkInfoPref.h"
#include "foundation/prefs/TessaroPref.h"
#include "foundation/ui/Messages.h"
#include "localserver/storage/Notices.h"
#include "playtest/driver/SignUpSteps.h"
#include "server/startup/SplashModelManager.h"

namespace Playtest {
namespace {

using namespace Tessaro;
using testing::ElementsAre;
using SignUpTest = FlowTest;

TEST_F(SignUpTest, AGuestReadsTheTermsFindsAFreeNameAndIsKnownAfterARestart) {
    // Takes the name in advance, so that the first attempt below is refused as a duplicate.
    game.Server().CreateGuest("Taken");
    game.Tap("Start");
    TapLink(game, "Terms", "termPrivacy");
    game.Until("the page",
               [&] { return game.IsVisible("WebPage") && game.TextOf("WebPage").starts_with("1. What is kept"); });
    game.Tap("CloseTerms");
    EXPECT_FALSE(game.IsVisible("WebPage"));
    game.Tap("Agree");
    ChooseGuest(game);

    for (const auto& [name, reason] : {std::pair{"Taken", "nickErrDuplicated"}, {"x", "nickErrInvalid"}}) {
        EnterNickName(game, name);
        // Compilers differ on capturing structured bindings, so the lambda takes its own copy of
        // reason.
        game.Until(reason, [&, reason = reason] { return game.Shows(TextOf(reason)); });
    }
    // Both refused names went as far as the server call, so two failures are logged.
    EXPECT_EQ(errors.Excuse("[user/guestLogin]"), 2);
    // The space and the exclamation mark are dropped from what is typed, which leaves Tester, as
    // the server's list confirms.
    EnterNickName(game, "Te st!er");
    ChooseRider(game, "SL");
    game.UntilScene(SceneName::Tutorial);
    EXPECT_THAT(game.Server().Nicknames(), ElementsAre("Taken", "Tester"));

    game.Restart();
    game.Tap("Start");
    game.UntilScene(SceneName::Tutorial);
    EXPECT_EQ(TessaroPref::GetCharacterId(), "SL");
    // Still two accounts: the restart continued the old one and did not sign up a third.
    EXPECT_EQ(game.Server().Nicknames().size(), 2u);
}

// One provider's case. The number is what the server lists for the link, and the last text is the
// line that cancelling logs. The button's name also names the test, so it may hold only letters,
// digits and underscores.
struct Provider {
    const char* button;
    int type;
    const char* cancelLine;
};

class ProviderSignUpTest : public FlowTest, public testing::WithParamInterface<Provider> {};

TEST_P(ProviderSignUpTest, CanBeCancelledJoinsAndFindsItsAccountOnAnEmptiedDevice) {
    AgreeToTerms(game);
    game.Tap(GetParam().button);
    game.UntilVisible("Identity1");
    EXPECT_FALSE(game.IsVisible("NetworkLoading/Wheel"))
        << "the wheel shows through the provider's screen while it asks the player";
    game.Back();
    game.Wait(0.5);
    EXPECT_EQ(errors.Excuse(GetParam().cancelLine), 1);

    game.Tap(GetParam().button);
    game.Tap("Identity2");
    EnterNickName(game, Session::Nickname);
    ChooseRider(game);
    game.UntilScene(SceneName::Tutorial);
    EXPECT_THAT(game.Server().LinkedProviders(Session::Nickname), ElementsAre(GetParam().type));

    // With the tutorials finished, the next start goes to the menu; otherwise the test would end
    // in the tutorial again.
    game.Server().FinishTutorials(Session::Nickname);
    // Extra gold makes the balance differ from a new account's, so that the last check shows the
    // old account was loaded.
    game.Server().GiveGoods(Session::Nickname, 777, 0);
    // Clears the preferences but not the server, like a device that was emptied; only the provider
    // can now lead back to the account.
    TessaroPref::InitAll();
    game.Restart();
    AgreeToTerms(game);
    game.Tap(GetParam().button);
    game.Tap("Identity2");
    // The same identity goes straight to the menu, without asking for a nickname or a rider.
    game.UntilScene(SceneName::Menu);
    EXPECT_EQ(TessaroPref::getNickName(), Session::Nickname);
    EXPECT_EQ(static_cast<int>(TessaroPref::GetCurrentGold()), ServerAccount().gold);
}

INSTANTIATE_TEST_SUITE_P(, ProviderSignUpTest,
                         testing::Values(Provider{"GamesService", 1, "Cannot login gameCenter"},
                                         Provider{"Social", 3, "Cancelled Response"}),
                         [](const auto& each) { return each.param.button; });

class SignUpScreenShapes : public FlowTest, public testing::WithParamInterface<SessionOptions> {
protected:
    // The parameter is needed while the first base class is built. GetParam is static and
    // GoogleTest sets it before construction, so it can be used this early.
    SignUpScreenShapes() : FlowTest(GetParam()) {}
};

TEST_P(SignUpScreenShapes, EachPopUpStandsUnderTheTitlesLettering) {
    const auto expectUnderTheTitle = [&](const std::string& popup) {
        game.UntilVisible(popup);
        // Lets the pop-up come to rest before it is measured.
        game.Wait(0.5);
        const Rect line = FindVisible("Intro_Img_21_SubTitle")->bounds;
        const Rect ribbon = FindVisible(popup + "/Frame/Ribbon")->bounds;
        // Heights grow upwards: the ribbon's top edge may touch the lettering's bottom edge but
        // not pass it, and the frame's lower edge must not drop below zero.
        EXPECT_LE(ribbon.max.y, line.min.y) << popup << " covers the title";
        EXPECT_GE(FindVisible(popup + "/Frame")->bounds.min.y, 0) << popup << " leaves the screen";
    };
    game.Tap("Start");
    expectUnderTheTitle("Agreement");
    game.Tap("Agree");
    expectUnderTheTitle("Providers");
    ChooseGuest(game);
    expectUnderTheTitle("NickNameForm");
    EnterNickName(game, Session::Nickname);
    expectUnderTheTitle("RiderChoice");
}

INSTANTIATE_TEST_SUITE_P(, SignUpScreenShapes,
                         testing::Values(SessionOptions{}, SessionOptions{.language = "kor", .size = {600, 800}},
                                         SessionOptions{.language = "kor", .size = {720, 1560}},
                                         SessionOptions{.size = {720, 1680}}),
                         [](const auto& each) {
                             // Builds names such as kor600x800. GoogleTest refuses duplicates, so
                             // the cases must differ in language or size.
                             return each.param.language + std::to_string(each.param.size.x) + "x" +
                                    std::to_string(each.param.size.y);
                         });

TEST_F(SignUpTest, ALostConnectionIsToldOnceAndTheStepCanBeRepeated) {
    // The step is run twice, first offline and then online, so it must be possible to begin it
    // again from the screen on which the message was closed.
    const auto failThenRepeat = [&](const std::function<void()>& step) {
        game.SetOnline(false);
        step();
        game.Until("the message", [&] { return game.Shows(TextOf("networkError")); });
        game.Tap("Confirm");
        // The pause gives a second message time to appear, so the check shows that the loss is
        // told once.
        game.Wait(1);
        EXPECT_FALSE(game.Shows(TextOf("networkError")));
        game.SetOnline(true);
        step();
    };
    AgreeToTerms(game);
    failThenRepeat([&] { ChooseGuest(game); });
    game.UntilVisible("NickName");
    failThenRepeat([&] { EnterNickName(game, Session::Nickname); });
    ChooseRider(game);
    game.UntilScene(SceneName::Tutorial);
    // The counts are ignored here, since what matters is the message on the screen.
    for (const char* line : {"[user/prepare]", "[user/guestLogin]", "UnknownError"})
        errors.Excuse(line);
}

TEST_F(SignUpTest, AnOfflineStartCanBeRetried) {
    game.SignUpAhead();
    game.SetOnline(false);
    // Confirming while still offline tries again and fails again; the message must come back and
    // not leave the player on a dead title.
    game.Tap("Confirm");
    game.Wait(1);
    ASSERT_TRUE(game.Shows(TextOf("networkError")));
    game.SetOnline(true);
    game.Tap("Confirm");
    game.Tap("Start");
    game.UntilScene(SceneName::Menu);
    EXPECT_FALSE(ChecksumPref::GetAllBikeChecksum().empty());
    errors.Take();
}

TEST_F(SignUpTest, AnAccountThatTheServerHasLostLeadsToANewSignUp) {
    game.SignUpAhead();
    game.Server().DeleteAccount(Session::Nickname);
    // The request token disappears when the game drops the lost account, which makes it the sign
    // that a new sign-up can begin.
    game.Until("the reset", [] { return !NetworkInfoPref::GetReqToken(); });
    EXPECT_EQ(errors.Excuse("HandleLogout"), 1);
    errors.Excuse("501");
    SignUpAsGuest(game);
    EXPECT_EQ(TessaroPref::GetCurrentLan(), LanguagesType::eng);
    EXPECT_THAT(game.Server().Nicknames(), ElementsAre(Session::Nickname));
}

TEST_F(SignUpTest, DataThatTheGameCannotUseKeepsItOnTheTitle) {
    game.SignUpAhead();
    // Without bikes the account still exists and can be signed in to, but the game has nothing to
    // ride.
    game.Server().Edit(Session::Nickname, [](LocalServer::Account& account) { account.bikes.clear(); });
    game.Until("the splash scene", SplashModelManager::InstanceExists);
    SplashModelManager::Instance()->UiCompleted.Set(true); // As after signing in to an account that exists.
    game.Wait(6);
    EXPECT_TRUE(game.Shows(TextOf("unidentifiedError")) && game.IsIn(SceneName::Splash));
    // The two counts are added, so the total of logged lines is fixed.
    EXPECT_EQ(errors.Excuse("zero bike") + errors.Excuse("Not have any bikes"), 2);
}

TEST_F(SignUpTest, MaintenanceAndAForcedUpdateStopTheGame) {
    game.SignUpAhead();
    // The message holds markup and a placeholder, and must appear exactly as written. The link is
    // not a web address and must not be opened.
    const LocalServer::UpdateNotice update{"<b>{0} is out", "file:///etc/passwd"};
    // With both notices set, the maintenance one is shown.
    game.Server().SetNotices({.maintenance = "Back at noon", .update = update});
    game.Wait(6);
    EXPECT_TRUE(game.Shows("Back at noon"));
    // A tap elsewhere must not close the notice; Exit is still there to be pressed afterwards.
    game.Tap(game.At(0.5f, 0.1f));
    game.Tap("Exit");
    EXPECT_TRUE(Use<Application>().IsQuitRequested() && game.IsIn(SceneName::Splash));

    game.Server().SetNotices({.update = update});
    game.Restart();
    DisposableGroup listening;
    // Any address that the game asks to open fails the test.
    Use<Application>().UrlRequested.Subscribe(listening, [](const std::string& url) { ADD_FAILURE() << url; });
    game.Tap("Update");
    EXPECT_TRUE(game.Shows(update.message));
    EXPECT_TRUE(Use<Application>().IsQuitRequested());
}

} // namespace
} // namespace Playtest
