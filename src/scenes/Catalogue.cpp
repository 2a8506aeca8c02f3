#include "scenes/Catalogue.h"

#include "scenes/riders/RiderCatalogue.h"

namespace Tessaro::Scenes {

void RegisterCatalogue() {
    RegisterRiders();
}

} // namespace Tessaro::Scenes
