/*
 * Holds a table's rows in a tree ordered by key and, for a lazy table, brings in missing ones
 * through two hooks. Fetch() asks the query function for a single row and keeps it, while
 * LoadAll() runs the load function before a walk. Changes to the tree move `version`, which
 * RequireVersion() compares to stop an enumeration that has gone stale.
 */
#include "tables/KeyedTable.h"

TableBase::TableBase(std::string_view name) : tableName("PC_" + std::string(name)) {}

TableBase::~TableBase() = default;

template <class Key>
KeyedTable<Key>::KeyedTable(Comparer comparer, std::string_view name)
    : TableBase(name), tree(NodeHelper{comparer}), hlp{comparer} {}

template <class Key>
KeyedTable<Key>::~KeyedTable() = default;

template <class Key>
bool KeyedTable<Key>::ContainsKeyWithCache(KeyView key) const {
    return tree.contains(key);
}

template <class Key>
bool KeyedTable<Key>::Remove(KeyView key) {
    // Moves even if the key turns out not to be held.
    ++version;
    return tree.erase(Key(key)) != 0;
}

template <class Key>
void KeyedTable<Key>::Clear() {
    Replace(NewTree());
}

template <class Key>
void KeyedTable<Key>::SetQueryFunction(QueryFunction function) {
    dataQueryFunction = std::move(function);
}

template <class Key>
void KeyedTable<Key>::SetLoadFunction(LoadFunction function) {
    dataLoadFunction = std::move(function);
}

template <class Key>
auto KeyedTable<Key>::NewTree() const -> Tree {
    // Copies the constant hlp and not the comparer inside `tree`, which another thread may be
    // changing.
    return Tree(hlp);
}

template <class Key>
void KeyedTable<Key>::Replace(Tree rows) {
    tree.swap(rows);
    ++version;
}

template <class Key>
void KeyedTable<Key>::Complete(Tree rows) {
    for (auto& [key, node] : rows)
        node.fromIndex = true;
    // If the text has keys 1, 2 and 3 and the table holds a fetched 2 and an added 9, the result
    // is 1, 2 and 3 with the old row 2; the 9 is dropped.
    for (auto& [key, node] : tree)
        if (node.fromIndex)
            rows[key] = std::move(node);
    Replace(std::move(rows));
}

template <class Key>
RowPointer KeyedTable<Key>::Fetch(KeyView key) {
    if (const auto held = tree.find(key); held != tree.end())
        return held->second.value;

    RowPointer row;
    try {
        row = dataQueryFunction(TableName(), key);
    } catch (const std::exception&) {
        // A query that throws counts as a missing row. Nothing is stored, so the next lookup tries
        // again.
        return nullptr;
    }
    if (row) {
        tree.insert_or_assign(Key(key), Node{.value = row, .fromIndex = true});
        ++version;
    }
    return row;
}

template <class Key>
RowPointer KeyedTable<Key>::Require(KeyView key) {
    if (RowPointer row = Fetch(key))
        return row;
    throw std::out_of_range(Format("{0} has no row {1}", TableName(), key));
}

template <class Key>
void KeyedTable<Key>::Insert(KeyView key, RowPointer row) {
    // Looks at held rows only: a lazy row that was not fetched yet is no duplicate.
    if (tree.contains(key))
        throw std::invalid_argument(Format("duplicate key (key: {0})", key));
    Assign(key, std::move(row));
}

template <class Key>
void KeyedTable<Key>::Assign(KeyView key, RowPointer row) {
    tree.insert_or_assign(Key(key), Node{.value = std::move(row)});
    ++version;
}

template <class Key>
void KeyedTable<Key>::LoadAll() {
    dataLoadFunction(TableName(), Count());
}

template <class Key>
void KeyedTable<Key>::RequireVersion(uint32_t expected) const {
    if (version != expected)
        throw std::logic_error("table changed during enumeration");
}

template class KeyedTable<uint32_t>;
template class KeyedTable<int64_t>;
template class KeyedTable<std::string>;
