#include "server/account/LoginManager.h"

#include "data/models/ModelManager.h"
#include "foundation/CDebug.h"
#include "foundation/prefs/TessaroPref.h"
#include "foundation/ui/Messages.h"
#include "platform/services/GamesService.h"
#include "server/TessaroNetworkManager.h"
#include "server/account/Providers.h"
#include "server/api/CommonApi.h"

namespace Tessaro {

namespace {

void HideSpinner() {
    ShowSpinner(false);
}

} // namespace

void LoginManager::OnCreate() {
    if (TessaroPref::IsGameCenterLogin()) GameCenterLogin({});
    GetNode().KeepAcrossScenes();
}

void LoginManager::RegisterEvent() {
    GameEventManager::StartListening(GameEvent::GameCenterLogin, this, &LoginManager::GameCenterLogin);
    GameEventManager::StartListening(GameEvent::GameCenterLogout, this, &LoginManager::GameCenterLogout);
}

void LoginManager::GameCenterLogin(const Payload& param) {
    CDebug::Log("GameCenter Login!!");
    const auto mode = TessaroPref::IsGameCenterLogin() ? GamesService::SignIn::Renew : GamesService::SignIn::Ask;
    Use<GamesService>().Authenticate(this, mode,
                                     [this, link = !param.IsEmpty()](bool success) { OnAuthenticated(success, link); });
}

void LoginManager::OnAuthenticated(bool success, bool link) {
    const GamesService& service = Use<GamesService>();
    TessaroPref::SetGcName(service.UserName());
    if (TessaroPref::IsGameCenterLogin()) return HideSpinner();
    if (!success) {
        CDebug::LogError("Cannot login gameCenter!!");
        HideSpinner();
        return GameEventManager::TriggerEvent(GameEvent::LoginCallback, LoginType::Error);
    }
    TessaroPref::SetGcId(service.UserId());
    if (link) return Providers::Link(this, Providers::GamesServiceType(), HideSpinner);
    GameEventManager::TriggerEvent(GameEvent::LoginCallback, LoginType::GameCenter);
}

void LoginManager::GameCenterLogout() {
    ShowSpinner(true);
    const ProviderType provider = Providers::GamesServiceType();
    TessaroNetworkManager::Instance()->UserApi().DisconnectProvider(this, provider, Providers::StoredId(provider),
                                                                    [this](bool success) { OnUnlinked(success); });
}

void LoginManager::OnUnlinked(bool success) {
    HideSpinner();
    if (!success) return Providers::ReportFailure();
    // The guest flag goes first: a game that is killed with no flag at all would ask for a new sign-up.
    if (!TessaroPref::IsFbLogin()) TessaroPref::SetLogin(LoginType::Guest, true);
    Use<GamesService>().SignOut();
    TessaroPref::SetGcId("");
    TessaroPref::SetGcName("");
    TessaroPref::SetLogin(LoginType::GameCenter, false);
    ModelManager::Instance()->SocialModel.IsGameCenterLogin.Set(false);
}

} // namespace Tessaro
