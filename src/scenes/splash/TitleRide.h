#pragma once

#include "foundation/Prelude.h"

namespace Tessaro::Scenes {

/// The title's living illustration: the three riders coming up the riverside road, with a camera of its own.
void BuildTitleRide(Node& root);

} // namespace Tessaro::Scenes
