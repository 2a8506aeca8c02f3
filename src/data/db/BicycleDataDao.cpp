/*
 * Stores and loads the bikes through TableJobs, with Bikes converting between model and row.
 * Besides whole-table work, single bikes can be found, saved and deleted by their id.
 */
#include "data/db/BicycleDataDao.h"

#include "data/db/TableJobs.h"
#include "data/models/BikeModel.h"

namespace Tessaro::Model::DB::Dao {
namespace {

struct Bikes : TableJobs<Bikes, BikeModel, BicycleDataModel> {
    static BicycleDataModel ToRow(const BikeModel& model) {
        // Filled by position in the field order of BicycleDataModel; several neighbours are plain
        // ints, so a swapped pair would still compile.
        return {
            model.BikeId.Value(),    model.BikeName.Value(), model.Level.Value(),   model.Gold,      model.InitialSpeed,
            model.InitialDurability, model.InitialBooster,   model.BikeDescription, model.Collected, model.IsShop};
    }

    static std::shared_ptr<BikeModel> ToModel(const BicycleDataModel& row) {
        auto model =
            std::make_shared<BikeModel>(row.Id, row.Name, row.Level, row.Gold, row.InitialSpeed, row.InitialDurability,
                                        row.InitialBooster, row.Description, row.IsShop);
        // The constructor takes no Collected, so the flag is set afterwards; without this line it
        // would be lost on loading.
        model->Collected = row.Collected;
        return model;
    }
};

} // namespace

Job<ModelList<BikeModel>> BicycleDataDao::SelectAll() {
    return Bikes::SelectAll(_database);
}

Job<std::shared_ptr<BikeModel>> BicycleDataDao::SelectBicycle(const std::string& id) {
    return Bikes::Find(_database, id);
}

Job<int> BicycleDataDao::UpdateOrInsert(const BikeModel& bike) {
    return Bikes::Save(_database, bike);
}

Job<int> BicycleDataDao::InsertAll(const ModelList<BikeModel>& bikes) {
    return Bikes::Replace(_database, bikes, DeleteAll());
}

Job<bool> BicycleDataDao::DeleteAll() {
    // Map turns the number of changed rows into the bool that the interface promises.
    return Bikes::DeleteAll(_database).Map(Done);
}

Job<bool> BicycleDataDao::DeleteBicycle(const std::string& id) {
    return Bikes::Delete(_database, id).Map(Done);
}

} // namespace Tessaro::Model::DB::Dao
