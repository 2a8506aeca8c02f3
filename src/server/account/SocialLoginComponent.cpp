#include "server/account/SocialLoginComponent.h"

#include "foundation/assets/AssetManager.h"
#include "foundation/prefs/TessaroPref.h"
#include "foundation/ui/FontSize.h"
#include "foundation/ui/Messages.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "server/account/SplashLanguageController.h"

namespace Tessaro {

using ProviderKeys = SplashLanguageController;

void SocialLoginComponent::OnCreate() {
    // The sizes are in points, and the canvas has two units to a point.
    constexpr float UnitsPerPoint = 2;
    SetFontSize(*description, UnitsPerPoint * (TessaroPref::GetCurrentLan() == LanguagesType::kor ? 15 : 13));
}

void SocialLoginComponent::SetLoginType(LoginType loginType) {
    _loginType = loginType;
    SetUi();
}

void SocialLoginComponent::SetUi() {
    iconImage->SetSprite(AssetManager::Instance()->GetSocialIcon(_loginType));
    switch (_loginType) {
    case LoginType::FB: return ShowTexts(ProviderKeys::accountBtnFacebook, ProviderKeys::accountBtnFacebookLogin);
    case LoginType::GameCenter:
        return ShowTexts(ProviderKeys::accountBtnPlayGame, ProviderKeys::accountBtnPlayGameLogin);
    case LoginType::Guest: return ShowTexts(ProviderKeys::accountBtnGuest, ProviderKeys::accountBtnDevice);
    case LoginType::Error: return;
    }
}

void SocialLoginComponent::SetUi(LoginType loginType, bool logged) {
    iconImage->SetSprite(AssetManager::Instance()->GetSocialIcon(loginType));
    if (loginType == LoginType::GameCenter) {
        ShowTexts(ProviderKeys::accountBtnPlayGame,
                  logged ? "settingsAccountPlayGameReady" : "settingsAccountPlayGameLogin");
    } else if (loginType == LoginType::FB) {
        ShowTexts(ProviderKeys::accountBtnFacebook,
                  logged ? "settingsAccountFacebookReady" : ProviderKeys::accountBtnFacebookLogin);
    }
}

void SocialLoginComponent::ShowTexts(const char* titleKey, const char* descriptionKey) const {
    title->SetText(TextOf(titleKey));
    description->SetText(TextOf(descriptionKey));
}

} // namespace Tessaro
