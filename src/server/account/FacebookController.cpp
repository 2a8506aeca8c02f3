#include "server/account/FacebookController.h"

#include "data/models/ModelManager.h"
#include "foundation/CDebug.h"
#include "foundation/prefs/TessaroPref.h"
#include "foundation/scenes/SceneName.h"
#include "platform/core/SceneLoader.h"
#include "server/account/Providers.h"

namespace Tessaro::Splash {

namespace {

std::optional<std::string> FailureOf(const std::optional<SocialSignIn::Result>& result) {
    if (!result) return "Null Response";
    if (!result->error.empty()) return "Error Response:\n" + result->error;
    if (result->cancelled) return "Cancelled Response:\n";
    if (result->userId.empty()) return "Null Response";
    return std::nullopt;
}

} // namespace

void FacebookController::OnCreate() {
    if (TessaroPref::IsFbLogin()) Init();
    GetNode().KeepAcrossScenes();
}

void FacebookController::RegisterEvent() {
    GameEventManager::StartListening(GameEvent::FacebookLogin, this, &FacebookController::FacebookLogin);
    GameEventManager::StartListening(GameEvent::FacebookLogout, this, &FacebookController::FacebookLogOut);
}

void FacebookController::Init(std::function<void()> then) {
    Use<SocialSignIn>().Initialise(this, [then = std::move(then)] {
        ModelManager::Instance()->IsFBInited.Set(true);
        if (then) then();
    });
}

void FacebookController::FacebookLogin() {
    const auto signIn = [this] {
        Use<SocialSignIn>().SignIn(this, {"public_profile", "user_friends"},
                                   [this](const auto& result) { HandleResult(result); });
    };
    Use<SocialSignIn>().IsInitialised() ? signIn() : Init(signIn);
}

void FacebookController::HandleResult(const std::optional<SocialSignIn::Result>& result) {
    if (const auto failure = FailureOf(result)) {
        CDebug::LogError(*failure);
        return GameEventManager::TriggerEvent(GameEvent::LoginCallback, LoginType::Error);
    }
    CDebug::Log("Success Response:\n");
    TessaroPref::SetFbId(result->userId);
    if (Use<SceneLoader>().CurrentIndex() == static_cast<int>(SceneName::Splash)) {
        return GameEventManager::TriggerEvent(GameEvent::LoginCallback, LoginType::FB);
    }
    Providers::Link(this, ProviderType::Facebook);
}

void FacebookController::FacebookLogOut() {
    Use<SocialSignIn>().SignOut();
    if (const auto hub = ModelManager::Instance()) hub->SocialModel.IsFacebookLogin.Set(false);
    TessaroPref::SetFbId("");
    TessaroPref::SetLogin(LoginType::FB, false);
}

} // namespace Tessaro::Splash
