// Conversions between floats and integers that are defined for every input.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

/// Converts with saturation at the integer type's limits; not-a-number gives 0.
/// The fraction is cut toward zero.
template <class Int>
constexpr Int SaturatingCast(double value) noexcept {
    if (value != value) return 0; // not a number
    constexpr double lowest = static_cast<double>(std::numeric_limits<Int>::lowest());
    constexpr double highest = static_cast<double>(std::numeric_limits<Int>::max());
    if (value <= lowest) return std::numeric_limits<Int>::lowest();
    // `highest` may round up past the true maximum (as for 64-bit types), so test with >=.
    if (value >= highest) return std::numeric_limits<Int>::max();
    return static_cast<Int>(value);
}

constexpr std::int32_t SaturatingToInt(float value) noexcept {
    return SaturatingCast<std::int32_t>(static_cast<double>(value));
}

/// Rounds to the nearest whole number, an exact half to the even neighbour.
inline float RoundHalfEven(float value) noexcept {
    return std::nearbyint(value);
}
inline double RoundHalfEven(double value) noexcept {
    return std::nearbyint(value);
}

/// Integer arithmetic that wraps in two's complement, as the content formats expect.
constexpr std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) noexcept {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr std::int32_t WrappingMultiply(std::int32_t a, std::int32_t b) noexcept {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
/// Shifts by the count taken modulo 32.
constexpr std::int32_t ShiftLeft(std::int32_t value, std::int32_t count) noexcept {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)
                                     << (static_cast<std::uint32_t>(count) & 31u));
}

} // namespace engine
