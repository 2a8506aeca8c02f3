#pragma once

#include <cstdint>
#include <string>

namespace Tessaro {
struct MapModel;
}

/// What the end of a race adds to the profile, the records, the server, the achievements and the leaderboards.
namespace Tessaro::RaceBooks {

/// The stage model's entry for the hub's current stage; throws when there is none.
MapModel& CurrentMap();

void AddToProfile();
/// Sends the result of the hub's current road and, when it earned a star, keeps the record and opens what follows.
/// Tells whether the player should now be pointed to the first theme's challenge course.
bool BookRoad(bool success);
void CheckRunAchievements();
/// Reports a road's time in milliseconds to its leaderboard. `roadName` ends in the road's two digits.
void ReportScore(const std::string& themeId, bool isRoad, const std::string& roadName, std::int64_t score);

} // namespace Tessaro::RaceBooks
