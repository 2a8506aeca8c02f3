#pragma once

#include "data/records/MainModel.h"

namespace Tessaro::Network::Model::ShopModel {

struct BikeData {
    std::string bikeId;
    std::string name;
    int speed = 0;
    int durability = 0;
    int booster = 0;
    std::string grade;
    int price = 0;
    std::string message;
};

struct ListReq {
    int gold = 0; ///< Spent on this renewal; 0 for the timed one.
};

struct ListRes {
    std::optional<MainModel::GoodsData> goods;
    std::optional<std::vector<BikeData>> bikes;
};

} // namespace Tessaro::Network::Model::ShopModel
