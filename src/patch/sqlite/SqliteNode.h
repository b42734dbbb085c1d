#pragma once

#include "engine/Prelude.h"

struct sqlite3_stmt;

/// How a column is read.
ENUM(DateType, BOOL, BYTE, SHORT, INT, LONG, FLOAT, DOUBLE, DATETIME, TIME, STRING);

/// What one column feeds: a member of a record, or an element of an array.
struct SqliteProvider {
    /// By name or number; anything else is STRING.
    static DateType ParseKind(std::string_view text);

    /// These two need a member. `target` is a record of the type `owner`.
    void SetValue(void* target, const Value& value) const;
    Value GetValue(void* target) const;

    /// Empty for an element.
    std::string name;
    DateType type = DateType::STRING;
    int32_t column = 0;
    const ValueType* orignalType = nullptr;
    const TypeInfo* owner = nullptr;
    /// The field, or else the property, of that name; null for an element.
    const TypeInfo::Field* field = nullptr;
};

/// The mapping of result columns onto a record. A column's name is a path: "Reward.Counts.2" is the second element of
/// the array Counts of the nested record Reward.
class SqliteNode {
public:
    explicit SqliteNode(const ValueType& type) : type(&type) {}
    virtual ~SqliteNode() = default;

    /// Adds a column; throws when its path does not fit the record.
    void PropertyParser(std::string_view name, DateType kind, int32_t column);

    Value ToObject(sqlite3_stmt* statement) const;
    template <class T>
    T ToObject(sqlite3_stmt* statement) const {
        return *ToObject(statement).As<T>();
    }
    /// Fills an existing value of the node's type, keeping the nested records and arrays that fit.
    virtual void CopyTo(sqlite3_stmt* statement, void* target) const;

    /// The key is the member that column 0 feeds.
    std::string GetKeyName() const { return KeyProvider().name; }
    Value GetKeyValue(void* target) const;

    /// Whether values of the type come from a single column.
    static bool IsProperty(const ValueType& type);

protected:
    using Parts = std::span<const std::string_view>;

    struct Child {
        SqliteProvider provider;
        /// Null for a scalar.
        std::unique_ptr<SqliteNode> node;
    };

    virtual void ParseParts(Parts parts, DateType kind, int32_t column);
    static Child MakeChild(SqliteProvider provider);
    static void ParseRest(const Child& child, Parts parts, DateType kind, int32_t column);
    /// `current` is what the member holds now, if there is a member.
    static Value Materialise(const Child& child, sqlite3_stmt* statement, Value current);

    const ValueType* type;
    /// In the order of their first columns. An array's are its slots, and one without a type is a gap.
    std::vector<Child> propertys;

private:
    const SqliteProvider& KeyProvider() const;
};

class SqliteArray final : public SqliteNode {
public:
    using SqliteNode::SqliteNode;

    void CopyTo(sqlite3_stmt* statement, void* target) const override;

private:
    void ParseParts(Parts parts, DateType kind, int32_t column) override;
};
