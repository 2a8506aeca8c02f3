/*
 * Maps owned bikes to rows and back, and runs their reads and writes through the shared table
 * jobs. The levels and costs are unwrapped with Value() during the call, so a job stores the state
 * of that moment even if the bike changes before it runs.
 */
#include "data/db/MyBikeDataDao.h"

#include "data/db/TableJobs.h"
#include "data/models/MyBikeModel.h"

namespace Tessaro::Model::DB::Dao {
namespace {

struct MyBikes : TableJobs<MyBikes, MyBikeModel, MyBicycleDataModel> {
    static MyBicycleDataModel ToRow(const MyBikeModel& model) {
        return {model.MyBikeId,
                model.BikeId,
                model.EnhanceLevel.Value(),
                model.EnhancedSpeed.Value(),
                model.EnhancedDurability.Value(),
                model.EnhancedBooster.Value(),
                model.ReinforceCrank.Value(),
                model.ReinforceGold.Value(),
                model.BreakUpCrank.Value()};
    }

    static std::shared_ptr<MyBikeModel> ToModel(const MyBicycleDataModel& row) {
        // The nine arguments follow the order of ToRow; EnhancedSum stands third, where ToRow puts
        // EnhanceLevel.
        return std::make_shared<MyBikeModel>(row.MyBikeId, row.BikeId, row.EnhancedSum, row.EnhancedSpeed,
                                             row.EnhancedDurability, row.EnhancedBooster, row.ReinforceCrank,
                                             row.ReinforceGold, row.BreakUpCrank);
    }
};

} // namespace

Job<std::shared_ptr<MyBikeModel>> MyBikeDataDao::Select(const std::string& id) {
    return MyBikes::Find(_database, id);
}

Job<ModelList<MyBikeModel>> MyBikeDataDao::SelectAll() {
    return MyBikes::SelectAll(_database);
}

Job<bool> MyBikeDataDao::DeleteAll() {
    return MyBikes::DeleteAll(_database).Map(Done);
}

Job<bool> MyBikeDataDao::DeleteBike(const std::string& id) {
    // Only a count of 1 gives true, whereas DeleteAll answers true even for an empty table.
    return MyBikes::Delete(_database, id).Map(ChangedOne);
}

Job<int> MyBikeDataDao::UpdateOrInsert(const MyBikeModel& bike) {
    return MyBikes::Save(_database, bike);
}

Job<int> MyBikeDataDao::InsertAll(const ModelList<MyBikeModel>& bikes) {
    // DeleteAll() only makes the job here; Replace runs it inside its transaction, so a failed
    // insert leaves the old bikes in place.
    return MyBikes::Replace(_database, bikes, DeleteAll());
}

} // namespace Tessaro::Model::DB::Dao
