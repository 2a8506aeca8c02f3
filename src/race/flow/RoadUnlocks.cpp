#include "race/flow/RoadUnlocks.h"

#include "race/RaceAccess.h"
#include "race/course/RoadNumber.h"

namespace Tessaro {

namespace {

constexpr std::string_view FirstTheme = ThemeIds.front();
/// The roads whose clearing opens the challenge course of the first theme and of the others, and the one after which
/// a player who has not tried the first is reminded of it.
constexpr int FirstThemeChallengeRoad = 5;
constexpr int ChallengeRoad = 1;
constexpr int ReminderRoad = 10;

const ModelList<MapModel>& MapsOf(std::string_view themeId) {
    return Hub().StageModel.Stages.at(std::string(themeId))->Maps.Items();
}

template <class Condition>
MapModel* FindMap(const ModelList<MapModel>& maps, Condition condition) {
    const auto found = std::ranges::find_if(maps, [&](const auto& map) { return condition(*map); });
    return found == maps.end() ? nullptr : found->get();
}

MapModel* GetChallengeMapModel(const ModelList<MapModel>& maps) {
    return FindMap(maps, [](const MapModel& map) { return !map.IsRoad(); });
}

MapModel* GetFirstRoad(const ModelList<MapModel>& maps) {
    return FindMap(maps, [](const MapModel& map) { return map.IsRoad() && RoadNumberOf(map.MapId) == 1; });
}

/// False when there is no such map or it is open already.
bool Unlock(MapModel* map) {
    if (!map || !map->Locked.Value()) return false;
    map->Locked.Set(false);
    Hub().MapDataDao->InsertOrUpdate(*map).Run();
    Hub().UnLockModel.UnLockRoads[map->ThemeId].RoadId.push_back(map->MapId);
    return true;
}

bool UnlockChallenge(std::string_view themeId, int clearedRoad) {
    MapModel* challenge = GetChallengeMapModel(MapsOf(themeId));
    if (themeId != FirstTheme) {
        if (clearedRoad == ChallengeRoad) Unlock(challenge);
        return false;
    }
    if (clearedRoad == FirstThemeChallengeRoad) return Unlock(challenge);
    return clearedRoad == ReminderRoad && challenge && challenge->Record.Value() == 0;
}

void UnlockNextTheme(std::string_view themeId) {
    const auto theme = std::ranges::find(ThemeIds, themeId);
    if (ThemeIds.end() - theme < 2) return;
    const std::string next(*std::next(theme));
    if (Unlock(GetFirstRoad(MapsOf(next)))) {
        Hub().UnLockModel.UnLockRoads[next].UnLockTheme = true;
    }
}

} // namespace

bool UnlockNextRoad(const std::string& themeId, const MapModel& road) {
    const ModelList<MapModel>& maps = MapsOf(themeId);
    const bool isListed = FindMap(maps, [&](const MapModel& map) { return map.MapId == road.MapId; }) != nullptr;
    if (isListed && !road.IsRoad()) return false;
    const std::optional<int> number = RoadNumberOf(road.MapId);
    if (!isListed || !number) throw std::invalid_argument("Cannot find current index");

    // The list ends with the challenge course, and road n + 1 stands at position n.
    const int roadCount = static_cast<int>(maps.size()) - 1;
    if (*number == roadCount) {
        UnlockNextTheme(themeId);
    }
    return *number < roadCount && Unlock(maps[*number].get()) && UnlockChallenge(themeId, *number);
}

} // namespace Tessaro
