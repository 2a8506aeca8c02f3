#pragma once

#include "foundation/Prelude.h"

namespace Tessaro {

/// The lobby's two badges.
struct AlertModel {
    AlertModel(bool myBike, bool bikeShop) : MyBikesAlert(myBike), BikeShopAlert(bikeShop) {}

    void UpdateMyBikeAlert(bool status) { MyBikesAlert.Set(status); }
    void UpdateBikeShopAlert(bool status) { BikeShopAlert.Set(status); }

    Observable<bool> MyBikesAlert;  ///< A new bike has arrived in the garage.
    Observable<bool> BikeShopAlert; ///< The shop has a new offer.
};

} // namespace Tessaro
