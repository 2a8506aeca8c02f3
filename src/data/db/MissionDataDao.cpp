/*
 * Keeps two kinds of mission in two tables, with a converter for each, and passes the calls on to
 * the shared table jobs. Each bulk insert compares the number of rows stored with the number
 * given, and a shortfall empties only the table of that kind. Mission types are stored as ints, so
 * the numbers behind the enum values must not change while old rows exist.
 */
#include "data/db/MissionDataDao.h"

#include "data/db/TableJobs.h"
#include "data/models/MissionModel.h"

namespace Tessaro::Model::DB::Dao {
namespace {

struct Roads : TableJobs<Roads, RMissionModel, RMissionDataModel> {
    static RMissionDataModel ToRow(const RMissionModel& model) {
        // Criteria must hold at least three entries; entries 0 to 2 come back as Criteria1 to
        // Criteria3.
        return {model.MissionId,   static_cast<int>(model.MissionType),
                model.MapId,       model.Contents,
                model.Criteria[0], model.Criteria[1],
                model.Criteria[2]};
    }

    static std::shared_ptr<RMissionModel> ToModel(const RMissionDataModel& row) {
        const auto type = static_cast<RMissionModel::RMissionType>(row.MissionType);
        auto model = std::make_shared<RMissionModel>(row.Id, type, row.Criteria1, row.Criteria2, row.Criteria3);
        // The map and the text are not passed to the constructor, so a model read back would lack
        // them without these two lines.
        model->MapId = row.MapId;
        model->Contents = row.MissionContents;
        return model;
    }
};

struct Challenges : TableJobs<Challenges, CMissionModel, CMissionDataModel> {
    static CMissionDataModel ToRow(const CMissionModel& model) {
        return {model.MissionId, static_cast<int>(model.MissionType), model.Contents, model.Cleared, model.BoxId};
    }

    static std::shared_ptr<CMissionModel> ToModel(const CMissionDataModel& row) {
        const auto type = static_cast<CMissionModel::CMissionType>(row.MissionType);
        // BoxId goes before Cleared here, while ToRow writes Cleared first.
        return std::make_shared<CMissionModel>(row.Id, type, row.MissionContents, row.BoxId, row.Cleared);
    }
};

} // namespace

Job<ModelList<RMissionModel>> MissionDataDao::SelectAllRoadMission() {
    return Roads::SelectAll(_database);
}

Job<ModelList<RMissionModel>> MissionDataDao::SelectRoadMissionByMap(const std::string& mapId) {
    return Roads::SelectWhere(_database, "MapId", mapId);
}

Job<std::shared_ptr<RMissionModel>> MissionDataDao::SelectRoadById(const std::string& missionId) {
    return Roads::Find(_database, missionId);
}

Job<std::shared_ptr<CMissionModel>> MissionDataDao::SelectChallengeById(const std::string& missionId) {
    return Challenges::Find(_database, missionId);
}

Job<bool> MissionDataDao::InsertRoadAll(const ModelList<RMissionModel>& missions) {
    return Roads::InsertOrEmpty(_database, missions, "RMissionModel Insert Failed!!");
}

Job<ModelList<CMissionModel>> MissionDataDao::SelectChallengeAll() {
    return Challenges::SelectAll(_database);
}

Job<bool> MissionDataDao::InsertChallengeAll(const ModelList<CMissionModel>& missions) {
    return Challenges::InsertOrEmpty(_database, missions, "CMissionModel Insert Failed!!");
}

Job<bool> MissionDataDao::UpdateChallenge(const CMissionModel& mission) {
    // Update, unlike Save, adds no row: an unknown id changes 0 rows, which becomes false.
    return Challenges::Update(_database, mission).Map(ChangedOne);
}

} // namespace Tessaro::Model::DB::Dao
