#pragma once

#include "engine/base/Errors.h"
#include "engine/base/Integers.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

/// An array in a record. Copies alias one list, and constness is that of a pointer. An absent list differs from an
/// empty one, but reads as empty; adding to it makes it present. Indexing is checked, and takes enumerations.
template <class T>
class SharedList {
    // Keeps std::vector from packing bools, whose elements could not be referred to.
    struct Flag {
        Flag(bool value = false) : value(value) {}
        bool value;
    };
    using Storage = std::vector<std::conditional_t<std::is_same_v<T, bool>, Flag, T>>;

public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = T*;

    constexpr SharedList() = default;
    constexpr SharedList(std::nullptr_t) {}
    SharedList(std::initializer_list<T> values) : items(std::make_shared<Storage>(values.begin(), values.end())) {}
    SharedList(std::vector<T> values) {
        if constexpr (std::is_same_v<T, bool>)
            items = std::make_shared<Storage>(values.begin(), values.end());
        else
            items = std::make_shared<Storage>(std::move(values));
    }

    /// A present list of `count` zero elements.
    static SharedList Make(Index auto count) {
        return SharedList(std::make_shared<Storage>(static_cast<size_t>(count)));
    }
    static SharedList Make() { return Make(0); }
    /// The same, with the list's own block from `arena` (a BlockArena); its elements lie on the heap as ever.
    template <class Arena>
    static SharedList Make(Index auto count, Arena& arena) {
        return SharedList(std::allocate_shared<Storage>(arena.template For<Storage>(), static_cast<size_t>(count)));
    }

    /// Whether the list is present.
    explicit operator bool() const { return items.get() != nullptr; }
    size_t size() const { return items ? items->size() : 0; }
    int32_t Count() const { return static_cast<int32_t>(size()); }
    bool empty() const { return size() == 0; }
    T* begin() const { return items ? reinterpret_cast<T*>(items->data()) : nullptr; }
    T* end() const { return begin() + size(); }

    bool Has(Index auto index) const { return InRange(index, size()); }
    T& operator[](Index auto index) const {
        if (!Has(index))
            ThrowOutOfRange(static_cast<int64_t>(index), size());
        return begin()[static_cast<size_t>(index)];
    }
    T& back() const { return (*this)[Count() - 1]; }

    /// For an index that came from outside: out of range reads as `fallback`...
    T At(Index auto index, T fallback = T()) const { return Has(index) ? (*this)[index] : fallback; }
    /// ...and writes nothing.
    bool TrySet(Index auto index, T value) const {
        if (Has(index))
            (*this)[index] = std::move(value);
        return Has(index);
    }

    void Add(T value) { Present().push_back(std::move(value)); }
    void Insert(size_t index, T value) {
        if (index > size())
            ThrowOutOfRange(static_cast<int64_t>(index), size());
        Storage& storage = Present();
        storage.insert(storage.begin() + index, std::move(value));
    }
    void Resize(size_t count) { Present().resize(count); }
    void Clear() const {
        if (items)
            items->clear();
    }
    void RemoveAt(size_t index) const {
        if (!Has(index))
            ThrowOutOfRange(static_cast<int64_t>(index), size());
        items->erase(items->begin() + index);
    }
    /// Removes the first element equal to `value`.
    bool Remove(const T& value) const {
        const int32_t index = IndexOf(value);
        if (index >= 0)
            RemoveAt(index);
        return index >= 0;
    }
    size_t RemoveIf(auto matches) const { return items ? std::erase_if(*items, matches) : 0; }

    /// -1 when there is none.
    int32_t FindIndex(auto matches) const {
        for (int32_t i = 0; i < Count(); ++i)
            if (matches(begin()[i]))
                return i;
        return -1;
    }
    /// The first match, or a null or zero element.
    T Find(auto matches) const { return At(FindIndex(matches)); }
    int32_t IndexOf(const T& value) const {
        return FindIndex([&](const T& element) { return element == value; });
    }
    bool Contains(const T& value) const { return IndexOf(value) >= 0; }

    /// A list of its own with the same elements; absent stays absent.
    SharedList Clone() const { return items ? SharedList(std::make_shared<Storage>(*items)) : SharedList(); }
    std::vector<T> ToVector() const { return std::vector<T>(begin(), end()); }
    bool IsSameList(const SharedList& other) const { return items == other.items; }

private:
    explicit SharedList(std::shared_ptr<Storage> items) : items(std::move(items)) {}

    Storage& Present() {
        if (!items)
            items = std::make_shared<Storage>();
        return *items;
    }

    std::shared_ptr<Storage> items;
};
