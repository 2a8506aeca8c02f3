#pragma once

#include "playtest/driver/Session.h"

namespace Playtest {

/// In what the game's goods, bikes or stars differ from those of its account on the server, if in anything.
std::optional<std::string> DifferenceFromServer(Session& game);

} // namespace Playtest
