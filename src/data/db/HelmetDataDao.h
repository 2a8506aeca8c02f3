#pragma once

#include "data/db/DataDao.h"

namespace Tessaro::Model::DB::Dao {

/// The helmets. None reads back as selected.
class IHelmetDataDao {
public:
    virtual ~IHelmetDataDao() = default;

    virtual Job<std::shared_ptr<HelmetModel>> Select(const std::string& id) = 0;
    virtual Job<ModelList<HelmetModel>> Select() = 0;
    virtual Job<bool> InsertOrUpdate(const HelmetModel& helmet) = 0;
    /// Adds to the rows there are; when not all arrive, empties the table and answers false.
    virtual Job<bool> Insert(const ModelList<HelmetModel>& helmets) = 0;
};

class HelmetDataDao final : public IHelmetDataDao, DataDao {
public:
    using DataDao::DataDao;

    Job<std::shared_ptr<HelmetModel>> Select(const std::string& id) override;
    Job<ModelList<HelmetModel>> Select() override;
    Job<bool> InsertOrUpdate(const HelmetModel& helmet) override;
    Job<bool> Insert(const ModelList<HelmetModel>& helmets) override;
};

} // namespace Tessaro::Model::DB::Dao
