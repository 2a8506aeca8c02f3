#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tessaro::Network::Model::StoreModel {

struct StoreItem {
    std::string itemId;
    std::string itemType;
    std::string price;
    std::string title;
    std::string message;
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    std::string bikeId;
    int deltaCrank = 0;
    int deltaGold = 0;
    std::string MainImage; ///< The sprite that the store screen attaches; never on the wire.
};

struct ListRes {
    std::vector<StoreItem> storeItems;
};

struct StoreExchangeReq {
    std::string itemId;
};

} // namespace Tessaro::Network::Model::StoreModel
