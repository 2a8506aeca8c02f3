// What a player does with a reward box or a rewarded video, wherever it comes up.
#pragma once

#include "playtest/driver/Session.h"

namespace Playtest {

/// Waits for the box that is being opened to burst, and closes it.
inline void CloseBox(Session& game) {
    game.Tap("BoxClose");
    game.UntilGone("BoxOpening");
}

/// Watches the video that is starting to its end, and collects the reward.
inline void WatchVideo(Session& game) {
    game.Tap("VideoCollect");
    game.UntilGone("VideoScreen");
}

} // namespace Playtest
