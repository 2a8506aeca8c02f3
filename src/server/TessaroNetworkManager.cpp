#include "server/TessaroNetworkManager.h"

#include "foundation/CDebug.h"
#include "foundation/scenes/TessaroSceneManager.h"
#include "platform/core/LogFeed.h"
#include "platform/net/HttpClient.h"
#include "server/api/BikeApi.h"
#include "server/api/CommonApi.h"
#include "server/api/ItemApi.h"
#include "server/api/MailBoxApi.h"
#include "server/api/MainApi.h"
#include "server/api/PlayApi.h"
#include "server/api/SettingApi.h"
#include "server/api/ShopApi.h"
#include "server/api/StoreApi.h"
#include "server/api/TermsApi.h"

namespace Tessaro {
namespace {

template <class Client, class Interface>
Interface& MadeOnDemand(std::unique_ptr<Interface>& client) {
    if (!client) client = std::make_unique<Client>();
    return *client;
}

} // namespace

TessaroNetworkManager::TessaroNetworkManager() = default;
TessaroNetworkManager::~TessaroNetworkManager() = default;

void TessaroNetworkManager::OnCreate() {
    Singleton::OnCreate();
    GetNode().KeepAcrossScenes();
}

void TessaroNetworkManager::OnDeactivate() {
    // The clients live to the end of the frame, and a reply that came in it would write into a game that was just
    // reset.
    for (Object* client : std::initializer_list<Object*>{_userApi.get(), _mainApi.get(), _shopApi.get(), _bikeApi.get(),
                                                         _playApi.get(), _settingApi.get(), _itemApi.get(),
                                                         _mailBoxApi.get(), _storeApi.get(), _termApi.get()})
        if (client) client->Lifetime().Clear();
}

Network::IUserApi& TessaroNetworkManager::UserApi() {
    return MadeOnDemand<Network::CommonApi>(_userApi);
}

Network::IMainApi& TessaroNetworkManager::MainApi() {
    return MadeOnDemand<Network::MainApi>(_mainApi);
}

Network::IShopApi& TessaroNetworkManager::ShopApi() {
    return MadeOnDemand<Network::ShopApi>(_shopApi);
}

Network::IBikeApi& TessaroNetworkManager::BikeApi() {
    return MadeOnDemand<Network::BikeApi>(_bikeApi);
}

Network::IPlayApi& TessaroNetworkManager::PlayApi() {
    return MadeOnDemand<Network::PlayApi>(_playApi);
}

Network::ISettingApi& TessaroNetworkManager::SettingApi() {
    return MadeOnDemand<Network::SettingApi>(_settingApi);
}

Network::IItemApi& TessaroNetworkManager::ItemApi() {
    return MadeOnDemand<Network::ItemApi>(_itemApi);
}

Network::IMailBoxApi& TessaroNetworkManager::MailBoxApi() {
    return MadeOnDemand<Network::MailBoxApi>(_mailBoxApi);
}

Network::IStoreApi& TessaroNetworkManager::StoreApi() {
    return MadeOnDemand<Network::StoreApi>(_storeApi);
}

Network::ITermApi& TessaroNetworkManager::TermsApi() {
    return MadeOnDemand<Network::TermsApi>(_termApi);
}

bool TessaroNetworkManager::HandleError(const std::optional<HttpResponse>& response) {
    return !response;
}

void TessaroNetworkManager::HandleLogout() {
    CDebug::LogError("HandleLogout");
    // The reset takes the log forwarder with it.
    Use<LogFeed>().Flush();
    TessaroSceneManager::Instance()->ResetScene();
}

} // namespace Tessaro
