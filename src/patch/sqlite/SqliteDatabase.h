#pragma once

#include "patch/sqlite/DataTable.h"

struct sqlite3;
struct sqlite3_stmt;
class SqliteNode;
struct SqliteProvider;

struct SqliteException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One SQLite connection, for one thread at a time. A failure throws SqliteException and leaves it usable.
///
/// Typed queries fill a RECORD by column name, on the main thread only. The first query of a type fixes which column
/// feeds which member, for every connection, until ClearTypeObject().
class SqliteDatabase {
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Finalizer>;

public:
    /// A forward cursor, which must end before its connection does.
    class SqliteResult {
    public:
        bool Next();
        Value GetValue() const;
        template <class T>
        T GetValue() const {
            return *GetValue().As<T>();
        }
        /// Column 0.
        uint32_t FirstValue() const;
        bool Reset();
        /// Throws if a step had failed, which merely destroying the cursor does not.
        void Finalizes();

    private:
        friend class SqliteDatabase;
        SqliteResult(Statement statement, const ValueType& type);

        Statement _stmHandle;
        Shared<SqliteNode> _object;
    };

    SqliteDatabase() = default;
    explicit SqliteDatabase(const std::string& path) { Open(path); }
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;
    ~SqliteDatabase() { Close(); }

    /// Creates a file that is missing.
    void Open(const std::string& path);
    void Close();
    bool IsConnectionOpen() const { return _connection != nullptr; }

    void ExecuteNonQuery(std::string_view query);
    /// Splits at every ";", even one inside quotes.
    void ExecuteScript(std::string_view script);
    /// Integers keep their low 32 bits.
    DataTable ExecuteQuery(std::string_view query);
    /// The first row; empty when there is none.
    Value ExecuteQueryObject(std::string_view query, const ValueType& type);
    std::vector<Value> ExecuteQueryList(std::string_view query, const ValueType& type);
    SqliteResult ExecuteResultQuery(std::string_view query, const ValueType& type);

    template <class T>
    Shared<T> ExecuteQueryObject(std::string_view query) {
        RequireQuery(query);
        const Value row = ExecuteQueryObject(query, *kValueType<T>);
        return row ? MakeShared<T>(std::move(*row.As<T>())) : nullptr;
    }
    template <class T>
    std::vector<T> ExecuteQueryList(std::string_view query) {
        std::vector<T> rows;
        for (const Value& row : ExecuteQueryList(query, *kValueType<T>))
            rows.push_back(std::move(*row.As<T>()));
        return rows;
    }

    // The mappings. The first form only looks in the cache; the others build and cache one that is missing.
    static Shared<SqliteNode> FindTypeObject(const ValueType& type);
    static Shared<SqliteNode> FindTypeObject(const ValueType& type, sqlite3_stmt* stmHandle);
    Shared<SqliteNode> FindTypeObject(const ValueType& type, std::string_view tableName);
    static void ClearTypeObject();
    /// A column that is an expression is mapped only when the statement stands on a row.
    static Shared<SqliteNode> CreateDatabaseObjectType(const ValueType& type, sqlite3_stmt* stmHandle);
    Shared<SqliteNode> CreateDatabaseObjectType(const ValueType& type, std::string_view tableName);
    static Value ToObject(sqlite3_stmt* stmHandle, const ValueType& type);
    template <class T>
    static T ToObject(sqlite3_stmt* stmHandle) {
        return *ToObject(stmHandle, *kValueType<T>).template As<T>();
    }
    /// The provider's column of the current row, as the provider's type.
    static Value ProviderToValue(sqlite3_stmt* stmHandle, const SqliteProvider& provider);

private:
    void RequireOpen() const;
    void RequireQuery(std::string_view query) const;
    Statement Prepare(std::string_view query) const;
    static void Finalize(Statement statement);
    static std::string ColumnText(sqlite3_stmt* statement, int column);
    static DataRow::Cell ColumnCell(sqlite3_stmt* statement, int column);

    static inline std::map<const ValueType*, Shared<SqliteNode>> ObjectTypes;
    sqlite3* _connection = nullptr;
};

/// Fills the placeholders of an SQL text. Those for texts stand between single quotes, so theirs are doubled.
template <class... Args>
std::string Sql(std::string_view text, const Args&... args) {
    return Format(text, Strings::Replace(FormatValue(args), "'", "''")...);
}
