/*
 * Reads the player's settings from the server and sends changed switches back. Get has Store write
 * a good reply into the preferences and the hub before it calls back. Both alert setters go
 * through Set, which sends one key with its value and only logs the answer.
 */
#include "server/api/SettingApi.h"

#include "data/models/ModelManager.h"
#include "data/records/ProviderType.h"
#include "data/records/SettingRecords.h"
#include "foundation/CDebug.h"
#include "foundation/prefs/SettingPref.h"
#include "foundation/prefs/TessaroPref.h"
#include "server/api/Reply.h"

namespace Tessaro::Network {
namespace {

using namespace Model::SettingModel;

void MarkLinked(int providerType) {
    SocialModel& social = ModelManager::Instance()->SocialModel;
    switch (static_cast<ProviderType>(providerType)) {
    // Google Play and Game Center share one login mark, so either of them sets it.
    case ProviderType::GooglePlay:
    case ProviderType::GameCenter:
        TessaroPref::SetLogin(LoginType::GameCenter, true);
        social.IsGameCenterLogin.Set(true);
        break;
    case ProviderType::Facebook:
        TessaroPref::SetLogin(LoginType::FB, true);
        social.IsFacebookLogin.Set(true);
        break;
    // An unknown number is logged and skipped, and Store goes on with the next provider.
    default: CDebug::LogError(fmt::format("not supported provider Type : {}", providerType));
    }
}

// Providers are only ever marked as linked here; one that is missing from the list keeps the mark
// it had.
void Store(const GetRes& settings) {
    for (const int providerType : settings.providerTypes)
        MarkLinked(providerType);
    SettingPref::SetEventAlert(settings.eventAlert);
    SettingPref::SetNightEventAlert(settings.nightGameAlert);
}

} // namespace

void SettingApi::Get(Owner owner, OnCompleted onCompleted) {
    const auto handle = [done = Bind(owner, onCompleted)](const Reply<GetRes>& reply) {
        reply.LogRefusal("apiResponse Code : ");
        // Storing comes before the callback, so the caller can read the new values there.
        if (reply.Result()) Store(*reply.Result());
        done();
    };
    ApiSender::Send(this, GetApi, std::nullopt, OnReply<GetRes>(handle));
}

void SettingApi::SetEventAlert(bool setting) {
    Set("eventAlert", setting);
}

void SettingApi::SetNightGameAlert(bool setting) {
    Set("nightGameAlert", setting);
}

void SettingApi::Set(const std::string& key, bool value) {
    ApiSender::Send(this, SetApi, Wire::Write(SetReq{key, value}), [](const std::optional<HttpResponse>& response) {
        if (response) ApiSender::LogTraffic(response->body);
    });
}

} // namespace Tessaro::Network
