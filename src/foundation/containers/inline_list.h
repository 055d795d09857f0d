// InlineList<T>: a growable list kept by value in a field of its owner. Its
// storage grows by doubling, and removal moves the last element into the hole,
// so removal is constant time and the order is not kept: a walk from the last
// index down to 0 may remove the element it is visiting.
//
// Capacity is the length of the storage; Count the number of live elements.
// A copy is an independent list. Writing past the count value-initialises the
// places in between, so no former contents ever reappear.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include <engine/core/errors.h>
#include <foundation/containers/collections_extensions.h>
#include <foundation/containers/index_iterator.h>

namespace foundation {

template <class T>
class InlineList {
public:
    static constexpr std::int32_t DEFAULT_CAPACITY = 4;
    static constexpr std::int32_t GROWTH_FACTOR = 2;

    InlineList()
        : InlineList(DEFAULT_CAPACITY) {}
    /// Storage for `capacity` elements, none live. A negative capacity is an ArgumentOutOfRangeError.
    explicit InlineList(std::int32_t capacity) {
        if (capacity < 0) throw engine::ArgumentOutOfRangeError("The capacity must not be negative.");
        _items.reserve(static_cast<std::size_t>(capacity));
    }

    std::int32_t Count() const noexcept { return static_cast<std::int32_t>(_items.size()); }
    std::int32_t Length() const noexcept { return Count(); }
    std::int32_t Capacity() const noexcept { return static_cast<std::int32_t>(_items.capacity()); }

    /// The live element at `index`; outside 0 to Count - 1 an IndexOutOfRangeError.
    T& operator[](std::int32_t index) { return _items[Checked(index)]; }
    const T& operator[](std::int32_t index) const { return _items[Checked(index)]; }

    void Add(T item) {
        EnsureCapacity(Count() + 1);
        _items.push_back(std::move(item));
    }

    /// Inserts before the element at `index`, keeping the order; `index` may be
    /// Count (appends). Outside 0 to Count it is an ArgumentOutOfRangeError.
    void Insert(std::int32_t index, T item) {
        if (index < 0 || index > Count())
            throw engine::ArgumentOutOfRangeError("Index must be within the list.");
        EnsureCapacity(Count() + 1);
        _items.insert(_items.begin() + index, std::move(item));
    }

    /// Stores at `index`, growing the storage and the count as needed; places
    /// between the old count and `index` are value-initialised. A negative index
    /// is an IndexOutOfRangeError.
    void Set(std::int32_t index, T item) {
        if (index < 0) throw engine::IndexOutOfRangeError();
        if (index < Count()) {
            _items[static_cast<std::size_t>(index)] = std::move(item);
            return;
        }
        EnsureCapacity(index + 1);
        _items.resize(static_cast<std::size_t>(index));
        _items.push_back(std::move(item));
    }

    /// Removes the first equal element, moving the last one into its place.
    bool Remove(const T& item) {
        const std::int32_t index = IndexOf(item);
        if (index < 0) return false;
        RemoveAtUnchecked(index);
        return true;
    }

    /// Removes at `index` the same way; an index outside the list is ignored.
    void RemoveAt(std::int32_t index) {
        if (index >= 0 && index < Count()) RemoveAtUnchecked(index);
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    /// The position of the first equal live element, or -1.
    std::int32_t IndexOf(const T& item) const {
        const auto found = std::find(_items.begin(), _items.end(), item);
        return found == _items.end() ? -1 : static_cast<std::int32_t>(found - _items.begin());
    }

    /// Count 0; the storage is kept, or given up with `removeArray`.
    void Clear(bool removeArray = false) {
        if (removeArray) {
            std::vector<T>().swap(_items);
        } else {
            _items.clear();
        }
    }

    /// Grows the storage to at least `capacity` elements by the library's growth rule.
    void EnsureCapacity(std::int32_t capacity) {
        CollectionsExtensions::EnsureCapacity(_items, capacity, GROWTH_FACTOR, DEFAULT_CAPACITY);
    }

    /// The live part as a view; valid until the list grows.
    std::span<T> AsSpan() noexcept { return std::span<T>(_items); }
    std::span<const T> AsSpan() const noexcept { return std::span<const T>(_items); }

    /// Copies the live elements in order to `target` from `start` on; a target with
    /// fewer places than that is an ArgumentError.
    void CopyTo(std::span<T> target, std::int32_t start) const {
        if (start < 0) throw engine::ArgumentOutOfRangeError("The start must not be negative.");
        if (target.size() < static_cast<std::size_t>(start) + _items.size())
            throw engine::ArgumentError("The target is too short for the list.");
        std::copy(_items.begin(), _items.end(), target.begin() + start);
    }

    /// Walks the elements counted when the walk began; see IndexIterator.
    IndexIterator<std::vector<T>> begin() noexcept { return {&_items, 0}; }
    IndexIterator<std::vector<T>> end() noexcept { return {&_items, _items.size()}; }
    IndexIterator<const std::vector<T>> begin() const noexcept { return {&_items, 0}; }
    IndexIterator<const std::vector<T>> end() const noexcept { return {&_items, _items.size()}; }

    /// Equal when the live elements are equal, in order.
    friend bool operator==(const InlineList& a, const InlineList& b) { return a._items == b._items; }

private:
    std::size_t Checked(std::int32_t index) const {
        if (index < 0 || index >= Count()) throw engine::IndexOutOfRangeError();
        return static_cast<std::size_t>(index);
    }

    void RemoveAtUnchecked(std::int32_t index) {
        CollectionsExtensions::RemoveAtSwapBack(AsSpan(), index);
        _items.pop_back();
    }

    std::vector<T> _items;
};

} // namespace foundation
