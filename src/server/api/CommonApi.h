#pragma once

#include "data/records/ProviderType.h"
#include "foundation/Prelude.h"
#include "server/account/AccountInfo.h"

#include <optional>

namespace Tessaro::Network {

enum class UserResponse { Success, DupNickname, InvalidName, UnknownError, NeedJoin };

/// Signing in, and the account's links to sign-in providers. The login key, the request token and the finished
/// tutorials are stored before the callback runs.
class IUserApi : public Object {
public:
    using OnPrepareCompleted = std::function<void(bool success)>;
    using OnLoginCompleted =
        std::function<void(bool success, bool needJoin, const std::optional<std::string>& nickname)>;
    using OnGuestCompleted = std::function<void(UserResponse response, const std::optional<std::string>& nickName)>;
    using OnJoinCompleted = OnGuestCompleted;
    /// `sync`: another game account holds the provider account, and `accountInfo` describes it.
    using OnProviderCompleted =
        std::function<void(bool success, bool sync, const std::optional<AccountInfo>& accountInfo)>;
    using OnLeaveCompleted = std::function<void(bool success)>;

    /// Fetches the login key that the next three need.
    virtual void Prepare(Owner owner, const std::string& language, OnPrepareCompleted onCompleted) = 0;
    virtual void Login(Owner owner, ProviderType providerType, const std::string& providerId,
                       OnLoginCompleted onCompleted) = 0;
    virtual void GuestLogin(Owner owner, const std::string& nickName, OnGuestCompleted onCompleted) = 0;
    virtual void Join(Owner owner, ProviderType providerType, const std::string& providerId,
                      const std::string& nickname, OnJoinCompleted onCompleted) = 0;
    /// Links the provider account unless another game account holds it. On code 501 it resets and also reports failure.
    virtual void ConnectProvider(Owner owner, ProviderType providerType, const std::string& providerId,
                                 OnProviderCompleted onCompleted) = 0;
    /// With `enforce`, takes the provider account from the game account that holds it.
    virtual void ConnectProvider(Owner owner, ProviderType providerType, const std::string& providerId, bool enforce,
                                 OnLeaveCompleted onCompleted) = 0;
    virtual void DisconnectProvider(Owner owner, ProviderType providerType, const std::string& providerId,
                                    OnLeaveCompleted onCompleted) = 0;
    /// Deletes the account; the caller resets the game afterwards.
    virtual void Leave(Owner owner, OnLeaveCompleted onCompleted) = 0;
};

class CommonApi final : public IUserApi {
public:
    static constexpr std::string_view ConnectApi = "user/connect/provider";
    static constexpr std::string_view DisconnectApi = "user/disconnect/provider";
    static constexpr std::string_view LeaveApi = "user/leave";

    void Prepare(Owner owner, const std::string& language, OnPrepareCompleted onCompleted) override;
    void Login(Owner owner, ProviderType providerType, const std::string& providerId,
               OnLoginCompleted onCompleted) override;
    void GuestLogin(Owner owner, const std::string& nickName, OnGuestCompleted onCompleted) override;
    void Join(Owner owner, ProviderType providerType, const std::string& providerId, const std::string& nickname,
              OnJoinCompleted onCompleted) override;
    void ConnectProvider(Owner owner, ProviderType providerType, const std::string& providerId,
                         OnProviderCompleted onCompleted) override;
    void ConnectProvider(Owner owner, ProviderType providerType, const std::string& providerId, bool enforce,
                         OnLeaveCompleted onCompleted) override;
    void DisconnectProvider(Owner owner, ProviderType providerType, const std::string& providerId,
                            OnLeaveCompleted onCompleted) override;
    void Leave(Owner owner, OnLeaveCompleted onCompleted) override;
};

} // namespace Tessaro::Network
