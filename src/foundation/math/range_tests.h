// Open and closed range tests over floats, 32-bit integers and their 2- to
// 4-component vectors; the vector forms test each component on its own. A value
// that is not a number lies in no range.
#pragma once

#include <concepts>
#include <cstdint>

#include <glm/glm.hpp>

namespace foundation::Math {

template <class S>
concept RangeScalar = std::same_as<S, float> || std::same_as<S, std::int32_t>;

/// min < value < max: both ends excluded.
template <RangeScalar S>
constexpr bool Between(S value, S min, S max) noexcept {
    return min < value && value < max;
}
template <glm::length_t L, RangeScalar S>
constexpr glm::vec<L, bool> Between(const glm::vec<L, S>& value, const glm::vec<L, S>& min,
                                    const glm::vec<L, S>& max) noexcept {
    return glm::lessThan(min, value) && glm::lessThan(value, max);
}

/// min <= value <= max: both ends included.
template <RangeScalar S>
constexpr bool BetweenInclusive(S value, S min, S max) noexcept {
    return min <= value && value <= max;
}
template <glm::length_t L, RangeScalar S>
constexpr glm::vec<L, bool> BetweenInclusive(const glm::vec<L, S>& value, const glm::vec<L, S>& min,
                                             const glm::vec<L, S>& max) noexcept {
    return glm::lessThanEqual(min, value) && glm::lessThanEqual(value, max);
}

} // namespace foundation::Math
