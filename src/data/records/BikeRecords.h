#pragma once

#include "data/records/MainModel.h"

namespace Tessaro::Network::Model::BikeModel {

struct ReinforceReq {
    std::string myBikeId;
    bool tutorial = false;
};

struct ReinforceRes {
    bool success = false;
    std::optional<MainModel::MyBike> myBike; ///< On success.
    std::optional<MainModel::GoodsData> goods;
    double addChance = 0; ///< What a failure added to the next attempt's chance.
};

struct BreakUpReq {
    std::string myBikeId;
};

struct BreakUpRes {
    std::optional<MainModel::GoodsData> goods;
};

struct PurchaseReq {
    std::string bikeId;
};

struct PurchaseRes {
    std::optional<MainModel::MyBike> myBike;
    std::optional<MainModel::GoodsData> goods;
};

struct AddSlotRes {
    int slot = 0; ///< The new number of slots.
    std::optional<MainModel::GoodsData> goods;
};

} // namespace Tessaro::Network::Model::BikeModel
