#pragma once

#include "playtest/driver/Session.h"

namespace Playtest {

/// From the title of a signed-up game to the main screen, closing the day's calendar if it is due.
void EnterLobby(Session& game);

} // namespace Playtest
