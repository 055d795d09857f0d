// Small free operations over vectors and spans: the growth rule that every
// array-backed container of the library uses, views without copies, and removal
// by moving the last element into the freed place (constant time; order is not
// kept, so a walk that removes as it goes runs from the last element down).
//
// "Array" below is a std::vector whose storage (its capacity) is what grows;
// spans are views of contiguous elements and never own them.
#pragma once

#include <cstdint>
#include <functional>
#include <ranges>
#include <span>
#include <utility>
#include <vector>

#include <engine/core/errors.h>

namespace foundation::CollectionsExtensions {

/// A position counted from the start (the element at k) or from the end (the
/// element at length - k, so that 1 from the end is the last element).
class Position {
public:
    constexpr Position(std::int32_t fromStart) noexcept
        : _value(fromStart) {}
    static constexpr Position FromEnd(std::int32_t fromEnd) noexcept { return Position(fromEnd, true); }

    /// The index this position names in a run of `length` elements; may lie outside it.
    constexpr std::int64_t Resolve(std::size_t length) const noexcept {
        return _fromEnd ? static_cast<std::int64_t>(length) - _value : std::int64_t{_value};
    }

private:
    constexpr Position(std::int32_t value, bool fromEnd) noexcept
        : _value(value)
        , _fromEnd(fromEnd) {}

    std::int32_t _value;
    bool _fromEnd = false;
};

/// The length an array grows to: at least `desired`, otherwise `growthFactor`
/// times the current length (a wrapping 32-bit product, read unsigned and capped
/// at the largest 32-bit signed value), or `defaultCapacity` when nothing is desired.
std::int32_t GetNewCapacity(std::int32_t desired, std::int32_t current, std::int32_t growthFactor = 2,
                            std::int32_t defaultCapacity = 4);

/// Grows the vector's storage to hold at least `capacity` elements, to exactly
/// that when it has none and by the growth rule otherwise; elements are kept.
/// A negative capacity is an ArgumentOutOfRangeError.
template <class T>
void EnsureCapacity(std::vector<T>& array, std::int32_t capacity, std::int32_t growthFactor = 2,
                    std::int32_t defaultCapacity = 4) {
    if (capacity < 0) throw engine::ArgumentOutOfRangeError("The capacity must not be negative.");
    const auto current = static_cast<std::int32_t>(array.capacity());
    if (current >= capacity) return;
    array.reserve(static_cast<std::size_t>(GetNewCapacity(capacity, current, growthFactor, defaultCapacity)));
}

/// Makes the vector exactly `length` elements long, keeping its leading elements
/// and value-initialising new ones. A negative length is an ArgumentOutOfRangeError.
template <class T>
void EnsureExactLength(std::vector<T>& array, std::int32_t length) {
    if (length < 0) throw engine::ArgumentOutOfRangeError("The length must not be negative.");
    if (array.size() != static_cast<std::size_t>(length)) array.resize(static_cast<std::size_t>(length));
}

/// The vector's elements as a view; valid until the vector grows.
template <class T>
std::span<T> AsSpan(std::vector<T>& list) noexcept {
    return std::span<T>(list);
}
template <class T>
std::span<const T> AsSpan(const std::vector<T>& list) noexcept {
    return std::span<const T>(list);
}

/// A view of `length` elements beginning at `value`, which must be the first of
/// that many contiguous elements (the default 1 views the value alone).
template <class T>
std::span<T> AsSpan(T& value, std::int32_t length = 1) {
    if (length < 0) throw engine::ArgumentOutOfRangeError("The length must not be negative.");
    return std::span<T>(&value, static_cast<std::size_t>(length));
}
template <class T>
std::span<const T> AsReadOnlySpan(const T& value, std::int32_t length = 1) {
    if (length < 0) throw engine::ArgumentOutOfRangeError("The length must not be negative.");
    return std::span<const T>(&value, static_cast<std::size_t>(length));
}

/// True when there is no collection or it holds nothing.
template <std::ranges::sized_range R>
bool NullOrEmpty(const R* collection) {
    return collection == nullptr || std::ranges::empty(*collection);
}

namespace detail {
inline std::size_t ResolveInside(Position position, std::size_t length) {
    const std::int64_t index = position.Resolve(length);
    if (index < 0 || static_cast<std::size_t>(index) >= length) throw engine::IndexOutOfRangeError();
    return static_cast<std::size_t>(index);
}
} // namespace detail

/// Exchanges the element at `index` with the last one. The span keeps its length:
/// the caller shortens its own count by one. Outside the span (or on an empty one)
/// it is an IndexOutOfRangeError.
template <class T>
void RemoveAtSwapBack(std::span<T> source, Position index) {
    const std::size_t i = detail::ResolveInside(index, source.size());
    const std::size_t last = source.size() - 1;
    if (i != last) std::swap(source[i], source[last]);
}

/// Overwrites the element at `index` with the last one and drops the last, so the
/// vector loses one element. Outside the vector it is an ArgumentOutOfRangeError.
template <class T>
void RemoveAtSwapBack(std::vector<T>& source, Position index) {
    const std::int64_t i = index.Resolve(source.size());
    if (i < 0 || static_cast<std::size_t>(i) >= source.size())
        throw engine::ArgumentOutOfRangeError("Index was out of range.");
    const auto at = static_cast<std::size_t>(i);
    if (at != source.size() - 1) source[at] = std::move(source.back());
    source.pop_back();
}

/// Exchanges two elements; positions naming the same index change nothing.
/// A position outside the span is an IndexOutOfRangeError.
template <class T>
void Swap(std::span<T> source, Position index1, Position index2) {
    const std::size_t a = detail::ResolveInside(index1, source.size());
    const std::size_t b = detail::ResolveInside(index2, source.size());
    if (a != b) std::swap(source[a], source[b]);
}

/// Calls `action(state, element)` for each element in order; the state travels as
/// an argument so that the callback needs nothing captured.
template <std::ranges::input_range R, class S, class F>
    requires std::invocable<F&, S&, std::ranges::range_reference_t<R>>
void ForEach(R&& range, S&& state, F action) {
    for (auto&& element : range)
        std::invoke(action, state, element);
}

} // namespace foundation::CollectionsExtensions
