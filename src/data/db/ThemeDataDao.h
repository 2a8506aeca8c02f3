/*
 * Offers reading, saving and deleting of themes through an interface whose methods return jobs.
 * Callers that hold only the interface do not depend on the database class behind it.
 */
#pragma once

#include "data/db/DataDao.h"

namespace Tessaro::Model::DB::Dao {

/// The themes, without their maps.
class IThemeDataDao {
public:
    virtual ~IThemeDataDao() = default;

    /// Replaces the table.
    virtual Job<bool> InsertAll(const ModelList<ThemeModel>& themes) = 0;
    virtual Job<bool> InsertOrUpdate(const ThemeModel& theme) = 0;
    virtual Job<ModelList<ThemeModel>> SelectAll() = 0;
    // Answers with a null pointer when no row has the id.
    virtual Job<std::shared_ptr<ThemeModel>> Select(const std::string& themeId) = 0;
    virtual Job<bool> DeleteAll() = 0;
    // True whether or not there was such a row.
    virtual Job<bool> Delete(const std::string& themeId) = 0;
};

// The database access comes from a private base and stays hidden from users.
class ThemeDataDao final : public IThemeDataDao, DataDao {
public:
    using DataDao::DataDao;

    Job<bool> InsertAll(const ModelList<ThemeModel>& themes) override;
    Job<bool> InsertOrUpdate(const ThemeModel& theme) override;
    Job<ModelList<ThemeModel>> SelectAll() override;
    Job<std::shared_ptr<ThemeModel>> Select(const std::string& themeId) override;
    Job<bool> DeleteAll() override;
    Job<bool> Delete(const std::string& themeId) override;
};

} // namespace Tessaro::Model::DB::Dao
