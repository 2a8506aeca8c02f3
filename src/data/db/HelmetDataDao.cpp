/*
 * Turns helmet models into table rows and back, and hands the work to the shared table jobs. Each
 * method returns a job; a write copies its models into rows during the call, so later changes to
 * them do not reach the table.
 */
#include "data/db/HelmetDataDao.h"

#include "data/db/TableJobs.h"
#include "data/models/HelmetModel.h"

namespace Tessaro::Model::DB::Dao {
namespace {

struct Helmets : TableJobs<Helmets, HelmetModel, HelmetDataModel> {
    static HelmetDataModel ToRow(const HelmetModel& model) {
        // The values fill the row by position, so their order must stay that of the row's fields.
        return {model.HelmetId,
                model.IsUnlocked.Value(),
                model.IsNew.Value(),
                model.AchievementId,
                static_cast<int>(model.HelmetStat.HelmetType),
                model.HelmetStat.Value};
    }

    static std::shared_ptr<HelmetModel> ToModel(const HelmetDataModel& row) {
        // ToRow stores no selection, hence the fixed false at the end.
        return std::make_shared<HelmetModel>(row.HelmetId, row.IsUnlocked, row.IsNew, row.AchievementId,
                                             static_cast<HelmetType>(row.HelmetType), row.HelmetLimit, false);
    }
};

} // namespace

Job<std::shared_ptr<HelmetModel>> HelmetDataDao::Select(const std::string& id) {
    return Helmets::Find(_database, id);
}

Job<ModelList<HelmetModel>> HelmetDataDao::Select() {
    return Helmets::SelectAll(_database);
}

Job<bool> HelmetDataDao::InsertOrUpdate(const HelmetModel& helmet) {
    // A count of 1 gives true, a count of 0 gives false.
    return Helmets::Save(_database, helmet).Map(ChangedOne);
}

Job<bool> HelmetDataDao::Insert(const ModelList<HelmetModel>& helmets) {
    return Helmets::InsertOrEmpty(_database, helmets, "Helmet InsertAll failed");
}

} // namespace Tessaro::Model::DB::Dao
