#pragma once

#include "platform/storage/Table.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace SQLite {
class Database;
}

namespace Platform {

/// A thin object mapper over one SQLite connection; see `Table` for how a row struct describes itself. Values are
/// always bound, never spliced into SQL. Rows read back in the order of their insertion, and an update does not move a
/// row. A failing statement throws `std::runtime_error`. Use it from one thread at a time.
class Database {
public:
    /// Opens the file, creating it readable by its owner only.
    explicit Database(const std::filesystem::path& path);
    /// Opens an empty database that lives in memory.
    Database();
    ~Database();

    /// False when the file is no database or is damaged.
    bool IsSound();

    /// Runs `work` so that all of its writes happen or, when it throws, none. Transactions nest.
    void Transaction(const std::function<void()>& work);

    /// Creates the table; an existing one gains the columns it lacks.
    void CreateTable(const TableShape& table);
    void DropTable(const TableShape& table);
    /// True when the table exists with every column.
    bool HasTable(const TableShape& table);

    // Each write answers the number of rows it changed.

    template <class Row>
    int Insert(const Row& row) {
        return InsertCells(Row::Mapping(), Row::Mapping().ToCells(row));
    }

    /// Inserts all the rows or none.
    template <class Row>
    int InsertAll(const std::vector<Row>& rows) {
        int count = 0;
        Transaction([&] {
            for (const Row& row : rows)
                count += Insert(row);
        });
        return count;
    }

    template <class Row>
    int Update(const Row& row) {
        return UpdateCells(Row::Mapping(), Row::Mapping().ToCells(row));
    }

    template <class Row>
    int UpdateOrInsert(const Row& row) {
        const int updated = Update(row);
        return updated > 0 ? updated : Insert(row);
    }

    template <class Row>
    int Delete(const SqlValue& key) {
        return DeleteRows(Row::Mapping(), key);
    }

    template <class Row>
    int DeleteAll() {
        return DeleteRows(Row::Mapping(), std::nullopt);
    }

    template <class Row>
    std::vector<Row> SelectAll() {
        return Select<Row>(std::nullopt);
    }

    template <class Row>
    std::vector<Row> SelectWhere(std::string_view column, const SqlValue& value) {
        return Select<Row>(Condition{column, value});
    }

    /// The row of a key, or nothing.
    template <class Row>
    std::optional<Row> Find(const SqlValue& key) {
        std::vector<Row> rows = SelectWhere<Row>(Row::Mapping().columns.front().name, key);
        if (rows.empty()) return std::nullopt;
        return std::move(rows.front());
    }

private:
    struct Condition {
        std::string_view column;
        SqlValue value;
    };

    template <class Row>
    std::vector<Row> Select(const std::optional<Condition>& condition) {
        std::vector<Row> rows;
        for (const SqlRow& cells : SelectCells(Row::Mapping(), condition))
            rows.push_back(Row::Mapping().FromCells(cells));
        return rows;
    }

    std::vector<TableShape::Column> MissingColumns(const TableShape& table);
    int InsertCells(const TableShape& table, const SqlRow& cells);
    int UpdateCells(const TableShape& table, const SqlRow& cells);
    int DeleteRows(const TableShape& table, const std::optional<SqlValue>& key);
    std::vector<SqlRow> SelectCells(const TableShape& table, const std::optional<Condition>& condition);

    std::unique_ptr<SQLite::Database> _connection;
};

} // namespace Platform
