#pragma once

#include "foundation/Prelude.h"

namespace Tessaro {
class CharacterBikeManager;
}

namespace Tessaro::Scenes {

/// The rider on a podium in the middle of the harbour road, at sunset.
CharacterBikeManager& AddShowroom(Node& parent);

} // namespace Tessaro::Scenes
