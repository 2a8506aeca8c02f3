#pragma once

#include "foundation/BaseController.h"
#include "foundation/scenes/SceneName.h"

namespace Platform {
struct SceneLoad;
}

namespace Tessaro {

/// Starts the game up: creates the managers, sends the begin request, and holds the next scene back until both the
/// server and the player are done.
class SplashManager : public BaseController {
public:
    // Set by the template.
    /// May be empty.
    Template _audioPrefab;
    Template _boxItemPrefab;
    Template _logForwarderPrefab;
    Template _poolPrefab;

    /// Hears `GameEvent::SendBegin`.
    void SendBegin();
    /// Hears `GameEvent::PrepareScene`.
    void LoadScene(SceneName scene);
    void MakeSplashObject();
    /// Offers to send the begin request again, or to quit.
    void ShowErrorPopUp();

private:
    void OnCreate() override;
    void OnStart() override;
    void RegisterEvent() override;
    void UnRegisterEvent() override { GameEventManager::StopListening(this); }

    Routine Initialise();
    Routine CallBeginApi();
    void OnBegun(bool success);
    void OpenGateIfDue(bool uiCompleted, bool serverCompleted);

    std::shared_ptr<SceneLoad> _asyncOperation;
    DisposableGroup _gate;
    /// The managers exist.
    bool _isInitiated = false;
    /// The server's data has been applied, which it is not under maintenance or a forced update.
    Observable<bool> _synchronised;
};

} // namespace Tessaro
