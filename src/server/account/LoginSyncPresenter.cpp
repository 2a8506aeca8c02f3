#include "server/account/LoginSyncPresenter.h"

#include "data/db/TessaroDatabase.h"
#include "foundation/GameEventManager.h"
#include "foundation/prefs/TessaroPref.h"
#include "foundation/scenes/TessaroSceneManager.h"
#include "foundation/ui/Messages.h"
#include "platform/core/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "server/TessaroNetworkManager.h"
#include "server/account/Providers.h"
#include "server/account/SplashLanguageController.h"
#include "server/api/CommonApi.h"

namespace Tessaro::Ui::main::PopUp {

namespace {

std::string NameOf(ProviderType provider) {
    switch (provider) {
    case ProviderType::GooglePlay: return TextOf(SplashLanguageController::accountBtnPlayGame);
    case ProviderType::GameCenter: return TextOf(SplashLanguageController::accountBtnGameCenter);
    case ProviderType::Facebook: return TextOf(SplashLanguageController::accountBtnFacebook);
    default: return "Facebook";
    }
}

void Fill(const LoginSyncPresenter::Side& side, const AccountInfo& account) {
    side.loginTime->SetText(LoginSyncPresenter::GetDaysText(account.loginDays));
    side.gold->SetText(Format("{0:N0}", account.gold));
    side.crank->SetText(Format("{0:N0}", account.crank));
    side.bikeCount->SetText(Format("{0}", account.bikeCount));
}

} // namespace

void LoginSyncPresenter::SetData(ProviderType providerType, const std::string& providerId,
                                 const AccountInfo& currentInfo, const AccountInfo& serverInfo,
                                 std::function<void()> onDisable) {
    _providerType = providerType;
    _providerId = providerId;
    _onDisableAction = std::move(onDisable);
    LoadString(providerType);
    Fill(_current, currentInfo);
    Fill(_server, serverInfo);
}

void LoginSyncPresenter::LoadString(ProviderType providerType) {
    const std::string name = NameOf(providerType);
    _title->SetText(TextOf("settingsAccountPopupTitle"));
    _ignoreText->SetText(TextOf("settingsAccountPopupBtnCancel"));
    _description->SetText(Format(TextOf("settingsAccountPopupBody01"), name) + '\n' +
                          TextOf("settingsAccountPopupBody02"));
    _current.caption->SetText(Format(TextOf("settingsAccountPopupBtnCurrent"), name));
    _server.caption->SetText(Format(TextOf("settingsAccountPopupBtnLoad"), name));
}

std::string LoginSyncPresenter::GetDaysText(int days) {
    return Format("마지막 로그인 {0}일 전", days);
}

void LoginSyncPresenter::OnActivate() {
    const auto closeAfter = [this](const Button& button, auto action) {
        button.Clicked.Subscribe(WhileActive(), [this, action] {
            (this->*action)();
            GetNode().SetActive(false);
        });
    };
    closeAfter(*_ignoreButton, &LoginSyncPresenter::UnLoad);
    closeAfter(*_current.button, &LoginSyncPresenter::Keep);
    closeAfter(*_server.button, &LoginSyncPresenter::Load);
}

void LoginSyncPresenter::OnDeactivate() {
    // The opener's action has nothing to act on once the scene is going.
    const auto action = std::exchange(_onDisableAction, nullptr);
    if (action && GetNode().Parent()->IsActiveInTree()) action();
}

void LoginSyncPresenter::UnLoad() const {
    if (_providerType == ProviderType::Facebook) return;
    TessaroPref::SetGcId("");
    TessaroPref::SetGcName("");
}

void LoginSyncPresenter::Keep() {
    ShowSpinner(true);
    const auto onReply = [this](bool success) {
        ShowSpinner(false);
        success ? Providers::MarkSignedIn(_providerType) : Providers::ReportFailure();
    };
    TessaroNetworkManager::Instance()->UserApi().ConnectProvider(this, _providerType, _providerId, true, onReply);
}

void LoginSyncPresenter::Load() {
    ShowSpinner(true);
    TessaroNetworkManager::Instance()->UserApi().Prepare(this, Providers::RequestLanguage(), [this](bool success) {
        if (success) return SignInToOtherAccount();
        ShowSpinner(false);
        Providers::ReportFailure();
    });
}

void LoginSyncPresenter::SignInToOtherAccount() {
    const auto onReply = [this](bool success, bool needJoin, const std::optional<std::string>& nickname) {
        ShowSpinner(false);
        // With needJoin the other account has gone meanwhile: there is nothing to load, and this game must stay.
        if (!success || needJoin) return Providers::ReportFailure();
        Providers::MarkSignedIn(_providerType);
        TessaroPref::SetNickName(nickname.value_or(""));
        TessaroPref::SetCurrentBikeId(""); // That bike stays with the account that is left.
        SendSync();
    };
    TessaroNetworkManager::Instance()->UserApi().Login(this, _providerType, _providerId, onReply);
}

void LoginSyncPresenter::SendSync() {
    // The reset forgets the checksums and the shop's timer first. A disk that refuses the rest must not leave this
    // game running under the other account's token.
    Guarded(Place::current(), [] { TessaroDatabase::Instance().ResetAll(); });
    TessaroSceneManager::Restart();
}

} // namespace Tessaro::Ui::main::PopUp
