// Tests and random draws over the closed ranges, and the wrappers that compare
// one value with a range (for searching a span of ranges).
#pragma once

#include <cstdint>
#include <type_traits>

#include <engine/core/random.h>
#include <foundation/math/closed_range.h>
#include <foundation/math/range_tests.h>
#include <foundation/random/seeded_random.h>

namespace foundation::MinMaxExtensions {

/// min < value < max: both ends excluded.
template <class T>
constexpr auto Between(const std::type_identity_t<T>& value, const ClosedRange<T>& minMax) noexcept {
    return Math::Between(value, minMax.min, minMax.max);
}

/// min <= value <= max: both ends included.
template <class T>
constexpr auto BetweenInclusive(const std::type_identity_t<T>& value, const ClosedRange<T>& minMax) noexcept {
    return Math::BetweenInclusive(value, minMax.min, minMax.max);
}

/// One draw per component from the game's generator, x first: floats include
/// both ends, integers include min and exclude max (equal ends give min).
template <class T>
T Random(const ClosedRange<T>& range) {
    T result = range.min;
    for (glm::length_t i = 0; i < ClosedRange<T>::LENGTH; ++i) {
        detail::ComponentOf(result, i) =
            engine::Random::Range(detail::ComponentOf(range.min, i), detail::ComponentOf(range.max, i));
    }
    return result;
}

/// One draw per component from the caller's generator, x first, advancing it
/// one step each: min included, max excluded.
template <class T>
T Random(const ClosedRange<T>& range, SeededRandom& random) {
    T result = range.min;
    for (glm::length_t i = 0; i < ClosedRange<T>::LENGTH; ++i) {
        const auto low = detail::ComponentOf(range.min, i);
        const auto high = detail::ComponentOf(range.max, i);
        if constexpr (std::is_integral_v<typename ClosedRange<T>::Scalar>) {
            detail::ComponentOf(result, i) = random.NextInt(low, high);
        } else {
            detail::ComponentOf(result, i) = random.NextFloat(low, high);
        }
    }
    return result;
}

/// A plain value that compares itself with a range: +1 when it lies below the
/// range, -1 when above, 0 inside (ends included). So a span of ranges ordered
/// from the highest to the lowest can be searched for the one holding a value.
template <Math::RangeScalar S>
struct ClosedRangeComparable {
    S value{};

    constexpr ClosedRangeComparable() noexcept = default;
    constexpr ClosedRangeComparable(S plain) noexcept
        : value(plain) {}
    constexpr operator S() const noexcept { return value; }

    constexpr std::int32_t CompareTo(const ClosedRange<S>& other) const noexcept {
        return (other.min > value ? 1 : 0) - (other.max < value ? 1 : 0);
    }
};

using MinMaxComparable = ClosedRangeComparable<float>;
using MinMaxIntComparable = ClosedRangeComparable<std::int32_t>;

constexpr MinMaxComparable AsComparable(float value) noexcept {
    return value;
}
constexpr MinMaxIntComparable AsComparable(std::int32_t value) noexcept {
    return value;
}

} // namespace foundation::MinMaxExtensions
