// A search by repeated halving that reports where a value falls when it is
// not found: the indices of its two neighbours.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <ranges>

#include <engine/core/errors.h>
#include <foundation/math/closed_range.h>

namespace foundation::SearchExtensions {

/// Equal ends: an exact hit at that index. Different ends: the indices of the
/// last element before the sought value and of the first one after it; -1
/// stands for a place before the first element and the length for one after
/// the last.
struct SearchResults {
    MinMaxInt indices;

    constexpr SearchResults(MinMaxInt neighbours) noexcept
        : indices(neighbours) {}
    constexpr SearchResults(std::int32_t index) noexcept
        : indices{index, index} {}

    /// Whether the value was found.
    constexpr explicit operator bool() const noexcept { return indices.min == indices.max; }
    /// The index found, or -1.
    constexpr explicit operator std::int32_t() const noexcept {
        return indices.min == indices.max ? indices.min : -1;
    }
};

namespace detail {
/// Where the sought value lies relative to an element: > 0 after it, < 0 before it.
template <class C, class T>
constexpr std::int32_t Compare(const C& sought, const T& element) {
    if constexpr (requires { sought.CompareTo(element); }) {
        return static_cast<std::int32_t>(sought.CompareTo(element));
    } else {
        return element < sought ? 1 : (sought < element ? -1 : 0);
    }
}
} // namespace detail

/// Searches a span sorted in the order that the comparable expects. The
/// comparable is the sought value itself (anything ordered with the elements)
/// or a type whose CompareTo(element) answers as above.
template <std::ranges::contiguous_range R, class C>
    requires std::ranges::sized_range<R>
SearchResults BinarySearchClosest(const R& sorted, const C& comparable) {
    const auto length = std::ranges::size(sorted);
    if (length > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw engine::ArgumentOutOfRangeError("The span is too long to be indexed by 32-bit integers.");
    const auto* elements = std::ranges::data(sorted);
    std::int64_t low = 0;
    std::int64_t high = static_cast<std::int64_t>(length) - 1;
    while (low <= high) {
        const std::int64_t middle = (low + high) / 2;
        const std::int32_t c = detail::Compare(comparable, elements[middle]);
        if (c == 0) return SearchResults(static_cast<std::int32_t>(middle));
        if (c > 0) {
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return SearchResults(MinMaxInt{static_cast<std::int32_t>(high), static_cast<std::int32_t>(low)});
}

} // namespace foundation::SearchExtensions
