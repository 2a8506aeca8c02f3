#include "server/account/SignOutPresenter.h"

#include "foundation/GameEventManager.h"
#include "foundation/audio/BikeAudioPlayer.h"
#include "foundation/scenes/TessaroSceneManager.h"
#include "foundation/ui/BasicPopupComponent.h"
#include "foundation/ui/Messages.h"
#include "platform/core/Format.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "server/DeviceIdentity.h"
#include "server/TessaroNetworkManager.h"
#include "server/account/SplashLanguageController.h"
#include "server/api/CommonApi.h"

namespace Tessaro::Ui::main::PopUp {

void SignOutPresenter::OnActivate() {
    LoadString();
    confirmButton->Clicked.SubscribeOnce(WhileActive(), [this] { Confirm(); });
    cancelButton->Clicked.Subscribe(WhileActive(), [this] { GetNode().SetActive(false); });
}

void SignOutPresenter::OnDeactivate() {
    GameEventManager::TriggerEvent(GameEvent::UIHidePopUp);
}

void SignOutPresenter::OnFrame() {
    if (!Use<Input>().TakeBack()) return;
    _errorPopUp ? CloseErrorPopup() : GetNode().SetActive(false);
}

void SignOutPresenter::LoadString() {
    const bool deleting = _signOutPopUp == SignOutPopUp::SignOut;
    if (deleting) {
        titleText->SetText(TextOf("settingsBtnSignOut"));
        contentsText->SetText(TextOf("settingsLogoutBody03"));
    } else {
        const std::string provider =
            TextOf(DeviceIdentity::IsAndroid() ? SplashLanguageController::accountBtnPlayGame
                                               : SplashLanguageController::accountBtnGameCenter);
        titleText->SetText(TextOf("settingsLogoutTitle"));
        contentsText->SetText(Format(TextOf("settingsLogoutBody01") + '\n' + TextOf("settingsLogoutBody02"), provider));
    }
    // Deleting cannot be undone, so its button says what it does rather than "sign out".
    confirmText->SetText(TextOf(deleting ? "settingsDeleteConfirm" : "settingsLogoutTitle"));
    cancelText->SetText(TextOf("cancel"));
    if (deleteMark) deleteMark->SetActive(deleting);
    if (signOutMark) signOutMark->SetActive(!deleting);
}

void SignOutPresenter::Confirm() {
    if (_signOutPopUp == SignOutPopUp::SignOut) {
        PlaySound(AudioItem::BUTTON_CLICK_1);
        SendLeave();
    } else {
        GameEventManager::TriggerEvent(GameEvent::GameCenterLogout);
        GetNode().SetActive(false);
    }
}

void SignOutPresenter::SendLeave() {
    // Owned by the scene manager: an account that is gone must be reset even if the player has left the lobby.
    const auto scenes = TessaroSceneManager::Instance();
    TessaroNetworkManager::Instance()->UserApi().Leave(*scenes, [scenes, self = Ref(this)](bool success) {
        if (success) return scenes->ResetScene();
        if (self) self->ShowError();
    });
}

void SignOutPresenter::ShowError() {
    const auto retry = [this] {
        CloseErrorPopup();
        SendLeave();
    };
    _errorPopUp = BasicPopupComponent::GetInstance();
    _errorPopUp->OpenPopupRawString(this, TextOf("networkError"), TextOf("retry"), TextOf("cancel"), retry,
                                    [this] { CloseErrorPopup(); });
}

void SignOutPresenter::CloseErrorPopup() {
    if (const auto popup = std::exchange(_errorPopUp, nullptr)) popup->Despawn();
}

} // namespace Tessaro::Ui::main::PopUp
