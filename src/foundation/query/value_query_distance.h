// The element whose position is nearest to (MinByDistance) or farthest from
// (MaxByDistance) a centre, in one pass over the range. Squared distances are
// compared, so no square root is taken; every step is single precision.
//
// Ties keep the earlier element. A distance that is not a number ranks below
// every number: MinByDistance returns the first such element, MaxByDistance
// passes over them unless all distances are not numbers.
#pragma once

#include <functional>
#include <ranges>
#include <type_traits>

#include <engine/core/errors.h>
#include <engine/core/math_types.h>
#include <foundation/query/query_concepts.h>

namespace foundation::ValueQueryExtensions {

namespace detail {

/// The selector gives each element's position as a vector of the centre's type.
template <class Selector, class R, class Center>
concept SelectsPosition =
    foundation::detail::EngineVector<Center> &&
    std::same_as<std::remove_cvref_t<std::invoke_result_t<Selector&, const std::ranges::range_value_t<R>&>>,
                 Center>;

inline float SquaredDistance(engine::Vector2 center, engine::Vector2 position) noexcept {
    const float dx = center.x - position.x;
    const float dy = center.y - position.y;
    return dx * dx + dy * dy;
}
inline float SquaredDistance(engine::Vector3 center, engine::Vector3 position) noexcept {
    const float dx = center.x - position.x;
    const float dy = center.y - position.y;
    const float dz = center.z - position.z;
    return dx * dx + dy * dy + dz * dz;
}

/// -1, 0 or 1; a value that is not a number ranks below every number.
inline int CompareDistances(float a, float b) noexcept {
    if (a < b) return -1;
    if (a > b) return 1;
    if (a == b) return 0;
    const bool aIsNumber = a == a;
    const bool bIsNumber = b == b;
    if (aIsNumber) return 1;
    return bIsNumber ? -1 : 0;
}

/// The element whose distance compares as `wanted` (-1 nearest, 1 farthest) with
/// every other. An empty range of plain values raises IndexOutOfRangeError; one
/// of pointers, references or optionals gives the empty element.
template <std::ranges::input_range R, class Center, class Selector>
std::ranges::range_value_t<R> ByDistance(R& source, Center center, Selector& positionSelector, int wanted) {
    auto it = std::ranges::begin(source);
    const auto end = std::ranges::end(source);
    if (it == end) {
        if constexpr (foundation::detail::HasEmptyElement<std::ranges::range_value_t<R>>) {
            return {};
        } else {
            throw engine::IndexOutOfRangeError();
        }
    }
    std::ranges::range_value_t<R> best = *it;
    float bestDistance = SquaredDistance(center, std::invoke(positionSelector, best));
    for (++it; it != end; ++it) {
        decltype(auto) element = *it;
        const float distance = SquaredDistance(center, std::invoke(positionSelector, element));
        if (CompareDistances(distance, bestDistance) == wanted) {
            best = element;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace detail

/// The element whose `positionSelector(element)` is nearest to `center` (a 2D or 3D vector).
template <std::ranges::input_range R, class Center, class Selector>
    requires detail::SelectsPosition<Selector, R, Center>
std::ranges::range_value_t<R> MinByDistance(R&& source, Center center, Selector positionSelector) {
    return detail::ByDistance(source, center, positionSelector, -1);
}

/// The element whose `positionSelector(element)` is farthest from `center`.
template <std::ranges::input_range R, class Center, class Selector>
    requires detail::SelectsPosition<Selector, R, Center>
std::ranges::range_value_t<R> MaxByDistance(R&& source, Center center, Selector positionSelector) {
    return detail::ByDistance(source, center, positionSelector, 1);
}

} // namespace foundation::ValueQueryExtensions
