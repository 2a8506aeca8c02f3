#pragma once

#include <string>
#include <vector>

namespace Tessaro::Network::Model::SettingModel {

struct GetRes {
    std::vector<int> providerTypes; ///< The `ProviderType` of every linked account.
    bool eventAlert = false;
    bool nightGameAlert = false;
};

struct SetReq {
    std::string key;
    bool value = false;
};

} // namespace Tessaro::Network::Model::SettingModel
