/*
 * Turns table shapes and rows of cells into SQL text and runs it on one SQLite connection. The
 * typed templates of `Database` unpack row structs into cells and end in `InsertCells`,
 * `UpdateCells`, `DeleteRows` or `SelectCells`, which build their statement from the column list
 * and bind the cells by position. The order of `TableShape::columns` therefore holds everything
 * together: cell i belongs to column i, and column 0 is the key.
 */
#include "platform/storage/Database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <sqlite3.h>

#include <span>

namespace Platform {
namespace {

using Column = TableShape::Column;

// The full mutex serialises single calls only. A transaction belongs to the connection, so a
// second thread's writes would fall into it.
constexpr int OpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;

/// Brackets, since SQLite reads a double-quoted name that names no column as text.
std::string Quoted(std::string_view name) {
    // The name must not contain `]`, which would end the quoting early.
    return fmt::format("[{}]", name);
}

std::string NameOf(const Column& column) {
    return Quoted(column.name);
}

// SQLite makes a column the alias of its rowid, and accepts `autoincrement`, only when the type
// reads exactly `integer`. An automatic key must therefore be `ColumnType::Integer`, not
// `BigInteger`.
std::string DeclarationOf(const Column& column) {
    switch (column.type) {
    case ColumnType::Integer: return NameOf(column) + " integer";
    case ColumnType::BigInteger: return NameOf(column) + " bigint";
    case ColumnType::Text: break;
    }
    return NameOf(column) + " varchar";
}

std::string CommaSeparated(std::span<const Column> columns, const std::function<std::string(const Column&)>& describe) {
    std::string text;
    for (const Column& column : columns)
        text += (text.empty() ? "" : ", ") + describe(column);
    return text;
}

// Places count from 1, as SQLite numbers its parameters.
void Bind(SQLite::Statement& statement, std::span<const SqlValue> cells, int firstPlace = 1) {
    for (int place = firstPlace; const SqlValue& cell : cells)
        std::visit([&](const auto& value) { statement.bind(place++, value); }, cell);
}

} // namespace

// The permissions come after the opening, which creates a missing file. They are replaced, not
// extended, so an existing file is narrowed too.
Database::Database(const std::filesystem::path& path)
    : _connection(std::make_unique<SQLite::Database>(path.string(), OpenFlags)) {
    // SQLite gives its journal the permissions of the database.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

Database::Database() : _connection(std::make_unique<SQLite::Database>(":memory:", OpenFlags)) {}

// Defaulted here because the header only declares `SQLite::Database`, and `unique_ptr` needs the
// full type to delete it.
Database::~Database() = default;

// SQLite reads the file's header at the first statement, not at the opening, so a file of another
// kind shows itself here as an exception.
bool Database::IsSound() {
    try {
        return _connection->execAndGet("pragma integrity_check(1)").getString() == "ok";
    } catch (const SQLite::Exception&) {
        return false;
    }
}

// Outside a transaction the savepoint starts one and its release commits. Inside one, savepoints
// of the same name stack, and `work` means the innermost. The release stands within the `try`, so
// a failed commit is rolled back as well. A nested failure undoes only its own writes if the outer
// `work` catches it.
void Database::Transaction(const std::function<void()>& work) {
    const bool outermost = sqlite3_get_autocommit(_connection->getHandle()) != 0;
    _connection->exec("savepoint work");
    try {
        work();
        _connection->exec("release work");
    } catch (...) {
        // May itself fail: after some errors, a full disk among them, SQLite has rolled back already.
        _connection->tryExec(outermost ? "rollback" : "rollback to work; release work");
        throw;
    }
}

void Database::CreateTable(const TableShape& table) {
    const bool automatic = table.keySource == KeySource::AutoIncrement;
    const auto declare = [&](const Column& column) {
        // Compares addresses, not names, so `CommaSeparated` must pass references into
        // `table.columns` and not copies.
        if (&column != &table.columns.front()) return DeclarationOf(column);
        return DeclarationOf(column) + (automatic ? " primary key autoincrement not null" : " primary key not null");
    };
    _connection->exec(
        fmt::format("create table if not exists {} ({})", Quoted(table.name), CommaSeparated(table.columns, declare)));
    // Finds something only in a table that existed before. The added columns carry no `not null`,
    // which SQLite refuses without a default, so older rows hold null there.
    for (const Column& column : MissingColumns(table))
        _connection->exec(fmt::format("alter table {} add column {}", Quoted(table.name), DeclarationOf(column)));
}

void Database::DropTable(const TableShape& table) {
    _connection->exec("drop table if exists " + Quoted(table.name));
}

bool Database::HasTable(const TableShape& table) {
    return MissingColumns(table).empty();
}

// A table that does not exist yields no rows, so all its columns count as missing.
std::vector<Column> Database::MissingColumns(const TableShape& table) {
    SQLite::Statement present(*_connection, "select name from pragma_table_info(?)");
    present.bind(1, table.name);
    std::vector<Column> missing = table.columns;
    while (present.executeStep())
        std::erase_if(missing, [&](const Column& column) { return column.name == present.getColumn(0).getString(); });
    return missing;
}

int Database::InsertCells(const TableShape& table, const SqlRow& cells) {
    // The automatic key is left out of both the names and the cells, or the places would shift.
    // For id, name and age, name is bound at place 1 and age at 2; the id in the row is ignored.
    const size_t skipped = table.keySource == KeySource::AutoIncrement ? 1 : 0;
    const auto columns = std::span(table.columns).subspan(skipped);
    SQLite::Statement insert(*_connection, fmt::format("insert into {} ({}) values ({})", Quoted(table.name),
                                                       CommaSeparated(columns, NameOf),
                                                       CommaSeparated(columns, [](const Column&) { return "?"; })));
    Bind(insert, std::span(cells).subspan(skipped));
    return insert.exec();
}

int Database::UpdateCells(const TableShape& table, const SqlRow& cells) {
    const auto assign = [](const Column& column) { return NameOf(column) + " = ?"; };
    SQLite::Statement update(*_connection, fmt::format("update {} set {} where {}", Quoted(table.name),
                                                       CommaSeparated(std::span(table.columns).subspan(1), assign),
                                                       assign(table.columns.front())));
    Bind(update, std::span(cells).subspan(1));
    // The key stands last in the text. With three columns the assignments take places 1 and 2, and
    // the key takes 3, the number of cells.
    Bind(update, std::span(cells).first(1), static_cast<int>(cells.size()));
    return update.exec();
}

int Database::DeleteRows(const TableShape& table, const std::optional<SqlValue>& key) {
    const std::string filter = key ? fmt::format(" where {} = ?", NameOf(table.columns.front())) : "";
    SQLite::Statement remove(*_connection, "delete from " + Quoted(table.name) + filter);
    if (key) Bind(remove, {&*key, 1});
    return remove.exec();
}

// Where the key is declared `integer`, rowid is that key, so those rows come back in key order.
std::vector<SqlRow> Database::SelectCells(const TableShape& table, const std::optional<Condition>& condition) {
    const std::string filter = condition ? fmt::format(" where {} = ?", Quoted(condition->column)) : "";
    SQLite::Statement select(*_connection,
                             fmt::format("select {} from {}{} order by rowid", CommaSeparated(table.columns, NameOf),
                                         Quoted(table.name), filter));
    if (condition) Bind(select, {&condition->value, 1});

    std::vector<SqlRow> rows;
    while (select.executeStep()) {
        SqlRow& cells = rows.emplace_back();
        for (int index = 0; const Column& column : table.columns) {
            const SQLite::Column cell = select.getColumn(index++);
            // The shape picks the alternative, not the stored value, since `Table::Field` later
            // asks for exactly that one with `std::get`.
            cells.push_back(column.type == ColumnType::Text ? SqlValue(cell.getString()) : SqlValue(cell.getInt64()));
        }
    }
    return rows;
}

} // namespace Platform
