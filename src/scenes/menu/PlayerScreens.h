// The profile, settings and store screens of the lobby.
#pragma once

#include "foundation/Prelude.h"

namespace Tessaro::Scenes {

void BuildProfileScreen(Node& root);
void BuildSettingsScreen(Node& root);
void BuildStoreScreen(Node& root);

} // namespace Tessaro::Scenes
