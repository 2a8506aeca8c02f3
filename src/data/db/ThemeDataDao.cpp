/*
 * Stores themes by id and name and reads them back as new models. A full insert replaces the table
 * in one transaction, while the other writes touch a single theme or clear the table.
 */
#include "data/db/ThemeDataDao.h"

#include "data/db/TableJobs.h"
#include "data/models/StageModel.h"

namespace Tessaro::Model::DB::Dao {
namespace {

struct Themes : TableJobs<Themes, ThemeModel, ThemeDataModel> {
    // The third value is a constant that ToModel does not read.
    static ThemeDataModel ToRow(const ThemeModel& model) { return {model.ThemeId, model.ThemeName, false}; }

    static std::shared_ptr<ThemeModel> ToModel(const ThemeDataModel& row) {
        // The name goes before the id, the reverse of ToRow.
        return std::make_shared<ThemeModel>(row.ThemeName, row.Id);
    }
};

} // namespace

Job<bool> ThemeDataDao::InsertAll(const ModelList<ThemeModel>& themes) {
    // Done drops the count, so true does not say how many themes were stored.
    return Themes::Replace(_database, themes, DeleteAll()).Map(Done);
}

Job<bool> ThemeDataDao::InsertOrUpdate(const ThemeModel& theme) {
    return Themes::Save(_database, theme).Map(Done);
}

Job<ModelList<ThemeModel>> ThemeDataDao::SelectAll() {
    return Themes::SelectAll(_database);
}

Job<std::shared_ptr<ThemeModel>> ThemeDataDao::Select(const std::string& themeId) {
    return Themes::Find(_database, themeId);
}

Job<bool> ThemeDataDao::DeleteAll() {
    return Themes::DeleteAll(_database).Map(LogCount("ThemeDataModel Deleted : "));
}

Job<bool> ThemeDataDao::Delete(const std::string& themeId) {
    return Themes::Delete(_database, themeId).Map(Done);
}

} // namespace Tessaro::Model::DB::Dao
