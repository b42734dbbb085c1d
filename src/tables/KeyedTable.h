#pragma once

#include "engine/Prelude.h"

/// A row of any record type.
using RowPointer = std::shared_ptr<void>;

/// What the registry knows of a table.
class TableBase {
public:
    TableBase(const TableBase&) = delete;
    TableBase& operator=(const TableBase&) = delete;

    /// The name in the archive: "PC_" and the name that the table was made with.
    const std::string& TableName() const { return tableName; }

protected:
    explicit TableBase(std::string_view name);
    ~TableBase();

private:
    const std::string tableName;
};

/// The part of TableCache that does not depend on the row type, compiled once for each type of key.
template <class Key>
class KeyedTable : public TableBase {
public:
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;
    /// Whether the first key comes before the second.
    using Comparer = bool (*)(KeyView, KeyView);

    struct Node {
        RowPointer value;
        /// Whether the row stems from the text behind the hooks, and so outlasts Complete().
        bool fromIndex = false;
    };
    struct NodeHelper {
        using is_transparent = void;
        bool operator()(KeyView a, KeyView b) const { return comparer ? comparer(a, b) : a < b; }

        Comparer comparer = nullptr;
    };
    using Tree = std::map<Key, Node, NodeHelper>;

    /// Makes the row of a key that is not held yet, or gives null.
    using QueryFunction = Delegate<RowPointer(const std::string& tableName, KeyView key)>;
    /// Runs before a walk, to bring in the rows that are missing.
    using LoadFunction = Delegate<bool(const std::string& tableName, int32_t count)>;

    /// The rows held now, which for a lazy table are only those asked for so far.
    int32_t Count() const { return static_cast<int32_t>(tree.size()); }
    bool ContainsKey(KeyView key) { return Fetch(key) != nullptr; }
    /// Whether the row is held already.
    bool ContainsKeyWithCache(KeyView key) const;

    bool Remove(KeyView key);
    void Clear();

    void SetQueryFunction(QueryFunction function);
    void SetLoadFunction(LoadFunction function);

    /// An empty tree to fill for the two operations below. Any thread may ask for one.
    Tree NewTree() const;
    void Replace(Tree rows);
    /// Takes all rows of the text behind the hooks. Those that were handed out from it keep their identity.
    void Complete(Tree rows);

protected:
    KeyedTable(Comparer comparer, std::string_view name);
    ~KeyedTable();

    /// The row, from the query function if need be; null if there is none.
    RowPointer Fetch(KeyView key);
    RowPointer Require(KeyView key);
    void Insert(KeyView key, RowPointer row);
    void Assign(KeyView key, RowPointer row);
    void LoadAll();
    void RequireVersion(uint32_t expected) const;

    Tree tree;
    /// Moves on with every change of `tree`.
    uint32_t version = 0;

private:
    const NodeHelper hlp;
    QueryFunction dataQueryFunction;
    LoadFunction dataLoadFunction;
};

extern template class KeyedTable<uint32_t>;
extern template class KeyedTable<int64_t>;
extern template class KeyedTable<std::string>;
