#pragma once

/// The game's side of the server. The manager hands out one client for each area of the API (server/api); an operation
/// posts one request and never throws. Its reply is handled for as long as the manager lives, and then passed to the
/// callback, if there is one and its owner has not ended. Offline, that can happen before the operation returns. There
/// is no callback when no request token is stored, nor when code 501 resets the game.

#include "foundation/Singleton.h"

#include <optional>

namespace Platform {
struct HttpResponse;
}

namespace Tessaro {

namespace Network {
class IBikeApi;
class IItemApi;
class IMailBoxApi;
class IMainApi;
class IPlayApi;
class ISettingApi;
class IShopApi;
class IStoreApi;
class ITermApi;
class IUserApi;
} // namespace Network

class TessaroNetworkManager : public Singleton<TessaroNetworkManager> {
public:
    TessaroNetworkManager();
    ~TessaroNetworkManager() override;

    // Each client is made on first use.
    Network::IUserApi& UserApi();
    Network::IMainApi& MainApi();
    Network::IShopApi& ShopApi();
    Network::IBikeApi& BikeApi();
    Network::IPlayApi& PlayApi();
    Network::ISettingApi& SettingApi();
    Network::IItemApi& ItemApi();
    Network::IMailBoxApi& MailBoxApi();
    Network::IStoreApi& StoreApi();
    Network::ITermApi& TermsApi();

    /// True when the transfer failed.
    static bool HandleError(const std::optional<HttpResponse>& response);
    /// The server no longer knows the player: resets the whole game.
    static void HandleLogout();

private:
    void OnCreate() override;
    void OnDeactivate() override;

    std::unique_ptr<Network::IUserApi> _userApi;
    std::unique_ptr<Network::IMainApi> _mainApi;
    std::unique_ptr<Network::IShopApi> _shopApi;
    std::unique_ptr<Network::IBikeApi> _bikeApi;
    std::unique_ptr<Network::IPlayApi> _playApi;
    std::unique_ptr<Network::ISettingApi> _settingApi;
    std::unique_ptr<Network::IItemApi> _itemApi;
    std::unique_ptr<Network::IMailBoxApi> _mailBoxApi;
    std::unique_ptr<Network::IStoreApi> _storeApi;
    std::unique_ptr<Network::ITermApi> _termApi;
};

} // namespace Tessaro
