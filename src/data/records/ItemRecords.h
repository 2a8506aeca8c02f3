#pragma once

#include "data/records/MainModel.h"

namespace Tessaro::Network::Model::ItemModel {

struct PlayBoxReq {
    std::string playBoxId;
};

struct TimeBoxReq {
    std::string timeBoxId;
};

struct MailBoxReq {
    std::string mailId;
};

/// The reply to every box opening and to an exchange in the store; `rewardType` says which fields count.
struct OpenRes {
    std::string rewardType;
    int gold = 0;
    int crank = 0;
    std::optional<MainModel::GoodsData> goods;
    std::optional<MainModel::MyBike> myBike;
    std::string bikeId;
    std::string characterId;
};

} // namespace Tessaro::Network::Model::ItemModel
