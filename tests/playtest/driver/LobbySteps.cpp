/*
 * Looks for the calendar just once, so StartButton must show first.
 */
#include "playtest/driver/LobbySteps.h"

namespace Playtest {

void EnterLobby(Session& game) {
    game.Tap("Start");
    game.UntilVisible("StartButton");
    if (game.IsVisible("AttendancePopup")) game.Tap("AttendanceClose");
}

} // namespace Playtest
