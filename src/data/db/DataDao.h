#pragma once

#include "data/models/ModelsFwd.h"
#include "foundation/Prelude.h"
#include "platform/reactive/Job.h"

namespace Tessaro {

class TessaroDatabase;

namespace Model::DB::Dao {

/// Base of the data-access objects, which stand between the client models and the tables. Every operation answers with
/// a cold `Job`: nothing happens until it is subscribed to, run or waited for. A model's values are taken when the
/// operation is called, so the worker never reads what the main thread may be changing. Selects answer fresh models in
/// table order, or null for a key that no row has; an `int` answer is the number of rows changed; a list is written
/// whole or not at all. A failing statement ends the job with its error.
class DataDao {
public:
    explicit DataDao(TessaroDatabase& database) : _database(database) {}

protected:
    TessaroDatabase& _database;
};

} // namespace Model::DB::Dao

using namespace Model::DB::Dao;

} // namespace Tessaro
