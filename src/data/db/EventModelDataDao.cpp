/*
 * Stores event notices through TableJobs, with Notices converting both ways. The list is written
 * as a whole, and single notices can be updated afterwards.
 */
#include "data/db/EventModelDataDao.h"

#include "data/db/TableJobs.h"
#include "data/models/EventModel.h"

namespace Tessaro::Model::DB::Dao {
namespace {

struct Notices : TableJobs<Notices, EventNotice, EventDataModel> {
    static EventDataModel ToRow(const EventNotice& model) {
        // RowId fills the key column, and both enumerations are stored as numbers, so renumbering
        // their enumerators would change what existing rows mean.
        return {model.RowId,
                model.ImagePath,
                model.EventText,
                static_cast<int>(model.LandingPage),
                static_cast<int>(model.EventType),
                model.EventTimer,
                model.IsNew,
                model.Link};
    }

    static std::shared_ptr<EventNotice> ToModel(const EventDataModel& row) {
        // The field order differs from the row's: EventType comes first and the row's Id last,
        // where it becomes RowId.
        return std::make_shared<EventNotice>(EventNotice{static_cast<EventType>(row.EventType), row.Text,
                                                         row.EventTimer, static_cast<LandingPage>(row.LandingPage),
                                                         row.Url, row.IsNew, row.Link, row.Id});
    }
};

} // namespace

Job<int> EventModelDataDao::InsertAll(const ModelList<EventNotice>& notices) {
    return Notices::Replace(_database, notices, DeleteAll());
}

Job<ModelList<EventNotice>> EventModelDataDao::SelectAll() {
    return Notices::SelectAll(_database);
}

Job<int> EventModelDataDao::DeleteAll() {
    return Notices::DeleteAll(_database);
}

Job<int> EventModelDataDao::Update(const EventNotice& notice) {
    // The row is identified by RowId, so pass a notice that came from SelectAll.
    return Notices::Update(_database, notice);
}

} // namespace Tessaro::Model::DB::Dao
