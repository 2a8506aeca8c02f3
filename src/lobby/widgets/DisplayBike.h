#pragma once

#include "foundation/Prelude.h"

namespace Tessaro {

namespace Bike {
class BikeController;
}

/// A new catalogue bike under `parent`, only to be looked at: it neither rides, falls nor collides.
Bike::BikeController& AddDisplayBike(Node& parent, const std::string& bikeId);

} // namespace Tessaro
