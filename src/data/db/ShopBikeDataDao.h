#pragma once

#include "data/db/DataDao.h"

namespace Tessaro::Model::DB::Dao {

/// The bike shop's offer. The table gives each new row its id.
class IShopBikeDataDao {
public:
    virtual ~IShopBikeDataDao() = default;

    /// Replaces the table.
    virtual Job<int> InsertAll(const ModelList<ShopBikeModel>& offer) = 0;
    virtual Job<ModelList<ShopBikeModel>> SelectAll() = 0;
    /// Inserts the entry when no row has its id.
    virtual Job<int> Update(const ShopBikeModel& entry) = 0;
    virtual Job<bool> DeleteAll() = 0;
};

class ShopBikeDataDao final : public IShopBikeDataDao, DataDao {
public:
    using DataDao::DataDao;

    Job<int> InsertAll(const ModelList<ShopBikeModel>& offer) override;
    Job<ModelList<ShopBikeModel>> SelectAll() override;
    Job<int> Update(const ShopBikeModel& entry) override;
    Job<bool> DeleteAll() override;
};

} // namespace Tessaro::Model::DB::Dao
