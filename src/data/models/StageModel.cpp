/*
 * Builds and updates the themes, their maps and the stage chosen for play. The chosen stage and
 * its map convert by value, so neither shares observables with the other.
 */
#include "data/models/StageModel.h"

namespace Tessaro {

CurrentStageModel::CurrentStageModel(std::string mapId, std::string mapName, std::string stageName,
                                     Tessaro::MissionType missionType, std::string themeId)
    : MapId(std::move(mapId)), MapName(std::move(mapName)), StageName(std::move(stageName)),
      ThemeId(std::move(themeId)), MissionType(missionType) {}

// Delegating builds new observables from the plain values and leaves the numeric fields at their
// initializers.
CurrentStageModel::CurrentStageModel(const CurrentStageModel& other)
    : CurrentStageModel(other.MapId.Value(), other.MapName.Value(), other.StageName.Value(), other.MissionType,
                        other.ThemeId.Value()) {}

MapModel::MapModel(std::string mapId, std::string themeId, std::string mapName, Tessaro::MissionType missionType,
                   bool locked, int record, int rate)
    : MapId(std::move(mapId)), ThemeId(std::move(themeId)), MapName(std::move(mapName)), MissionType(missionType),
      Record(record), Locked(locked), Rate(rate) {}

MapModel::MapModel(const CurrentStageModel& stage)
    : MapModel(stage.MapId.Value(), stage.ThemeId.Value(), stage.MapName.Value(), stage.MissionType, false,
               stage.Record, stage.Rate) {}

// The given figures replace the old ones even when they are worse; no best is kept here.
void MapModel::Open(int record, int rate) {
    Locked.Set(false);
    Record.Set(record);
    Rate.Set(rate);
}

ThemeModel::ThemeModel(std::string themeName, std::string themeId)
    : ThemeName(std::move(themeName)), ThemeId(std::move(themeId)) {}

void ThemeModel::SetMaps(const ModelList<MapModel>& maps) {
    Maps.Assign(maps);
}

void StageModel::SetThemes(const ModelList<ThemeModel>& themes) {
    // Needed because `emplace` leaves an existing key alone: without it, a theme already listed
    // would keep its old model. Of two themes with one id, the first wins.
    Stages.clear();
    for (const auto& theme : themes)
        Stages.emplace(theme->ThemeId, theme);
}

// `operator[]` creates the entry on the first call, from the constructor, and blanks it on later
// ones.
void UnLockModel::Reset() {
    for (const std::string_view themeId : ThemeIds)
        UnLockRoads[std::string(themeId)] = {};
}

} // namespace Tessaro
