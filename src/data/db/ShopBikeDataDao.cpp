/*
 * Stores the shop's entries as an id, a bike id and a sold-out mark. A new offer replaces the old
 * one in a single transaction, while a change to one entry is saved by itself.
 */
#include "data/db/ShopBikeDataDao.h"

#include "data/db/TableJobs.h"
#include "data/models/BikeModel.h"

namespace Tessaro::Model::DB::Dao {
namespace {

struct Offer : TableJobs<Offer, ShopBikeModel, ShopBikeDataModel> {
    static ShopBikeDataModel ToRow(const ShopBikeModel& model) {
        return {model.Id, model.BikeId, model.SoldOut.Value()};
    }

    static std::shared_ptr<ShopBikeModel> ToModel(const ShopBikeDataModel& row) {
        return std::make_shared<ShopBikeModel>(row.Id, row.BikeId, row.SoldOut);
    }
};

} // namespace

Job<int> ShopBikeDataDao::InsertAll(const ModelList<ShopBikeModel>& offer) {
    // The delete job carries its log step along, so the removed rows are logged before the insert
    // starts.
    return Offer::Replace(_database, offer, DeleteAll());
}

Job<ModelList<ShopBikeModel>> ShopBikeDataDao::SelectAll() {
    return Offer::SelectAll(_database);
}

Job<int> ShopBikeDataDao::Update(const ShopBikeModel& entry) {
    return Offer::Save(_database, entry);
}

Job<bool> ShopBikeDataDao::DeleteAll() {
    // The answer is true for any count, 0 included.
    return Offer::DeleteAll(_database).Map(LogCount("ShopBikeData deleted count : "));
}

} // namespace Tessaro::Model::DB::Dao
