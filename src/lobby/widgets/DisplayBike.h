#pragma once

#include "foundation/Prelude.h"

namespace Tessaro {

namespace Bike {
class BikeController;
}

/// A bike of the shop pool goes back through `AssetManager::DisableShopBike`.
enum class BikeSource { New, ShopPool };

/// A catalogue bike under `parent`, only to be looked at: it neither rides, falls nor collides.
Bike::BikeController& AddDisplayBike(Node& parent, const std::string& bikeId, BikeSource source = BikeSource::New);

} // namespace Tessaro
