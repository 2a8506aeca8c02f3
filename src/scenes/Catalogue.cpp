#include "scenes/Catalogue.h"

namespace Tessaro::Scenes {

void RegisterCatalogue() {}

} // namespace Tessaro::Scenes
