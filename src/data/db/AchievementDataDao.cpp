/*
 * Moves achievements between client models and their table. Achievements supplies the two
 * conversions, and the shared TableJobs turns them into the jobs that the methods hand back.
 */
#include "data/db/AchievementDataDao.h"

#include "data/db/TableJobs.h"
#include "data/models/AchievementModel.h"

namespace Tessaro::Model::DB::Dao {
namespace {

struct Achievements : TableJobs<Achievements, AchievementModel, AchievementDataModel> {
    static AchievementDataModel ToRow(const AchievementModel& model) {
        // The values go in by position, so they must follow the field order of
        // AchievementDataModel. The model's PlatformId lands in the AchievementId column.
        return {model.AId, model.Done, model.PlatformId};
    }

    static std::shared_ptr<AchievementModel> ToModel(const AchievementDataModel& row) {
        return std::make_shared<AchievementModel>(row.Id, row.Done, row.AchievementId);
    }
};

} // namespace

Job<int> AchievementDataDao::InsertAll(const ModelList<AchievementModel>& achievements) {
    // DeleteAll only builds a job here; nothing is removed until the whole replacement runs.
    return Achievements::Replace(_database, achievements, DeleteAll());
}

Job<int> AchievementDataDao::DeleteAll() {
    return Achievements::DeleteAll(_database);
}

Job<int> AchievementDataDao::InsertOrUpdate(const AchievementModel& achievement) {
    return Achievements::Save(_database, achievement);
}

Job<ModelList<AchievementModel>> AchievementDataDao::SelectAll() {
    return Achievements::SelectAll(_database);
}

} // namespace Tessaro::Model::DB::Dao
