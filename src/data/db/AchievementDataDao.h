/*
 * Splits access to the achievements into an interface for callers and an implementation bound to a
 * database.
 */
#pragma once

#include "data/db/DataDao.h"

namespace Tessaro::Model::DB::Dao {

/// The achievements and whether each is done.
class IAchievementDataDao {
public:
    virtual ~IAchievementDataDao() = default;

    /// Replaces the table.
    virtual Job<int> InsertAll(const ModelList<AchievementModel>& achievements) = 0;
    virtual Job<int> DeleteAll() = 0;
    virtual Job<int> InsertOrUpdate(const AchievementModel& achievement) = 0;
    virtual Job<ModelList<AchievementModel>> SelectAll() = 0;
};

// DataDao is a private base: its constructor is taken over, but outside code can convert this
// object only to the interface, not to DataDao.
class AchievementDataDao final : public IAchievementDataDao, DataDao {
public:
    using DataDao::DataDao;

    Job<int> InsertAll(const ModelList<AchievementModel>& achievements) override;
    Job<int> DeleteAll() override;
    Job<int> InsertOrUpdate(const AchievementModel& achievement) override;
    Job<ModelList<AchievementModel>> SelectAll() override;
};

} // namespace Tessaro::Model::DB::Dao
