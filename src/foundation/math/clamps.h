// Clamps, wraps and integer steps. Clamping follows one rule everywhere:
// clamp(v, lo, hi) = max(lo, min(hi, v)) where min and max return their first
// argument when the second is not a number, so a value that is not a number
// clamps to hi.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <type_traits>
#include <utility>

#include <engine/core/math_types.h>

namespace foundation::Math {

namespace detail {
inline float Min(float a, float b) noexcept {
    return (std::isnan(b) || a < b) ? a : b;
}
inline float Max(float a, float b) noexcept {
    return (std::isnan(b) || a > b) ? a : b;
}
inline float Clamp(float value, float lo, float hi) noexcept {
    return Max(lo, Min(hi, value));
}
} // namespace detail

/// Remaps x linearly from the source range to the destination range and clamps
/// it to the destination (either way round). A zero-length source gives a
/// destination end. The vector forms work per component.
float ClampedRemap(float srcStart, float srcEnd, float dstStart, float dstEnd, float x);
engine::Vector2 ClampedRemap(const engine::Vector2& srcStart, const engine::Vector2& srcEnd,
                             const engine::Vector2& dstStart, const engine::Vector2& dstEnd,
                             const engine::Vector2& x);
engine::Vector3 ClampedRemap(const engine::Vector3& srcStart, const engine::Vector3& srcEnd,
                             const engine::Vector3& dstStart, const engine::Vector3& dstEnd,
                             const engine::Vector3& x);
engine::Vector4 ClampedRemap(const engine::Vector4& srcStart, const engine::Vector4& srcEnd,
                             const engine::Vector4& dstStart, const engine::Vector4& dstEnd,
                             const engine::Vector4& x);

/// t + length when t is negative (once, wrapping: a t below -length stays
/// negative), otherwise the remainder of t by length. Raises ArgumentError for
/// a length of 0 (any component of 0 for the vector forms).
std::int32_t Repeat(std::int32_t t, std::int32_t length);
engine::Vector2Int Repeat(const engine::Vector2Int& t, const engine::Vector2Int& length);
engine::Vector3Int Repeat(const engine::Vector3Int& t, const engine::Vector3Int& length);
engine::Vector4Int Repeat(const engine::Vector4Int& t, const engine::Vector4Int& length);

/// t - floor(t), in 0 to 1.
float Repeat01(float t);

/// Swaps the two so that low does not compare greater than high. Among floats a
/// value that is not a number sorts before every number.
template <std::totally_ordered T>
void EnsureSize(T& low, T& high) {
    bool greater;
    if constexpr (std::is_floating_point_v<T>) {
        greater = std::isnan(high) ? !std::isnan(low) : low > high;
    } else {
        greater = high < low;
    }
    if (greater) std::swap(low, high);
}

/// Takes as much of `subtract` from `val` as it holds, and returns what was taken.
template <class U>
    requires(std::same_as<U, std::uint32_t> || std::same_as<U, std::uint8_t>)
U SubtractNoUnderflow(U& val, U subtract) {
    const U taken = val < subtract ? val : subtract;
    val = static_cast<U>(val - taken);
    return taken;
}

/// newValue := current + toChange, at most `max` and at least 0; changed :=
/// newValue - current (saturated to 32 bits). Returns whether the value moved.
/// Computed wide, so no input overflows.
bool ClampedAdd(std::int32_t max, std::int32_t current, std::int32_t toChange, std::int32_t& changed,
                std::int32_t& newValue);

/// A reference to `trueValue` when the test holds, otherwise to `falseValue`.
template <class T>
T& Select(T& falseValue, T& trueValue, bool test) noexcept {
    return test ? trueValue : falseValue;
}
template <class T>
const T& SelectRO(const T& falseValue, const T& trueValue, bool test) noexcept {
    return test ? trueValue : falseValue;
}
// A reference into a temporary would dangle.
template <class T>
const T& SelectRO(const T&&, const T&&, bool) = delete;
template <class T>
const T& SelectRO(const T&, const T&&, bool) = delete;
template <class T>
const T& SelectRO(const T&&, const T&, bool) = delete;

} // namespace foundation::Math
