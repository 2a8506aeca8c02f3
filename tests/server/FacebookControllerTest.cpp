/*
 * Hands sign-in results directly to the controller and checks the login type it broadcasts, the
 * stored Facebook id and the requests sent. Any result without a usable user id ends in a
 * LoginType::Error event and stores nothing. A user id is stored and announced as LoginType::FB.
 */
#include "server/account/FacebookController.h"

#include "NetworkTest.h"
#include "foundation/prefs/LoginType.h"

namespace Tessaro {
namespace {

using Result = SocialSignIn::Result;

/// Hears every outcome that reaches the sign-up screen.
class Outcomes : public Object {
public:
    Outcomes() { GameEventManager::StartListening(GameEvent::LoginCallback, this, &Outcomes::Hear); }

    std::vector<LoginType> heard;

private:
    void Hear(LoginType type) { heard.push_back(type); }
};

class FacebookControllerTest : public NetworkTest {
protected:
    Splash::FacebookController& controller = AddManager<Splash::FacebookController>();
    Outcomes outcomes;
};

TEST_F(FacebookControllerTest, EveryAnswerWithoutAUserGivesTheButtonsBack) {
    // An error outweighs a user id that comes with it: the second row carries both and is still a
    // failure. A result with no fields set is treated like no result at all.
    const std::vector<std::pair<std::optional<Result>, std::string>> answers = {
        {std::nullopt, "Null Response"},
        {Result{.userId = "friend-42", .error = "unreachable"}, "Error Response:\nunreachable"},
        {Result{.cancelled = true}, "Cancelled Response:\n"},
        {Result{}, "Null Response"}};
    for (const auto& [answer, line] : answers) {
        controller.HandleResult(answer);
        // The exchange empties the list, so each answer has to raise exactly one event of its own.
        EXPECT_THAT(std::exchange(outcomes.heard, {}), testing::ElementsAre(LoginType::Error)) << line;
        EXPECT_THAT(errors.Take(), testing::ElementsAre(testing::HasSubstr(line)));
    }
    EXPECT_EQ(TessaroPref::GetFbId(), std::nullopt);
    EXPECT_EQ(server.TakeRequests().size(), 0u);
}

TEST_F(FacebookControllerTest, ASignInOnTheTitleSendsNothingOfItsOwn) {
    Use<SceneLoader>().Load(static_cast<int>(SceneName::Splash));
    RunFrames();
    controller.HandleResult(Result{.userId = "friend-42"});
    EXPECT_THAT(outcomes.heard, testing::ElementsAre(LoginType::FB));
    EXPECT_EQ(TessaroPref::GetFbId(), "friend-42");
    // More frames run after the result, so that a request put off to a later frame would be seen
    // too.
    RunFrames();
    EXPECT_EQ(server.TakeRequests().size(), 0u);
}

} // namespace
} // namespace Tessaro
