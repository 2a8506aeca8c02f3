#pragma once

#include "foundation/BaseController.h"

namespace Tessaro {

/// Connects the game to the platform's games service: signs in for the sign-up screen, links and unlinks for the lobby,
/// and renews a stored sign-in at every start.
class LoginManager : public BaseController {
public:
    /// Hears `GameEvent::GameCenterLogin`. Any payload asks for the account to be linked.
    void GameCenterLogin(const Payload& param);
    /// Hears `GameEvent::GameCenterLogout`.
    void GameCenterLogout();

private:
    void OnCreate() override;
    void RegisterEvent() override;
    void UnRegisterEvent() override { GameEventManager::StopListening(this); }

    void OnAuthenticated(bool success, bool link);
    void OnUnlinked(bool success);
};

} // namespace Tessaro
