#pragma once

#include "data/db/DataDao.h"

namespace Tessaro::Model::DB::Dao {

/// The main screen's banners.
class IEventModelDataDao {
public:
    virtual ~IEventModelDataDao() = default;

    /// Replaces the table.
    virtual Job<int> InsertAll(const ModelList<EventNotice>& notices) = 0;
    virtual Job<ModelList<EventNotice>> SelectAll() = 0;
    virtual Job<int> DeleteAll() = 0;
    /// Writes the notice to the row that it was read from.
    virtual Job<int> Update(const EventNotice& notice) = 0;
};

class EventModelDataDao final : public IEventModelDataDao, DataDao {
public:
    using DataDao::DataDao;

    Job<int> InsertAll(const ModelList<EventNotice>& notices) override;
    Job<ModelList<EventNotice>> SelectAll() override;
    Job<int> DeleteAll() override;
    Job<int> Update(const EventNotice& notice) override;
};

} // namespace Tessaro::Model::DB::Dao
