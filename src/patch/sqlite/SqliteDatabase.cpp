#include "patch/sqlite/SqliteDatabase.h"

#include "patch/sqlite/SqliteNode.h"

#include <sqlite3.h>

void SqliteDatabase::Finalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteDatabase::SqliteResult::SqliteResult(Statement statement, const ValueType& type)
    : _stmHandle(std::move(statement)), _object(FindTypeObject(type, _stmHandle.get())) {}

bool SqliteDatabase::SqliteResult::Next() {
    return _stmHandle && sqlite3_step(_stmHandle.get()) == SQLITE_ROW;
}

Value SqliteDatabase::SqliteResult::GetValue() const {
    return _object->ToObject(_stmHandle.get());
}

uint32_t SqliteDatabase::SqliteResult::FirstValue() const {
    return sqlite3_column_int(_stmHandle.get(), 0);
}

bool SqliteDatabase::SqliteResult::Reset() {
    return sqlite3_reset(_stmHandle.get()) == SQLITE_OK;
}

void SqliteDatabase::SqliteResult::Finalizes() {
    _object = nullptr;
    Finalize(std::move(_stmHandle));
}

void SqliteDatabase::Open(const std::string& path) {
    if (IsConnectionOpen())
        throw SqliteException("There is already an open connection");
    if (sqlite3_open(path.c_str(), &_connection) != SQLITE_OK) {
        Close();
        throw SqliteException("Could not open database file: " + path);
    }
}

void SqliteDatabase::Close() {
    sqlite3_close_v2(std::exchange(_connection, nullptr));
}

void SqliteDatabase::ExecuteNonQuery(std::string_view query) {
    Statement statement = Prepare(query);
    if (sqlite3_step(statement.get()) != SQLITE_DONE)
        throw SqliteException(Format("Could not execute SQL statement. \n{0}", query));
    Finalize(std::move(statement));
}

void SqliteDatabase::ExecuteScript(std::string_view script) {
    if (script.empty())
        throw std::invalid_argument("script");
    for (const std::string_view piece : Strings::Split(script, ';'))
        if (!Strings::Trim(piece).empty())
            ExecuteNonQuery(piece);
}

DataTable SqliteDatabase::ExecuteQuery(std::string_view query) {
    Statement statement = Prepare(query);
    const int columns = sqlite3_column_count(statement.get());
    DataTable table;
    for (int column = 0; column < columns; ++column)
        table.Columns.emplace_back(sqlite3_column_name(statement.get(), column));
    while (sqlite3_step(statement.get()) == SQLITE_ROW) {
        std::vector<DataRow::Cell> values(columns);
        for (int column = 0; column < columns; ++column)
            values[column] = ColumnCell(statement.get(), column);
        table.AddRow(std::move(values));
    }
    Finalize(std::move(statement));
    return table;
}

Value SqliteDatabase::ExecuteQueryObject(std::string_view query, const ValueType& type) {
    Statement statement = Prepare(query);
    Value row = sqlite3_step(statement.get()) == SQLITE_ROW ? ToObject(statement.get(), type) : Value();
    Finalize(std::move(statement));
    return row;
}

std::vector<Value> SqliteDatabase::ExecuteQueryList(std::string_view query, const ValueType& type) {
    SqliteResult cursor = ExecuteResultQuery(query, type);
    std::vector<Value> rows;
    while (cursor.Next())
        rows.push_back(cursor.GetValue());
    cursor.Finalizes();
    return rows;
}

SqliteDatabase::SqliteResult SqliteDatabase::ExecuteResultQuery(std::string_view query, const ValueType& type) {
    RequireQuery(query);
    return {Prepare(query), type};
}

void SqliteDatabase::RequireOpen() const {
    if (!IsConnectionOpen())
        throw SqliteException("SQLite database is not open.");
}

void SqliteDatabase::RequireQuery(std::string_view query) const {
    RequireOpen();
    if (query.empty())
        throw std::invalid_argument("query");
}

SqliteDatabase::Statement SqliteDatabase::Prepare(std::string_view query) const {
    RequireOpen();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(_connection, query.data(), static_cast<int>(query.size()), &statement, nullptr) != SQLITE_OK)
        throw SqliteException(Format("{0}, '{1}'", sqlite3_errmsg(_connection), query));
    return Statement(statement);
}

// SQLite reports the error of a failed step here once more.
void SqliteDatabase::Finalize(Statement statement) {
    if (sqlite3_finalize(statement.release()) != SQLITE_OK)
        throw SqliteException("Could not finalize SQL statement.");
}

std::string SqliteDatabase::ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

DataRow::Cell SqliteDatabase::ColumnCell(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return sqlite3_column_int(statement, column);
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    case SQLITE_TEXT: return ColumnText(statement, column);
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(statement, column));
        return std::vector<uint8_t>(bytes, bytes + sqlite3_column_bytes(statement, column));
    }
    default: return {};
    }
}
