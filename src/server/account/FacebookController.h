#pragma once

#include "foundation/BaseController.h"
#include "platform/services/SocialSignIn.h"

namespace Tessaro::Splash {

/// Connects the game to the social sign-in service. In the splash scene a sign-in goes back to the sign-up screen;
/// anywhere else it is linked to the game account.
class FacebookController : public BaseController {
public:
    /// Hears `GameEvent::FacebookLogin`.
    void FacebookLogin();
    /// Hears `GameEvent::FacebookLogout`.
    void FacebookLogOut();
    void HandleResult(const std::optional<SocialSignIn::Result>& result);

private:
    void OnCreate() override;
    void RegisterEvent() override;
    void UnRegisterEvent() override { GameEventManager::StopListening(this); }

    /// Initialises the service, and runs `then` when it is ready.
    void Init(std::function<void()> then = {});
};

} // namespace Tessaro::Splash
