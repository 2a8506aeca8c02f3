/*
 * Builds the jobs that read and write one table; a converter type fits them to each kind of model.
 * A call prepares its input at once, turning models into rows or copying keys, and the job later
 * runs on the connection that the holder passes in. No job here keeps a reference to a caller's
 * model. The functions at the end turn a job's row count into a bool.
 */
#pragma once

#include "data/db/DataModels.h"
#include "data/db/TessaroDatabase.h"
#include "data/models/ModelsFwd.h"
#include "foundation/CDebug.h"

namespace Tessaro::Model::DB::Dao {

/// The jobs that the data-access objects are made of, for the table of `Row`. `Converter` supplies `ToRow(model)` and
/// `ToModel(row)`.
template <class Converter, class Item, class Row>
struct TableJobs {
    static Job<ModelList<Item>> SelectAll(TessaroDatabase& holder) {
        return holder.Work([](Database& database) { return ToModels(database.SelectAll<Row>()); });
    }

    static Job<ModelList<Item>> SelectWhere(TessaroDatabase& holder, const char* column, std::string value) {
        // Only the pointer to the column name is copied, so its text must outlive the job, as a
        // string literal does.
        return holder.Work([=](Database& database) { return ToModels(database.SelectWhere<Row>(column, value)); });
    }

    static Job<std::shared_ptr<Item>> Find(TessaroDatabase& holder, std::string key) {
        return holder.Work([key](Database& database) {
            const std::optional<Row> row = database.Find<Row>(key);
            // A missing row gives a null pointer, not an error.
            return row ? Converter::ToModel(*row) : nullptr;
        });
    }

    static Job<int> Update(TessaroDatabase& holder, const Item& model) {
        return holder.Work([row = Converter::ToRow(model)](Database& database) { return database.Update(row); });
    }

    /// Updates or inserts.
    static Job<int> Save(TessaroDatabase& holder, const Item& model) {
        return holder.Work(
            [row = Converter::ToRow(model)](Database& database) { return database.UpdateOrInsert(row); });
    }

    static Job<int> Insert(TessaroDatabase& holder, const ModelList<Item>& models) {
        std::vector<Row> rows;
        // The rows are made during the call, so the models may change or go away before the job
        // runs. No entry may be null.
        for (const auto& model : models)
            rows.push_back(Converter::ToRow(*model));
        return holder.Work([rows](Database& database) { return database.InsertAll(rows); });
    }

    /// When fewer rows arrive than were given, logs `failure`, empties the table and answers false.
    static Job<bool> InsertOrEmpty(TessaroDatabase& holder, const ModelList<Item>& models, const char* failure) {
        // The holder is kept by reference and the message by pointer, so both must last until the
        // job has run. With 3 models and 2 rows inserted, 2 differs from 3 and the table is
        // emptied; an empty list expects 0.
        return Insert(holder, models).Map([&holder, failure, expected = std::ssize(models)](int inserted) {
            if (inserted == expected) return true;
            CDebug::LogError(failure);
            // This also removes rows that were there before the insert.
            DeleteAll(holder).Wait();
            return false;
        });
    }

    /// Runs `deleteAll` and inserts the models, in one transaction.
    template <class T>
    static Job<int> Replace(TessaroDatabase& holder, const ModelList<Item>& models, Job<T> deleteAll) {
        // The insert job is built here, which fixes its rows at the time of the call.
        return holder.Work([deleteAll, insert = Insert(holder, models)](Database& database) {
            int inserted = 0;
            database.Transaction([&] {
                // The delete must come first, or it would wipe the new rows too. When either step
                // throws, the transaction keeps the old rows.
                deleteAll.Wait();
                inserted = insert.Wait();
            });
            return inserted;
        });
    }

    static Job<int> Delete(TessaroDatabase& holder, std::string key) {
        return holder.Work([key](Database& database) { return database.Delete<Row>(key); });
    }

    static Job<int> DeleteAll(TessaroDatabase& holder) {
        return holder.Work([](Database& database) { return database.DeleteAll<Row>(); });
    }

private:
    static ModelList<Item> ToModels(const std::vector<Row>& rows) {
        ModelList<Item> models;
        for (const Row& row : rows)
            models.push_back(Converter::ToModel(row));
        return models;
    }
};

// Ways to answer yes or no for a count of changed rows.

inline bool Done(int) {
    return true;
}

// Counts of 0 and 2 both give false.
inline bool ChangedOne(int count) {
    return count == 1;
}

// Keeps only the pointer to the label, so the text must outlive the returned function.
inline auto LogCount(const char* label) {
    return [label](int count) {
        CDebug::Log(label + std::to_string(count));
        return true;
    };
}

} // namespace Tessaro::Model::DB::Dao
