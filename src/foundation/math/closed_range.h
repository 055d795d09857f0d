// ClosedRange<T>: an authored pair (min, max) from which code draws values:
// spawn counts, intervals, pitches, distances. T is a float, a 32-bit integer
// or one of their 2- to 4-component vectors; the vector forms work on each
// component on its own and answer with vectors. Nothing keeps min <= max:
// authors enter the ends in that order.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include <fmt/core.h>

#include <engine/content/schema.h>
#include <engine/core/math_types.h>
#include <foundation/math/range_tests.h>

namespace foundation {

namespace detail {
template <class T>
struct RangeShape {
    static constexpr bool VALID = Math::RangeScalar<T>;
    static constexpr glm::length_t LENGTH = 1;
    using Scalar = T;
};
template <glm::length_t L, class S>
struct RangeShape<glm::vec<L, S>> {
    static constexpr bool VALID = Math::RangeScalar<S> && L >= 2 && L <= 4;
    static constexpr glm::length_t LENGTH = L;
    using Scalar = S;
};
/// The i-th component of a scalar or vector (a scalar is its own only component).
template <class V>
constexpr auto& ComponentOf(V& value, glm::length_t i) noexcept {
    if constexpr (std::is_arithmetic_v<std::remove_const_t<V>>) {
        static_cast<void>(i);
        return value;
    } else {
        return value[i];
    }
}
} // namespace detail

template <class T>
concept ClosedRangeValue = detail::RangeShape<T>::VALID;

template <ClosedRangeValue T>
struct ClosedRange {
    using Scalar = typename detail::RangeShape<T>::Scalar;
    static constexpr glm::length_t LENGTH = detail::RangeShape<T>::LENGTH;
    static constexpr bool IS_VECTOR = LENGTH > 1;
    /// -1, 0 or +1, per component for the vector forms.
    using Comparison = std::conditional_t<IS_VECTOR, glm::vec<LENGTH, std::int32_t>, std::int32_t>;
    using Test = std::conditional_t<IS_VECTOR, glm::vec<LENGTH, bool>, bool>;

    T min = T(0);
    T max = T(0);

    static void Describe(engine::Schema<ClosedRange>& schema) {
        schema.Field("min", &ClosedRange::min);
        schema.Field("max", &ClosedRange::max);
    }

    /// max - min (integers wrap).
    constexpr T Extents() const noexcept {
        if constexpr (std::is_integral_v<Scalar>) {
            T result = max;
            for (glm::length_t i = 0; i < LENGTH; ++i)
                detail::ComponentOf(result, i) =
                    static_cast<Scalar>(static_cast<std::uint32_t>(detail::ComponentOf(max, i)) -
                                        static_cast<std::uint32_t>(detail::ComponentOf(min, i)));
            return result;
        } else {
            return max - min;
        }
    }

    // One component's pair of ends.
    constexpr ClosedRange<Scalar> X() const noexcept
        requires IS_VECTOR
    {
        return {min.x, max.x};
    }
    constexpr ClosedRange<Scalar> Y() const noexcept
        requires IS_VECTOR
    {
        return {min.y, max.y};
    }
    constexpr ClosedRange<Scalar> Z() const noexcept
        requires(LENGTH >= 3)
    {
        return {min.z, max.z};
    }
    constexpr ClosedRange<Scalar> W() const noexcept
        requires(LENGTH == 4)
    {
        return {min.w, max.w};
    }
    constexpr void SetX(const ClosedRange<Scalar>& pair) noexcept
        requires IS_VECTOR
    {
        min.x = pair.min;
        max.x = pair.max;
    }
    constexpr void SetY(const ClosedRange<Scalar>& pair) noexcept
        requires IS_VECTOR
    {
        min.y = pair.min;
        max.y = pair.max;
    }
    constexpr void SetZ(const ClosedRange<Scalar>& pair) noexcept
        requires(LENGTH >= 3)
    {
        min.z = pair.min;
        max.z = pair.max;
    }
    constexpr void SetW(const ClosedRange<Scalar>& pair) noexcept
        requires(LENGTH == 4)
    {
        min.w = pair.min;
        max.w = pair.max;
    }

    /// +1 when the value lies below min, -1 when above max, otherwise 0: both
    /// ends count as inside, and a value that is not a number gives 0.
    constexpr Comparison CompareTo(const T& value) const noexcept {
        Comparison result{};
        for (glm::length_t i = 0; i < LENGTH; ++i) {
            const Scalar v = detail::ComponentOf(value, i);
            detail::ComponentOf(result, i) =
                (v < detail::ComponentOf(min, i) ? 1 : 0) - (v > detail::ComponentOf(max, i) ? 1 : 0);
        }
        return result;
    }

    friend constexpr bool operator==(const ClosedRange&, const ClosedRange&) = default;

    // The range on the left: `range > value` holds when the value lies below it,
    // `range < value` when it lies above it.
    friend constexpr Test operator>(const ClosedRange& range, const T& value) noexcept {
        return Holds(range.CompareTo(value), [](std::int32_t c) { return c > 0; });
    }
    friend constexpr Test operator<(const ClosedRange& range, const T& value) noexcept {
        return Holds(range.CompareTo(value), [](std::int32_t c) { return c < 0; });
    }
    friend constexpr Test operator>=(const ClosedRange& range, const T& value) noexcept {
        return Holds(range.CompareTo(value), [](std::int32_t c) { return c >= 0; });
    }
    friend constexpr Test operator<=(const ClosedRange& range, const T& value) noexcept {
        return Holds(range.CompareTo(value), [](std::int32_t c) { return c <= 0; });
    }

private:
    template <class Predicate>
    static constexpr Test Holds(const Comparison& comparison, Predicate predicate) noexcept {
        Test result{};
        for (glm::length_t i = 0; i < LENGTH; ++i)
            detail::ComponentOf(result, i) = predicate(detail::ComponentOf(comparison, i));
        return result;
    }
};

using MinMax = ClosedRange<float>;
using MinMax2 = ClosedRange<glm::vec2>;
using MinMax3 = ClosedRange<glm::vec3>;
using MinMax4 = ClosedRange<glm::vec4>;
using MinMaxInt = ClosedRange<std::int32_t>;
using MinMaxInt2 = ClosedRange<glm::ivec2>;
using MinMaxInt3 = ClosedRange<glm::ivec3>;
using MinMaxInt4 = ClosedRange<glm::ivec4>;

/// "min : max", vectors as "(x, y)": MinMax{1, 2} gives "1 : 2".
template <class T>
std::string ToString(const ClosedRange<T>& range) {
    auto text = [](const T& value) {
        if constexpr (ClosedRange<T>::IS_VECTOR) {
            std::string result = "(";
            for (glm::length_t i = 0; i < ClosedRange<T>::LENGTH; ++i)
                result += (i == 0 ? "" : ", ") + fmt::format("{}", value[i]);
            return result + ")";
        } else {
            return fmt::format("{}", value);
        }
    };
    return text(range.min) + " : " + text(range.max);
}

/// The rectangle from min to max, and back.
constexpr engine::Rect ToRect(const MinMax2& range) noexcept {
    return {range.min.x, range.min.y, range.max.x - range.min.x, range.max.y - range.min.y};
}
constexpr MinMax2 ToMinMax2(const engine::Rect& rect) noexcept {
    return {{rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height}};
}
/// The box with these corners, and back.
inline engine::Bounds ToBounds(const MinMax3& range) noexcept {
    return {(range.min + range.max) * 0.5f, (range.max - range.min) * 0.5f};
}
inline MinMax3 ToMinMax3(const engine::Bounds& bounds) noexcept {
    return {bounds.Min(), bounds.Max()};
}

} // namespace foundation

template <class T>
struct std::hash<foundation::ClosedRange<T>> {
    std::size_t operator()(const foundation::ClosedRange<T>& range) const noexcept {
        using Range = foundation::ClosedRange<T>;
        std::size_t seed = 0;
        auto combine = [&seed](typename Range::Scalar value) {
            seed ^= std::hash<typename Range::Scalar>{}(value) + 0x9E37'79B9u + (seed << 6) + (seed >> 2);
        };
        for (glm::length_t i = 0; i < Range::LENGTH; ++i)
            combine(foundation::detail::ComponentOf(range.min, i));
        for (glm::length_t i = 0; i < Range::LENGTH; ++i)
            combine(foundation::detail::ComponentOf(range.max, i));
        return seed;
    }
};
