#include "server/account/Providers.h"

#include "data/models/ModelManager.h"
#include "foundation/GameEventManager.h"
#include "foundation/assets/LetterCase.h"
#include "foundation/prefs/TessaroPref.h"
#include "foundation/ui/Messages.h"
#include "server/DeviceIdentity.h"
#include "server/TessaroNetworkManager.h"
#include "server/api/CommonApi.h"

namespace Tessaro::Providers {

ProviderType GamesServiceType() {
    return DeviceIdentity::IsAndroid() ? ProviderType::GooglePlay : ProviderType::GameCenter;
}

ProviderType TypeOf(LoginType login) {
    switch (login) {
    case LoginType::FB: return ProviderType::Facebook;
    case LoginType::GameCenter: return GamesServiceType();
    default: return ProviderType::None;
    }
}

std::string StoredId(ProviderType provider) {
    return (provider == ProviderType::Facebook ? TessaroPref::GetFbId() : TessaroPref::GetGCId()).value_or("");
}

std::string RequestLanguage() {
    return LowerCase(DeviceIdentity::LanguageName());
}

void MarkSignedIn(ProviderType provider) {
    const bool isFacebook = provider == ProviderType::Facebook;
    TessaroPref::SetLogin(isFacebook ? LoginType::FB : LoginType::GameCenter, true);
    SocialModel& social = ModelManager::Instance()->SocialModel;
    (isFacebook ? social.IsFacebookLogin : social.IsGameCenterLogin).Set(true);
}

void ReportFailure() {
    ShowMessage(*ModelManager::Instance(), TextOf("networkError"));
}

void Link(Owner owner, ProviderType provider, std::function<void()> onReply) {
    const auto handle = [provider, onReply](bool success, bool sync, std::optional<AccountInfo> holder) {
        if (onReply) onReply();
        if (!success) return ReportFailure();
        if (!sync) return MarkSignedIn(provider);
        holder->ProviderType = provider;
        GameEventManager::TriggerEvent(GameEvent::SyncServer, *holder);
    };
    TessaroNetworkManager::Instance()->UserApi().ConnectProvider(owner, provider, StoredId(provider), handle);
}

} // namespace Tessaro::Providers
