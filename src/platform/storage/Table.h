#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace Platform {

/// One cell. Flags and enumerations are numbers; a null reads as 0 or as empty text.
using SqlValue = std::variant<std::int64_t, std::string>;
using SqlRow = std::vector<SqlValue>;

enum class ColumnType { Integer, BigInteger, Text };

/// Who chooses the key of a new row.
enum class KeySource { Row, AutoIncrement };

/// What SQL needs to know of a table. The first column is the primary key.
struct TableShape {
    struct Column {
        std::string name;
        ColumnType type;
    };

    std::string name;
    KeySource keySource;
    std::vector<Column> columns;
};

/// Ties the fields of a row struct to the columns of its table. A row struct hands it out as
/// `static const Table<Row>& Mapping()`.
template <class Row>
class Table : public TableShape {
public:
    class Field {
    public:
        template <class T>
        Field(std::string name, T Row::*member) : _column{std::move(name), TypeOf<T>()} {
            using Cell = std::conditional_t<std::is_same_v<T, std::string>, std::string, std::int64_t>;
            _get = [member](const Row& row) { return SqlValue(static_cast<Cell>(row.*member)); };
            _set = [member](Row& row, const SqlValue& cell) { row.*member = static_cast<T>(std::get<Cell>(cell)); };
        }

    private:
        friend Table;

        template <class T>
        static constexpr ColumnType TypeOf() {
            if (std::is_same_v<T, std::string>) return ColumnType::Text;
            return std::is_same_v<T, std::int64_t> ? ColumnType::BigInteger : ColumnType::Integer;
        }

        Column _column;
        std::function<SqlValue(const Row&)> _get;
        std::function<void(Row&, const SqlValue&)> _set;
    };

    Table(std::string name, std::vector<Field> fields, KeySource keySource = KeySource::Row)
        : TableShape{std::move(name), keySource, {}}, _fields(std::move(fields)) {
        for (const Field& field : _fields)
            columns.push_back(field._column);
    }

    SqlRow ToCells(const Row& row) const {
        SqlRow cells;
        for (const Field& field : _fields)
            cells.push_back(field._get(row));
        return cells;
    }

    Row FromCells(const SqlRow& cells) const {
        Row row;
        for (size_t i = 0; i < _fields.size(); ++i)
            _fields[i]._set(row, cells[i]);
        return row;
    }

private:
    std::vector<Field> _fields;
};

} // namespace Platform
