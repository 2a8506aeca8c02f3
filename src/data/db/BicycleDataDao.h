/*
 * Offers the bike table as an interface, so that callers need not know the database behind it,
 * along with the class that implements it.
 */
#pragma once

#include "data/db/DataDao.h"

namespace Tessaro::Model::DB::Dao {

/// The bike catalogue.
class IBicycleDataDao {
public:
    virtual ~IBicycleDataDao() = default;

    virtual Job<ModelList<BikeModel>> SelectAll() = 0;
    // Answers null when no row has this id, so check the result before using it.
    virtual Job<std::shared_ptr<BikeModel>> SelectBicycle(const std::string& id) = 0;
    virtual Job<int> UpdateOrInsert(const BikeModel& bike) = 0;
    /// Replaces the table.
    virtual Job<int> InsertAll(const ModelList<BikeModel>& bikes) = 0;
    // Both deletes answer a bool, whereas the writes answer the number of changed rows.
    virtual Job<bool> DeleteAll() = 0;
    virtual Job<bool> DeleteBicycle(const std::string& id) = 0;
};

// The database is held by reference through the private base DataDao, so it must outlive this
// object and its jobs.
class BicycleDataDao final : public IBicycleDataDao, DataDao {
public:
    using DataDao::DataDao;

    Job<ModelList<BikeModel>> SelectAll() override;
    Job<std::shared_ptr<BikeModel>> SelectBicycle(const std::string& id) override;
    Job<int> UpdateOrInsert(const BikeModel& bike) override;
    Job<int> InsertAll(const ModelList<BikeModel>& bikes) override;
    Job<bool> DeleteAll() override;
    Job<bool> DeleteBicycle(const std::string& id) override;
};

} // namespace Tessaro::Model::DB::Dao
