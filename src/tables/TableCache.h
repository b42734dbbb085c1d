#pragma once

#include "tables/KeyedTable.h"

/// The rows of one table, in key order. A lazy table parses a row when it is first looked up, and the rest when Keys()
/// or Values() is first called. Every lookup of a key gives the same row. `Row` may be incomplete. Main thread only.
template <class Key, class Row>
class TableCache : public KeyedTable<Key> {
    using Base = KeyedTable<Key>;
    using Pair = std::pair<Key, Shared<Row>>;
    using Position = typename Base::Tree::const_iterator;

    static Shared<Row> Typed(const RowPointer& row) { return std::static_pointer_cast<Row>(row); }

public:
    using typename Base::Comparer;
    using typename Base::KeyView;

    /// Gives keys, rows or pairs of both. Throws std::logic_error when it is moved on after the table changed.
    template <class Item>
    class Enumerator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Item;
        using difference_type = ptrdiff_t;
        using pointer = void;
        using reference = Item;

        Enumerator() = default;
        Enumerator(const TableCache* table, Position position)
            : table(table), position(position), version(table->version) {}

        Item operator*() const {
            if constexpr (std::is_same_v<Item, Key>)
                return position->first;
            else if constexpr (std::is_same_v<Item, Pair>)
                return {position->first, Typed(position->second.value)};
            else
                return Typed(position->second.value);
        }
        Enumerator& operator++() {
            table->RequireVersion(version);
            ++position;
            return *this;
        }
        Enumerator operator++(int) { return std::exchange(*this, ++Enumerator(*this)); }
        bool operator==(const Enumerator& other) const { return position == other.position; }

    private:
        const TableCache* table = nullptr;
        Position position;
        uint32_t version = 0;
    };

    template <class Item>
    class Collection {
    public:
        explicit Collection(const TableCache* table) : table(table) {}

        int32_t Count() const { return table->Count(); }
        Enumerator<Item> begin() const { return {table, table->tree.begin()}; }
        Enumerator<Item> end() const { return {table, table->tree.end()}; }
        std::vector<Item> ToVector() const { return {begin(), end()}; }

        /// The first match in key order, or null.
        Item Find(auto matches) const {
            const auto found = std::find_if(begin(), end(), matches);
            return found != end() ? *found : Item();
        }

    private:
        const TableCache* table;
    };
    using KeyCollection = Collection<Key>;
    using ValueCollection = Collection<Shared<Row>>;

    explicit TableCache(std::string_view name) : Base(nullptr, name) {}
    TableCache(Comparer comparer, std::string_view name) : Base(comparer, name) {}
    TableCache(const std::map<Key, Shared<Row>>& rows, std::string_view name, Comparer comparer = nullptr)
        : Base(comparer, name) {
        for (const auto& [key, row] : rows)
            Add(key, row);
    }

    /// The row of any key, 0 included, or null.
    Shared<Row> TryGetValue(KeyView key) { return Typed(this->Fetch(key)); }
    bool TryGetValue(KeyView key, Shared<Row>& row) { return static_cast<bool>(row = TryGetValue(key)); }

    /// The row that an id names, or null. A 32-bit id that is not positive as a signed number names none.
    template <std::integral Id>
    Shared<Row> Find(Id id) {
        const bool names = sizeof id <= sizeof(int32_t) ? static_cast<int32_t>(id) > 0 : std::in_range<Key>(id);
        return names ? TryGetValue(static_cast<Key>(id)) : nullptr;
    }
    Shared<Row> Find(std::string_view key) { return TryGetValue(key); }

    /// Throws std::out_of_range if there is no such row.
    Shared<Row> operator[](KeyView key) { return Typed(this->Require(key)); }

    KeyCollection Keys() {
        this->LoadAll();
        return KeyCollection(this);
    }
    ValueCollection Values() {
        this->LoadAll();
        return ValueCollection(this);
    }

    /// (key, row) for the rows held now: unlike Keys() and Values(), this does not complete a lazy table.
    auto begin() const { return Collection<Pair>(this).begin(); }
    auto end() const { return Collection<Pair>(this).end(); }

    /// Throws std::invalid_argument if the key is held already.
    void Add(KeyView key, const Shared<Row>& row) { this->Insert(key, row.Pointer()); }
    /// Adds or replaces.
    void Set(KeyView key, const Shared<Row>& row) { this->Assign(key, row.Pointer()); }
};
