// Classic sequence operators over ranges. The filters are lazy views: making one
// reads nothing, and the source is read while the result is walked. A view over
// a container refers to it, so the container must outlive the walk.
//
// TakeUntil and Step live in their own headers, the scene-object queries in
// template_queries.h.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <ranges>
#include <type_traits>
#include <utility>

#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <foundation/query/query_concepts.h>
#include <foundation/query/step.h>
#include <foundation/query/take_until.h>

namespace foundation::SequenceExtensions {

namespace detail {

template <class T>
struct NotEqualTo {
    T except;
    template <class E>
    bool operator()(const E& element) const {
        return !(element == except);
    }
};

struct IsPresent {
    template <class T>
    bool operator()(const engine::Ref<T>& ref) const noexcept {
        return !ref.IsUnset();
    }
    template <class T>
    bool operator()(const T& reference) const {
        return reference != nullptr;
    }
};

/// The keys a pair must have one of. A collection with its own lookup answers
/// with it; any other range is scanned.
template <std::ranges::view Keys>
struct HasKeyAmong {
    Keys keys;
    template <class Pair>
    bool operator()(const Pair& pair) const {
        const auto& key = pair.first;
        if constexpr (requires { keys.base().contains(key); }) {
            return keys.base().contains(key);
        } else if constexpr (requires { keys.base().Contains(key); }) {
            return keys.base().Contains(key);
        } else {
            return std::ranges::find(keys, key) != std::ranges::end(keys);
        }
    }
};

} // namespace detail

/// Every element not equal to `value`, in order; all equal ones are left out.
/// Equality is the element's own (`element == value`).
template <std::ranges::viewable_range R, class T>
auto Except(R&& source, T value) {
    return std::views::filter(std::forward<R>(source), detail::NotEqualTo<T>{std::move(value)});
}

/// The pairs (with `first` as the key) whose key is among `keys`, in the order of
/// the pairs. `keys` is a view, or a container that outlives the walk.
template <std::ranges::viewable_range Pairs, std::ranges::viewable_range Keys>
    requires std::copy_constructible<std::views::all_t<Keys>>
auto ByKeys(Pairs&& pairs, Keys&& keys) {
    using KeysView = std::views::all_t<Keys>;
    return std::views::filter(std::forward<Pairs>(pairs),
                              detail::HasKeyAmong<KeysView>{std::views::all(std::forward<Keys>(keys))});
}

/// The references that are set. A reference whose target was destroyed is still
/// set and so still counts as present.
template <std::ranges::viewable_range R>
auto NotNull(R&& source) {
    return std::views::filter(std::forward<R>(source), detail::IsPresent{});
}

/// The component-wise mean of 2D or 3D vectors, summed in order in single
/// precision; the zero vector for an empty range.
template <std::ranges::input_range R>
    requires foundation::detail::EngineVector<std::ranges::range_value_t<R>>
std::ranges::range_value_t<R> Average(R&& source) {
    using V = std::ranges::range_value_t<R>;
    V sum(0.f);
    std::uint64_t count = 0;
    for (const V& element : source) {
        sum = count == 0 ? element : sum + element;
        ++count;
    }
    if (count < 2) return sum;
    return sum / static_cast<float>(count);
}

} // namespace foundation::SequenceExtensions
