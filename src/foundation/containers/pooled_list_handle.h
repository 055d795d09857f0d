// PooledListHandle<T>: a temporary list taken from the shared ListPool. It
// always starts empty, whatever its previous holder left in it.
//
// The handle is move-only and gives its list back when disposed or destroyed,
// so it is given back exactly once on every exit path. Disposing again does
// nothing. A disposed (or moved-from) handle holds no list: Count is 0, views,
// walks and searches are empty, and every change raises InvalidOperationError,
// so a late use can never reach a list that someone else holds by then.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include <engine/core/errors.h>
#include <foundation/containers/index_iterator.h>
#include <foundation/containers/list_pool.h>

namespace foundation {

template <class T>
class PooledListHandle {
public:
    /// Takes an empty list from the pool.
    PooledListHandle()
        : _value(ListPool<T>::Shared().Get())
        , _holds(true) {}
    static PooledListHandle Rent() { return PooledListHandle(); }

    PooledListHandle(PooledListHandle&& other) noexcept
        : _value(std::exchange(other._value, {}))
        , _holds(std::exchange(other._holds, false)) {}
    PooledListHandle& operator=(PooledListHandle&& other) noexcept {
        if (this != &other) {
            Dispose();
            _value = std::exchange(other._value, {});
            _holds = std::exchange(other._holds, false);
        }
        return *this;
    }
    PooledListHandle(const PooledListHandle&) = delete;
    PooledListHandle& operator=(const PooledListHandle&) = delete;
    ~PooledListHandle() { Dispose(); }

    /// Gives the list back to the pool, which empties it. Idempotent.
    void Dispose() noexcept {
        if (!std::exchange(_holds, false)) return;
        ListPool<T>::Shared().Release(std::exchange(_value, {}));
    }

    std::int32_t Count() const noexcept { return static_cast<std::int32_t>(_value.size()); }

    /// The list itself, for code that fills a list it is given.
    std::vector<T>& AsList() { return Items(); }

    /// The elements as a view; valid until the list grows.
    std::span<T> AsSpan() noexcept { return std::span<T>(_value); }
    std::span<const T> AsSpan() const noexcept { return std::span<const T>(_value); }

    /// Outside 0 to Count - 1 an ArgumentOutOfRangeError.
    T& operator[](std::int32_t index) { return Items()[Checked(index, Count() - 1)]; }

    void Add(T item) { Items().push_back(std::move(item)); }
    /// Inserts before `index`, keeping the order; outside 0 to Count an ArgumentOutOfRangeError.
    void Insert(std::int32_t index, T item) {
        std::vector<T>& items = Items();
        items.insert(items.begin() + Checked(index, Count()), std::move(item));
    }
    /// Removes at `index`, keeping the order; outside 0 to Count - 1 an ArgumentOutOfRangeError.
    void RemoveAt(std::int32_t index) {
        std::vector<T>& items = Items();
        items.erase(items.begin() + Checked(index, Count() - 1));
    }
    /// Removes the first equal element, keeping the order.
    bool Remove(const T& item) {
        std::vector<T>& items = Items();
        const auto found = std::find(items.begin(), items.end(), item);
        if (found == items.end()) return false;
        items.erase(found);
        return true;
    }
    void Clear() { Items().clear(); }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    /// The position of the first equal element, or -1.
    std::int32_t IndexOf(const T& item) const {
        const auto found = std::find(_value.begin(), _value.end(), item);
        return found == _value.end() ? -1 : static_cast<std::int32_t>(found - _value.begin());
    }

    /// Copies the elements in order to `target` from `start` on; a target with
    /// fewer places than that is an ArgumentError.
    void CopyTo(std::span<T> target, std::int32_t start) const {
        if (start < 0) throw engine::ArgumentOutOfRangeError("The start must not be negative.");
        if (target.size() < static_cast<std::size_t>(start) + _value.size())
            throw engine::ArgumentError("The target is too short for the list.");
        std::copy(_value.begin(), _value.end(), target.begin() + start);
    }

    /// Walks the elements counted when the walk began, also while the list grows.
    IndexIterator<std::vector<T>> begin() noexcept { return {&_value, 0}; }
    IndexIterator<std::vector<T>> end() noexcept { return {&_value, _value.size()}; }
    IndexIterator<const std::vector<T>> begin() const noexcept { return {&_value, 0}; }
    IndexIterator<const std::vector<T>> end() const noexcept { return {&_value, _value.size()}; }

private:
    std::vector<T>& Items() {
        if (!_holds) throw engine::InvalidOperationError("The list was given back to its pool.");
        return _value;
    }

    static std::size_t Checked(std::int32_t index, std::int32_t last) {
        if (index < 0 || index > last) throw engine::ArgumentOutOfRangeError("Index was out of range.");
        return static_cast<std::size_t>(index);
    }

    std::vector<T> _value;
    bool _holds = false;
};

} // namespace foundation
