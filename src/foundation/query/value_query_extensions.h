// Query operators over ranges that allocate nothing: means of vectors, the
// elements that share the smallest or largest key, and lazy filters. Eager
// operators walk their range at once; lazy ones return views that read it while
// walked, referring to a container that must outlive the walk.
//
// The distance selections are in value_query_distance.h, the random subset in
// select_random.h.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <ranges>
#include <span>
#include <type_traits>
#include <utility>

#include <engine/core/errors.h>
#include <engine/core/math_types.h>
#include <foundation/containers/pooled_array_handle.h>
#include <foundation/containers/pooled_list_handle.h>
#include <foundation/containers/set_span.h>
#include <foundation/query/query_concepts.h>
#include <foundation/query/sequence_extensions.h>

namespace foundation::ValueQueryExtensions {

namespace detail {

template <class Key, class Selector>
struct KeyEquals {
    Key value;
    Selector selector;
    template <class E>
    bool operator()(const E& element) const {
        return std::invoke(selector, element) == value;
    }
};

template <class R, class Selector>
using KeyOf = std::remove_cvref_t<std::invoke_result_t<Selector&, std::ranges::range_reference_t<R>>>;

/// The key of the elements kept by MinByMany (`Better` is std::ranges::less) or MaxByMany
/// (std::ranges::greater); the first of equal keys is kept.
template <class Better, std::ranges::forward_range R, class Selector>
KeyOf<R, Selector> ExtremeKey(R& source, Selector& selector) {
    auto it = std::ranges::begin(source);
    const auto end = std::ranges::end(source);
    if (it == end) {
        if constexpr (foundation::detail::HasEmptyElement<std::ranges::range_value_t<R>>) {
            return KeyOf<R, Selector>{};
        } else {
            throw engine::InvalidOperationError("Sequence contains no elements");
        }
    }
    KeyOf<R, Selector> best = std::invoke(selector, *it);
    for (++it; it != end; ++it) {
        KeyOf<R, Selector> key = std::invoke(selector, *it);
        if (Better{}(key, best)) best = std::move(key);
    }
    return best;
}

} // namespace detail

/// The live elements of a handle or the members of a set, in order.
template <class T>
std::span<const T> AsValueQuery(const PooledArrayHandle<T>& handle) noexcept {
    return handle.AsSpan();
}
template <class T>
std::span<const T> AsValueQuery(const PooledListHandle<T>& handle) noexcept {
    return handle.AsSpan();
}
template <class T, class Hash, class Equal>
std::span<const T> AsValueQuery(const SetSpan<T, Hash, Equal>& set) noexcept {
    return set.AsSpan();
}
// A view of a temporary would outlive it.
template <class T>
void AsValueQuery(PooledArrayHandle<T>&&) = delete;
template <class T>
void AsValueQuery(PooledListHandle<T>&&) = delete;
template <class T, class Hash, class Equal>
void AsValueQuery(SetSpan<T, Hash, Equal>&&) = delete;

/// The component-wise mean of the selected 2D or 3D vectors, summed in order in
/// single precision. An empty range raises ArgumentNullError ("Value cannot be null.").
template <std::ranges::input_range R, class Selector = std::identity>
    requires foundation::detail::EngineVector<detail::KeyOf<R, Selector>>
detail::KeyOf<R, Selector> Average(R&& source, Selector selector = {}) {
    auto it = std::ranges::begin(source);
    const auto end = std::ranges::end(source);
    if (it == end) throw engine::ArgumentNullError();
    detail::KeyOf<R, Selector> sum = std::invoke(selector, *it);
    std::int64_t count = 1;
    for (++it; it != end; ++it) {
        ++count;
        sum = sum + std::invoke(selector, *it);
    }
    return sum / static_cast<float>(count);
}

/// Every element not equal to `except`, in order (the same view as the classic operator).
using SequenceExtensions::Except;

/// The elements whose key (`selector(element) == value`) equals `value`, lazily.
template <std::ranges::viewable_range R, class Key, class Selector>
auto WhereEquals(R&& source, Key value, Selector selector) {
    return std::views::filter(std::forward<R>(source),
                              detail::KeyEquals<Key, Selector>{std::move(value), std::move(selector)});
}

namespace detail {
/// The elements whose key equals the extreme key under Compare; `key` receives it.
template <class Compare, class R, class Selector>
auto AllWithExtremeKey(R&& source, Selector selector, KeyOf<R, Selector>& key) {
    auto view = std::views::all(std::forward<R>(source));
    key = ExtremeKey<Compare>(view, selector);
    return WhereEquals(std::move(view), key, std::move(selector));
}
} // namespace detail

/// Every element whose key equals the smallest key, lazily and in order; `minVal`
/// receives that key at once. The range is walked twice: fully now, and again by
/// the result. An empty range of plain values raises InvalidOperationError
/// ("Sequence contains no elements"); one of pointers, references or optionals
/// gives an empty result and a value-initialised key.
template <std::ranges::viewable_range R, class Selector>
    requires std::ranges::forward_range<R> && std::totally_ordered<detail::KeyOf<R, Selector>>
auto MinByMany(R&& source, Selector selector, detail::KeyOf<R, Selector>& minVal) {
    return detail::AllWithExtremeKey<std::ranges::less>(std::forward<R>(source), std::move(selector), minVal);
}

/// Every element whose key equals the largest key; otherwise as MinByMany.
template <std::ranges::viewable_range R, class Selector>
    requires std::ranges::forward_range<R> && std::totally_ordered<detail::KeyOf<R, Selector>>
auto MaxByMany(R&& source, Selector selector, detail::KeyOf<R, Selector>& minVal) {
    return detail::AllWithExtremeKey<std::ranges::greater>(std::forward<R>(source), std::move(selector),
                                                           minVal);
}

} // namespace foundation::ValueQueryExtensions
