// StatPerLevel<T>: a value that grows linearly with a level, `b` at level 0 and
// `m` more for each level.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include <fmt/format.h>

#include <engine/core/numeric.h>

namespace game::model {

template <class T>
struct StatPerLevel {
    T b{}; ///< The value at level 0.
    T m{}; ///< The value increase for each level.

    /// b + m * level: in wrapping 32-bit arithmetic for int, in float arithmetic
    /// for float; any other T gives its zero.
    T Evaluate(std::int32_t level) const {
        if constexpr (std::is_same_v<T, std::int32_t>) {
            return engine::WrappingAdd(b, engine::WrappingMultiply(m, level));
        } else if constexpr (std::is_same_v<T, float>) {
            return b + m * static_cast<float>(level);
        } else {
            return T{};
        }
    }

    friend bool operator==(const StatPerLevel&, const StatPerLevel&) = default;

    std::size_t Hash() const {
        const std::size_t first = std::hash<T>{}(b);
        return first ^ (std::hash<T>{}(m) + 0x9e3779b97f4a7c15ull + (first << 6) + (first >> 2));
    }

    /// "3 + level * 2"
    std::string ToString() const { return fmt::format("{} + level * {}", b, m); }
};

} // namespace game::model
