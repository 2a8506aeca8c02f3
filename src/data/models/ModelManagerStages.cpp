/*
 * Holds the stage chosen for riding and builds the themes with their maps. The build reads all
 * themes and maps in one transaction, lets the server's records unlock maps, publishes the result
 * in `StageModel` and saves the unlocked maps in a second transaction.
 */
#include "data/models/ModelManagerTables.h"
#include "data/models/UnlockPass.h"
#include "foundation/CDebug.h"

#include <utility>

namespace Tessaro {

void ModelManager::SetCurrentStageData(std::string mapId, std::string mapName, std::string stageName,
                                       std::string themeId, MissionType missionType, int record, int rate) {
    CurrentStageModel.MapId.Set(std::move(mapId));
    CurrentStageModel.MapName.Set(std::move(mapName));
    CurrentStageModel.StageName.Set(std::move(stageName));
    CurrentStageModel.ThemeId.Set(std::move(themeId));
    CurrentStageModel.MissionType = missionType;
    CurrentStageModel.Record = record;
    CurrentStageModel.Rate = rate;
}

void ModelManager::SetCurrentStageData(const Tessaro::CurrentStageModel& stage) {
    SetCurrentStageData(stage.MapId.Value(), stage.MapName.Value(), stage.StageName.Value(), stage.ThemeId.Value(),
                        stage.MissionType, 0, 0);
}

bool ModelManager::MakeStageModel(const std::optional<std::vector<MainModel::Stage>>& records) {
    // Sets the mark and tests its old value in one step, so that later calls return true without
    // reading the tables, whatever records they bring.
    if (std::exchange(_stageBuilt, true)) return true;

    ModelList<ThemeModel> themes;
    const bool read = _tables->database.Transact([&] {
        themes = GetThemes().Wait();
        // Turns an empty table into a failed read, which leads to `ResetAll` below.
        if (themes.empty()) throw std::runtime_error("The theme table is empty");
        for (const auto& theme : themes)
            theme->SetMaps(MapDataDao->SelectByThemeId(theme->ThemeId).Wait());
    });
    if (!read) {
        ResetAll();
        return false;
    }

    // Without records nothing is unlocked, so `opened` stays empty and the last transaction writes
    // no rows.
    const ModelList<MapModel> opened = records ? RunUnlockPass(themes, *records) : ModelList<MapModel>();
    StageModel.SetThemes(themes);
    return _tables->database.Transact([&] {
        for (const auto& map : opened)
            MapDataDao->InsertOrUpdate(*map).Wait();
    });
}

Job<ModelList<ThemeModel>> ModelManager::GetThemes() {
    return _tables->themes.SelectAll();
}

} // namespace Tessaro
