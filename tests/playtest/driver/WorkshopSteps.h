#pragma once

#include "playtest/driver/Session.h"
#include "tools/workshop/Workshop.h"

namespace Playtest {

/// Before the first frame: starts the workshop in place of the game, and waits for its list or for the scene `entry`.
inline void OpenWorkshop(Session& game, const std::string& entry = {}) {
    game.SignUpAhead();
    Tessaro::Workshop::Start(entry);
    game.Until("the workshop", Tessaro::Workshop::IsReady);
}

} // namespace Playtest
