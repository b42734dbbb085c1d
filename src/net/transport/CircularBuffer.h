#pragma once

#include "engine/Prelude.h"

#include <ranges>
#include <stdexcept>

namespace BufferManagement {

/// A ring of fixed capacity, for one thread at a time. Element 0 is the oldest. An operation that throws leaves the
/// ring as it was.
template <class T>
class CircularBuffer {
public:
    /// A run of elements where they lie in the storage. `second` is empty unless the run wraps.
    struct Segments {
        std::span<const T> first;
        std::span<const T> second;
    };

    /// With `allowOverflow`, a put that does not fit gives up the oldest elements.
    explicit CircularBuffer(int32_t capacity, bool allowOverflow = false) : allowOverflow(allowOverflow) {
        if (capacity < 0)
            throw std::invalid_argument("negative ring capacity");
        buffer.resize(capacity);
    }

    int32_t Capacity() const { return static_cast<int32_t>(buffer.size()); }
    int32_t Size() const { return size; }
    bool IsEmpty() const { return size == 0; }
    bool AllowOverflow() const { return allowOverflow; }
    void SetAllowOverflow(bool allow) { allowOverflow = allow; }
    std::span<const T> GetBuffer() const { return buffer; }

    void SetCapacity(int32_t capacity) {
        if (capacity == Capacity())
            return;
        if (capacity < size)
            throw std::out_of_range("capacity is below the ring's size");
        std::vector<T> storage(capacity);
        CopyTo(0, std::span(storage).first(size));
        buffer = std::move(storage);
        head = 0;
    }

    /// Gives the number of elements offered.
    int32_t Put(std::span<const T> elements) {
        const auto offered = static_cast<int32_t>(elements.size());
        if (!allowOverflow && elements.size() > buffer.size() - size)
            throw std::length_error("ring is full");
        elements = elements.last(std::min(elements.size(), buffer.size()));
        const auto count = static_cast<int32_t>(elements.size());
        Skip(std::max(size + count - Capacity(), 0));
        const int32_t tail = StorageIndex(size);
        const int32_t beforeEnd = std::min(count, Capacity() - tail);
        std::ranges::copy(elements.first(beforeEnd), buffer.begin() + tail);
        std::ranges::copy(elements.subspan(beforeEnd), buffer.begin());
        size += count;
        return offered;
    }
    void Put(const T& element) { Put(std::span(&element, 1)); }

    T& operator[](int32_t index) { return buffer[CheckedIndex(index)]; }
    const T& operator[](int32_t index) const { return buffer[CheckedIndex(index)]; }

    Segments GetSegments(int32_t offset, int32_t length) const {
        if (offset < 0 || (offset >= size && size > 0))
            throw std::out_of_range("offset");
        if (length < 0 || length > std::max(size - offset, 0))
            throw std::out_of_range("length");
        const int32_t start = IsEmpty() ? 0 : StorageIndex(offset);
        const int32_t beforeEnd = std::min(length, Capacity() - start);
        return {GetBuffer().subspan(start, beforeEnd), GetBuffer().first(length - beforeEnd)};
    }
    Segments GetSegments(int32_t length) const { return GetSegments(0, length); }
    Segments GetSegments() const { return GetSegments(0, size); }

    /// Fills `target` with the elements from `index` on, and removes none.
    void CopyTo(int32_t index, std::span<T> target) const {
        if (std::ssize(target) > int64_t{size} - index)
            throw std::invalid_argument("read count exceeds the ring's size");
        if (target.empty())
            return;
        const Segments segments = GetSegments(index, static_cast<int32_t>(target.size()));
        std::ranges::copy(segments.second, std::ranges::copy(segments.first, target.begin()).out);
    }

    std::vector<T> ToArray() const {
        std::vector<T> elements(size);
        CopyTo(0, elements);
        return elements;
    }

    /// The elements from the oldest on, for a range-for.
    auto Elements() const {
        return std::views::iota(0, size) | std::views::transform([this](int32_t i) -> const T& { return (*this)[i]; });
    }

    bool Contains(const T& element) const {
        return std::ranges::any_of(Elements(), [&](const T& held) { return held == element; });
    }

    /// Removes the oldest element.
    T Get() {
        if (IsEmpty())
            throw std::out_of_range("ring is empty");
        T oldest = (*this)[0];
        Skip(1);
        return oldest;
    }

    /// Moves as many of the oldest elements as there are, and as fit, into `target`. Gives their number.
    int32_t Get(std::span<T> target) {
        const auto count = static_cast<int32_t>(std::min<size_t>(target.size(), size));
        CopyTo(0, target.first(count));
        Skip(count);
        return count;
    }

    /// Always gives `count` elements: those that the ring lacks are default ones.
    std::vector<T> Get(int32_t count) {
        std::vector<T> elements(count);
        Get(std::span(elements));
        return elements;
    }

    /// Drops the oldest element, if there is one.
    bool Remove() {
        if (IsEmpty())
            return false;
        Skip(1);
        return true;
    }

    void Skip(int32_t count) {
        if (count < 0 || count > size)
            throw std::out_of_range(Format("skip of {0} exceeds the ring's size {1}", count, size));
        head = StorageIndex(count);
        size -= count;
    }

    void Clear() { head = size = 0; }

private:
    int32_t StorageIndex(int32_t index) const {
        return index < Capacity() - head ? head + index : index - (Capacity() - head);
    }

    int32_t CheckedIndex(int32_t index) const {
        if (IsEmpty())
            throw std::out_of_range(Format("index {0} of an empty ring", index));
        if (!InRange(index, size))
            throw std::out_of_range(Format("index {0} is past the ring's size {1}", index, size));
        return StorageIndex(index);
    }

    std::vector<T> buffer;
    int32_t head = 0;
    int32_t size = 0;
    bool allowOverflow;
};

} // namespace BufferManagement
