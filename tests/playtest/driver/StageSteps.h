// The way from the main screen into a race, by touch.
#pragma once

#include "playtest/driver/Session.h"

namespace Playtest {

/// From the main screen to the stage screen, until that has presented its pages and what was unlocked.
void OpenStages(Session& game);

/// On the stage screen: drags the map's tile ("ROAD0203", "CROAD01") into view and taps it, until its pop-up shows.
void OpenMapDetail(Session& game, const std::string& mapId);

/// From the main screen or the stage screen into the race of an unlocked map; Ride takes it from there.
void StartMap(Session& game, const std::string& mapId);

/// Before the game starts: gives the account stars and a time on the first `count` of the 45 roads.
void ClearRoadsAhead(Session& game, int count, int stars = 3);

} // namespace Playtest
