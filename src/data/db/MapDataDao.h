#pragma once

#include "data/db/DataDao.h"

namespace Tessaro::Model::DB::Dao {

/// The maps with their locks, records and stars.
class IMapDataDao {
public:
    virtual ~IMapDataDao() = default;

    virtual Job<bool> InsertOrUpdate(const MapModel& map) = 0;
    /// Adds to the rows there are.
    virtual Job<bool> InsertAll(const ModelList<MapModel>& maps) = 0;
    virtual Job<ModelList<MapModel>> SelectAll() = 0;
    virtual Job<std::shared_ptr<MapModel>> Select(const std::string& id) = 0;
    virtual Job<ModelList<MapModel>> SelectByThemeId(const std::string& themeId) = 0;
    /// True whether or not there was such a row.
    virtual Job<bool> Delete(const std::string& id) = 0;
};

class MapDataDao final : public IMapDataDao, DataDao {
public:
    using DataDao::DataDao;

    Job<bool> InsertOrUpdate(const MapModel& map) override;
    Job<bool> InsertAll(const ModelList<MapModel>& maps) override;
    Job<ModelList<MapModel>> SelectAll() override;
    Job<std::shared_ptr<MapModel>> Select(const std::string& id) override;
    Job<ModelList<MapModel>> SelectByThemeId(const std::string& themeId) override;
    Job<bool> Delete(const std::string& id) override;
};

} // namespace Tessaro::Model::DB::Dao
