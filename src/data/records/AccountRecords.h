#pragma once

#include "data/records/ProviderType.h"

#include <optional>
#include <string>
#include <vector>

namespace Tessaro::Network::Model {

struct PrepareReq {
    std::string language;
};

struct PrepareRes {
    std::optional<std::string> key; ///< The login key, encrypted and in Base64.
};

struct LoginReq {
    int providerType = 0;
    std::string providerId;
    std::string loginKey;
};

struct LoginRes {
    std::string reqToken;
    std::string nickName;
    bool doJoin = false;                ///< The provider account has no game account yet.
    std::vector<std::string> tutorials; ///< Ids of the finished tutorials.
};

struct GuestLoginReq {
    std::string nickName;
    std::string loginKey;
};

struct JoinReq {
    int providerType = 0;
    std::string providerId;
    std::string nickName;
    std::string loginKey;
};

struct JoinRes {
    std::string reqToken;
};

struct ProviderReq {
    int providerType = 0;
    std::string providerId;
};

/// Links a provider account even though another game account holds it.
struct EnforceProviderReq {
    std::string providerId;
    int providerType = 0;
    bool enforce = false;
};

/// When `exist` is set, the figures are those of the game account that already holds the provider account.
struct ProviderRes {
    bool exist = false;
    int gold = 0;
    int crank = 0;
    int bikeCount = 0;
    int days = 0;
};

} // namespace Tessaro::Network::Model

namespace Tessaro::Network {

/// The addresses of the terms-of-service and privacy pages.
struct TermResult {
    std::string policy;
    std::string privacy;
};

} // namespace Tessaro::Network
