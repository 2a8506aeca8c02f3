/*
 * Writes the outcome of a finished race to the places that keep it: the profile, the server, the
 * stored map record, the achievements and the leaderboard. The functions hold no state of their
 * own and read the hub and the play model, so they must run before the next run resets those
 * values.
 */
#include "race/flow/RaceBooks.h"

#include "data/models/ProfileModel.h"
#include "foundation/CDebug.h"
#include "foundation/MapConstants.h"
#include "foundation/prefs/AchievementPref.h"
#include "platform/core/Format.h"
#include "platform/services/GamesService.h"
#include "race/RaceAccess.h"
#include "race/achievements/AchievementManager.h"
#include "race/course/RoadNumber.h"
#include "race/flow/RoadUnlocks.h"
#include "race/missions/MissionManager.h"
#include "server/TessaroNetworkManager.h"
#include "server/api/PlayApi.h"

namespace Tessaro::RaceBooks {

namespace {

// Indexed by MapConstants::IndexOf, so the order must follow the themes; {0} takes the road
// number.
constexpr std::array<std::string_view, MapConstants::ThemeCount> LeaderboardKeys{
    "leaderboard_hummingbird_road{0}", "leaderboard_zephyrus_road{0}", "leaderboard_ghost_road{0}"};

int WholeMetres() {
    // The fraction is cut off: 1234.9 m counts as 1234.
    return static_cast<int>(Play().Distance.Value());
}

// Stars and time are kept apart, so they may come from different rides. After 3 stars in 90000 ms,
// a ride with 2 stars in 85000 ms leaves 3 stars and 85000 ms. A record of 0 means no time yet.
void KeepBest(MapModel& map, int stars, int milliseconds) {
    map.Rate.Set(std::max(map.Rate.Value(), stars));
    if (map.Record.Value() == 0 || milliseconds < map.Record.Value()) {
        map.Record.Set(milliseconds);
    }
    Hub().MapDataDao->InsertOrUpdate(map).Run();
}

} // namespace

// Throws when the stage's map is not among its theme's maps, so callers get a valid reference or
// none.
MapModel& CurrentMap() {
    const CurrentStageModel& stage = Hub().CurrentStageModel;
    for (const auto& map : Hub().StageModel.Stages.at(stage.ThemeId.Value())->Maps) {
        if (map->MapId == stage.MapId.Value()) return *map;
    }
    throw std::invalid_argument("Cannot find current index");
}

void AddToProfile() {
    if (const auto profile = Hub().ProfileModel) {
        profile->AddDistance(WholeMetres());
        profile->AddGold(Play().CollectedGold.Value());
    }
}

bool BookRoad(bool success) {
    const std::int64_t milliseconds = Play().ElapsedTime.Value();
    // A failed race counts as 0 stars. The server is told of it all the same, but record, unlocks,
    // achievements and leaderboard are left alone.
    const int stars = success ? Play().Star.Value() : 0;
    TessaroNetworkManager::Instance()->PlayApi().EndStage(Hub().CurrentStageModel.MapId.Value(), stars,
                                                          Play().CollectedGold.Value(), WholeMetres(), milliseconds);
    if (stars == 0) return false;

    MapModel& map = CurrentMap();
    KeepBest(map, stars, static_cast<int>(milliseconds));
    AchievementManager& achievements = *AchievementManager::Instance();
    achievements.CheckTotalStar();
    achievements.ClearRoad();
    // KeepBest has already run, so the map passed on here carries its new rating.
    const bool pointToChallenge = UnlockNextRoad(map.ThemeId, map);
    if (stars == MaxStars) {
        achievements.PerfectClear();
    }
    ReportScore(map.ThemeId, true, map.MapName, milliseconds);
    return pointToChallenge;
}

void CheckRunAchievements() {
    const MissionManager& missions = *MissionManager::Instance();
    AchievementManager& achievements = *AchievementManager::Instance();
    // Stored first, because CheckObstacle takes no count as an argument.
    AchievementPref::SetObstacleCount(missions.GetEliminateCount());
    achievements.CheckObstacle();
    achievements.Check1Gold(Play().CollectedGold.Value());
    achievements.Check1Drift(missions.DriftCount.Value());
}

void ReportScore(const std::string& themeId, bool isRoad, const std::string& roadName, std::int64_t score) {
    if (!isRoad) return;
    const std::optional<int> number = RoadNumberOf(roadName);
    if (!number) {
        CDebug::LogError("Cannot parse map name : " + roadName);
        return;
    }
    // Road name "ROAD07" gives 7, which turns "leaderboard_ghost_road{0}" into
    // "leaderboard_ghost_road7".
    const std::string key = Format(LeaderboardKeys[MapConstants::IndexOf(MapConstants::ThemeOfId(themeId))], *number);
    auto* service = TryUse<GamesService>();
    // Without a games service, or an identifier for the key, the score is dropped silently. Scores
    // are times, so the lowest ranks first.
    if (const auto leaderboard = GamesService::IdentifierOf(key); service && leaderboard) {
        service->ReportScore(service, *leaderboard, score, GamesService::ScoreOrder::LowestFirst);
    }
}

} // namespace Tessaro::RaceBooks
