/*
 * Stores maps and reads them back singly, by theme or all together. A write flattens its models
 * into rows during the call; a read builds new models inside the job. The writes answer true for
 * whatever count comes back, so true does not tell that a row was changed.
 */
#include "data/db/MapDataDao.h"

#include "data/db/TableJobs.h"
#include "data/models/StageModel.h"

namespace Tessaro::Model::DB::Dao {
namespace {

struct Maps : TableJobs<Maps, MapModel, MapDataModel> {
    static MapDataModel ToRow(const MapModel& model) {
        return {model.MapId,
                model.MapName,
                model.ThemeId,
                model.Locked.Value(),
                model.Record.Value(),
                model.Rate.Value(),
                static_cast<int>(model.MissionType)};
    }

    static std::shared_ptr<MapModel> ToModel(const MapDataModel& row) {
        // The theme id goes before the map name here, the reverse of the order in ToRow.
        return std::make_shared<MapModel>(row.Id, row.ThemeId, row.MapName, static_cast<MissionType>(row.MissionType),
                                          row.Locked, row.Record, row.Rate);
    }
};

} // namespace

Job<bool> MapDataDao::InsertOrUpdate(const MapModel& map) {
    return Maps::Save(_database, map).Map(Done);
}

Job<bool> MapDataDao::InsertAll(const ModelList<MapModel>& maps) {
    return Maps::Insert(_database, maps).Map(Done);
}

Job<ModelList<MapModel>> MapDataDao::SelectAll() {
    return Maps::SelectAll(_database);
}

Job<std::shared_ptr<MapModel>> MapDataDao::Select(const std::string& id) {
    return Maps::Find(_database, id);
}

Job<ModelList<MapModel>> MapDataDao::SelectByThemeId(const std::string& themeId) {
    // The column is named by text, so the compiler will not notice when it no longer matches the
    // table.
    return Maps::SelectWhere(_database, "ThemeId", themeId);
}

Job<bool> MapDataDao::Delete(const std::string& id) {
    return Maps::Delete(_database, id).Map(Done);
}

} // namespace Tessaro::Model::DB::Dao
