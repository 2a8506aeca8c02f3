#pragma once

#include "data/models/ModelsFwd.h"
#include "foundation/Prelude.h"

#include <string>

namespace Tessaro {

/// One bike of the catalogue. Its stats are whole numbers without a unit.
struct BikeModel {
    /// Tells the race which bike to assemble.
    struct BicycleData {
        std::string BicycleId; ///< The catalogue id.
        int EnhancedLevel = 0;
    };

    BikeModel(std::string bikeId, std::string bikeName, std::string level, int gold, int initialSpeed,
              int initialDurability, int initialBooster, std::string bikeDescription, bool isShop)
        : BikeId(std::move(bikeId)), BikeName(std::move(bikeName)), Level(std::move(level)), Gold(gold),
          InitialSpeed(initialSpeed), InitialDurability(initialDurability), InitialBooster(initialBooster),
          IsShop(isShop), BikeDescription(std::move(bikeDescription)) {}

    Observable<std::string> BikeId;
    Observable<std::string> BikeName;
    Observable<std::string> Level; ///< The grade: "C", "B", "A", "S" or "SS".
    int Gold;                      ///< The price in the shop.
    int InitialSpeed;
    int InitialDurability;
    int InitialBooster;
    bool Collected = false; ///< The player has owned it at some time.
    bool IsShop;            ///< The shop may offer it.
    std::string BikeDescription;
};

namespace Scripts::Model {

/// One entry of the bike shop's offer.
struct ShopBikeModel {
    ShopBikeModel(int id, std::string bikeId, bool soldOut) : Id(id), BikeId(std::move(bikeId)), SoldOut(soldOut) {}

    int Id; ///< Its key in the shop table.
    std::string BikeId;
    Observable<bool> SoldOut;
};

} // namespace Scripts::Model
} // namespace Tessaro
