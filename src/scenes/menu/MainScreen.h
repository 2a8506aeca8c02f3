#pragma once

#include "foundation/Prelude.h"

namespace Tessaro {
class CharacterBikeManager;
}

namespace Tessaro::Scenes {

/// The main screen, which lies over the showroom. Its child "StartEffects" holds the particles that drift over it.
void BuildMainScreen(Node& root, CharacterBikeManager& showroom);

/// The templates of the banners' pages.
void RegisterBanners();

} // namespace Tessaro::Scenes
