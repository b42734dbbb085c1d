#include "patch/sqlite/SqliteDatabase.h"
#include "patch/sqlite/SqliteNode.h"

#include <sqlite3.h>

#include <bit>
#include <cstring>

namespace {

std::optional<DateType> KindOf(std::string_view declared) {
    using enum DateType;
    static const std::map<std::string_view, DateType> kinds{
        {"BOOLEAN", BOOL},   {"TINYINT", SHORT}, {"SMALLINT", SHORT},    {"INT", INT},
        {"INTEGER", INT},    {"MEDIUMINT", INT}, {"BIGINT", LONG},       {"UNSIGNED BIG INT", LONG},
        {"FLOAT", FLOAT},    {"REAL", FLOAT},    {"NUMERIC", FLOAT},     {"DECIMAL", FLOAT},
        {"DOUBLE", DOUBLE},  {"DATE", DATETIME}, {"DATETIME", DATETIME}, {"TIME", TIME},
        {"TIMESTAMP", TIME}, {"TEXT", STRING},   {"VARCHAR", STRING},    {"CHARACTER", STRING}};
    const auto found = kinds.find(Strings::ToUpper(declared));
    return found == kinds.end() ? std::nullopt : std::optional(found->second);
}

std::string_view DeclaredType(sqlite3_stmt* statement, int column) {
    if (const char* declared = sqlite3_column_decltype(statement, column))
        return declared;
    switch (sqlite3_data_count(statement) > 0 ? sqlite3_column_type(statement, column) : SQLITE_NULL) {
    case SQLITE_INTEGER: return "INTEGER";
    case SQLITE_FLOAT: return "FLOAT";
    case SQLITE_TEXT: return "TEXT";
    default: return "";
    }
}

/// An integer member of the column's own width takes the bits; any other must hold the number.
Value FromInteger(int64_t number, uint32_t columnBytes, const ValueType& wanted) {
    if (wanted.kind == ValueKind::Bool)
        return Value::Of(number != 0);
    if (wanted.kind == ValueKind::String)
        return Value::Of(FormatValue(number));
    if ((wanted.kind != ValueKind::Signed && wanted.kind != ValueKind::Unsigned) || wanted.size != columnBytes)
        return Value::Of(number).ConvertTo(wanted);
    static_assert(std::endian::native == std::endian::little);
    Value bits(wanted);
    std::memcpy(bits.Address(), &number, columnBytes);
    return bits;
}

/// "[-][d.]hh:mm[:ss[.f]]".
Value ParseTimeSpan(std::string_view text) {
    const bool negative = text.starts_with('-');
    text.remove_prefix(negative ? 1 : 0);
    const size_t dot = text.substr(0, text.find(':')).find('.');
    const auto days = dot == std::string_view::npos ? 0 : Strings::Parse<uint32_t>(text.substr(0, dot));
    std::string clock(text.substr(dot + 1));
    clock.insert(0, clock.find(':') == 1 ? "0" : "");
    const std::optional<DateTime> time = DateTime::Parse("0001-01-01 " + clock);
    if (!days || !time || clock.empty())
        return {};
    const TimeSpan span = TimeSpan::FromDays(*days) + time->TimeOfDay();
    return Value::Of(negative ? -span : span);
}

} // namespace

Value SqliteDatabase::ProviderToValue(sqlite3_stmt* stmHandle, const SqliteProvider& provider) {
    const int column = provider.column;
    const ValueType& declared = *provider.orignalType;
    const ValueType& wanted = declared.kind == ValueKind::Nullable ? *declared.element : declared;
    Value value;
    switch (provider.type) {
    case DateType::BOOL: value = FromInteger(sqlite3_column_int(stmHandle, column) == 1, 0, wanted); break;
    case DateType::BYTE: value = FromInteger(sqlite3_column_int(stmHandle, column), 1, wanted); break;
    case DateType::SHORT: value = FromInteger(sqlite3_column_int(stmHandle, column), 2, wanted); break;
    case DateType::INT: value = FromInteger(sqlite3_column_int(stmHandle, column), 4, wanted); break;
    case DateType::LONG: value = FromInteger(sqlite3_column_int64(stmHandle, column), 8, wanted); break;
    case DateType::FLOAT: value = Value::Of(static_cast<float>(sqlite3_column_double(stmHandle, column))); break;
    case DateType::DOUBLE: value = Value::Of(sqlite3_column_double(stmHandle, column)); break;
    case DateType::DATETIME: value = Value::Parse(*kValueType<DateTime>, ColumnText(stmHandle, column)); break;
    case DateType::TIME: value = ParseTimeSpan(ColumnText(stmHandle, column)); break;
    default:
        if (sqlite3_column_type(stmHandle, column) == SQLITE_NULL)
            return Value(declared);
        value = Value::Of(ColumnText(stmHandle, column));
    }

    value = value.ConvertTo(wanted);
    if (!value)
        throw std::range_error(Format("Column {0} does not fit '{1}'", column, provider.name));
    if (&wanted == &declared)
        return value;
    Value present(declared);
    declared.reset(present.Address(), 1);
    wanted.assign(declared.data(present.Address()), value.Address());
    return present;
}

Shared<SqliteNode> SqliteDatabase::FindTypeObject(const ValueType& type) {
    const auto found = ObjectTypes.find(&type);
    return found == ObjectTypes.end() ? nullptr : found->second;
}

Shared<SqliteNode> SqliteDatabase::FindTypeObject(const ValueType& type, sqlite3_stmt* stmHandle) {
    if (!ObjectTypes.contains(&type))
        ObjectTypes.emplace(&type, CreateDatabaseObjectType(type, stmHandle));
    return FindTypeObject(type);
}

Shared<SqliteNode> SqliteDatabase::FindTypeObject(const ValueType& type, std::string_view tableName) {
    if (!ObjectTypes.contains(&type) && !tableName.empty())
        ObjectTypes.emplace(&type, CreateDatabaseObjectType(type, tableName));
    return FindTypeObject(type);
}

void SqliteDatabase::ClearTypeObject() {
    ObjectTypes.clear();
}

Shared<SqliteNode> SqliteDatabase::CreateDatabaseObjectType(const ValueType& type, sqlite3_stmt* stmHandle) {
    if (!stmHandle)
        throw std::invalid_argument("stmHandle");
    const auto root = MakeShared<SqliteNode>(type);
    for (int column = 0; column < sqlite3_column_count(stmHandle); ++column) {
        try {
            if (const auto kind = KindOf(DeclaredType(stmHandle, column)))
                root->PropertyParser(sqlite3_column_name(stmHandle, column), *kind, column);
        } catch (const std::exception&) {
            // A query may well select more than the record holds.
            continue;
        }
    }
    return root;
}

Shared<SqliteNode> SqliteDatabase::CreateDatabaseObjectType(const ValueType& type, std::string_view tableName) {
    if (tableName.empty())
        throw std::invalid_argument("tableName");
    const auto root = MakeShared<SqliteNode>(type);
    const DataTable layout = ExecuteQuery("PRAGMA table_info(\"" + Strings::Replace(tableName, "\"", "\"\"") + "\")");
    for (const DataRow& column : layout.Rows) {
        const auto name = column.As<std::string>("name");
        try {
            if (const auto kind = KindOf(column.As<std::string>("type")))
                root->PropertyParser(name, *kind, column.As<int32_t>("cid"));
        } catch (const std::exception& failure) {
            Log::Warning("'{0}' can not found of table field '{1}'. {2}", tableName, name, failure.what());
        }
    }
    return root;
}

Value SqliteDatabase::ToObject(sqlite3_stmt* stmHandle, const ValueType& type) {
    return FindTypeObject(type, stmHandle)->ToObject(stmHandle);
}
