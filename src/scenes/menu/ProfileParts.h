// The helmet cell and the pop-ups of the profile screen.
#pragma once

#include "foundation/Prelude.h"

namespace Tessaro::Scenes {

void BuildHelmetCell(Node& root);
void BuildHelmetPopup(Node& root);
void BuildLockedHelmetPopup(Node& root);
void BuildRiderPicker(Node& root);

} // namespace Tessaro::Scenes
