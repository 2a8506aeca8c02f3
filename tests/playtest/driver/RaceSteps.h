// Steps around a race that the result screens' tests and the tour share.
#pragma once

#include "foundation/prefs/TessaroPref.h"
#include "playtest/driver/RewardSteps.h"
#include "playtest/driver/StageSteps.h"
#include "playtest/pilot/Ride.h"
#include "race/RaceAccess.h"

namespace Playtest {

/// Before the first frame: signs up a player who has cleared `roads` roads and rides the bike that is meant for
/// `mapId`.
inline void SignUpToRide(Session& game, const std::string& mapId, int roads) {
    game.SignUpAhead();
    ClearRoadsAhead(game, roads);
    const BikeChoice bike = BikeMeantFor(mapId);
    Tessaro::TessaroPref::SetCurrentBikeId(game.Server().GiveBike(Session::Nickname, bike.id, bike.level));
}

inline void UntilRaceRuns(Session& game) {
    game.Until("the race to run",
               [] { return Tessaro::Hub().PlayStatus.Value() == Tessaro::ModelManager::GameStatus::Running; });
}

/// The autopilot rides until the bike has come so far, and lets go.
inline void RideTo(Session& game, float metres) {
    Ride(game, {.until = [metres] { return Tessaro::Play().Distance.Value() >= metres; }});
}

/// Waits for a result screen's box, opens it and closes the opening.
inline void OpenResultBox(Session& game) {
    game.Tap("ResultBox");
    CloseBox(game);
}

/// The error line that the next-crew panel writes whenever it shows.
inline constexpr std::string_view NextCrewLine = "NextCrewComponent Show()";

} // namespace Playtest
