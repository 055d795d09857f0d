// PooledArrayHandle<T>: a temporary array rented from the shared ArrayPool, with
// a fixed number of live elements. The rented array may be longer than Count and
// is not cleared: its owner writes elements 0 to Count - 1 before reading them.
//
// The handle is move-only and gives its array back when disposed or destroyed,
// so it is given back exactly once on every exit path. Disposing again does
// nothing; a disposed (or moved-from, or default) handle holds no array: Count is
// 0, views are empty and the indexer raises.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include <engine/core/errors.h>
#include <foundation/containers/array_pool.h>
#include <foundation/containers/index_iterator.h>

namespace foundation {

template <class T>
class PooledArrayHandle {
public:
    /// The pool the handles rent from; code that fills arrays itself rents there directly.
    static ArrayPool<T>& Pool() { return ArrayPool<T>::Shared(); }

    /// Holds no array.
    PooledArrayHandle() noexcept = default;

    /// Rents an array of at least `count` elements; a negative count is an ArgumentOutOfRangeError.
    explicit PooledArrayHandle(std::int32_t count)
        : _value(Pool().Rent(count))
        , _count(count) {}

    /// Wraps an array rented from Pool(); a count outside 0 to its length is an
    /// ArgumentOutOfRangeError, and the array then stays with the caller.
    PooledArrayHandle(std::vector<T>&& value, std::int32_t count) {
        if (count < 0 || static_cast<std::size_t>(count) > value.size())
            throw engine::ArgumentOutOfRangeError("The count must lie within the array.");
        _value = std::move(value);
        _count = count;
    }

    static PooledArrayHandle Rent(std::int32_t count) { return PooledArrayHandle(count); }

    PooledArrayHandle(PooledArrayHandle&& other) noexcept
        : _value(std::exchange(other._value, {}))
        , _count(std::exchange(other._count, 0)) {}
    PooledArrayHandle& operator=(PooledArrayHandle&& other) noexcept {
        if (this != &other) {
            Dispose();
            _value = std::exchange(other._value, {});
            _count = std::exchange(other._count, 0);
        }
        return *this;
    }
    PooledArrayHandle(const PooledArrayHandle&) = delete;
    PooledArrayHandle& operator=(const PooledArrayHandle&) = delete;
    ~PooledArrayHandle() { Dispose(); }

    /// Gives the array back to the pool, uncleared. Idempotent.
    void Dispose() noexcept {
        _count = 0;
        if (!_value.empty()) Pool().Return(std::exchange(_value, {}));
    }

    std::int32_t Count() const noexcept { return _count; }

    /// Elements 0 to Count - 1.
    std::span<T> AsSpan() noexcept { return std::span<T>(_value).first(static_cast<std::size_t>(_count)); }
    std::span<const T> AsSpan() const noexcept {
        return std::span<const T>(_value).first(static_cast<std::size_t>(_count));
    }
    /// The whole rented array, including the elements beyond Count.
    std::span<T> AsArray() noexcept { return std::span<T>(_value); }

    /// Element `index` of the rented array: bounded by the array's length, not by
    /// Count. Outside it an IndexOutOfRangeError.
    T& operator[](std::int32_t index) {
        if (index < 0 || static_cast<std::size_t>(index) >= _value.size())
            throw engine::IndexOutOfRangeError();
        return _value[static_cast<std::size_t>(index)];
    }

    /// Walks elements 0 to Count - 1.
    IndexIterator<std::vector<T>> begin() noexcept { return {&_value, 0}; }
    IndexIterator<std::vector<T>> end() noexcept { return {&_value, static_cast<std::size_t>(_count)}; }
    IndexIterator<const std::vector<T>> begin() const noexcept { return {&_value, 0}; }
    IndexIterator<const std::vector<T>> end() const noexcept {
        return {&_value, static_cast<std::size_t>(_count)};
    }

private:
    std::vector<T> _value;
    std::int32_t _count = 0;
};

} // namespace foundation
