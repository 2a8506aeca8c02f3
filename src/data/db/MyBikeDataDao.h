/*
 * Lets callers read, save and delete owned bikes through an interface whose methods return jobs,
 * so a result comes from the job and not from the call itself.
 */
#pragma once

#include "data/db/DataDao.h"

namespace Tessaro::Model::DB::Dao {

/// The owned bikes, by owned-bike id.
class IMyBikeDataDao {
public:
    virtual ~IMyBikeDataDao() = default;

    // Answers with a null pointer when no row has the id.
    virtual Job<std::shared_ptr<MyBikeModel>> Select(const std::string& id) = 0;
    virtual Job<ModelList<MyBikeModel>> SelectAll() = 0;
    virtual Job<bool> DeleteAll() = 0;
    /// False when there was no such row.
    virtual Job<bool> DeleteBike(const std::string& id) = 0;
    // Inserts the bike when no row has its id.
    virtual Job<int> UpdateOrInsert(const MyBikeModel& bike) = 0;
    /// Replaces the table.
    virtual Job<int> InsertAll(const ModelList<MyBikeModel>& bikes) = 0;
};

// DataDao is a private base, so users of this class get no access to the database through it.
class MyBikeDataDao final : public IMyBikeDataDao, DataDao {
public:
    using DataDao::DataDao;

    Job<std::shared_ptr<MyBikeModel>> Select(const std::string& id) override;
    Job<ModelList<MyBikeModel>> SelectAll() override;
    Job<bool> DeleteAll() override;
    Job<bool> DeleteBike(const std::string& id) override;
    Job<int> UpdateOrInsert(const MyBikeModel& bike) override;
    Job<int> InsertAll(const ModelList<MyBikeModel>& bikes) override;
};

} // namespace Tessaro::Model::DB::Dao
