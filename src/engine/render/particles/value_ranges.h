// The ranges that a particle's start values are drawn from: a number (or a
// colour) when every particle starts alike, or two ends to pick between.
//
//   startSpeed: 2              # every particle at 2
//   startSpeed: [1, 3]         # each one somewhere from 1 to 3, both included
//   startColor: "#ffcc66"      # one colour
//   startColor: { min: "#ff0000", max: "#ffff00" }   # a mix of the two per particle
//
// Range rules of a field (AtLeast, AtMost) apply to both ends.
#pragma once

#include <engine/content/field_kind.h>
#include <engine/core/math_types.h>
#include <engine/core/random_stream.h>

namespace engine {

struct FloatRange {
    float min = 0.f;
    float max = 0.f;

    constexpr FloatRange() = default;
    constexpr FloatRange(float value) noexcept
        : min(value)
        , max(value) {}
    constexpr FloatRange(float low, float high) noexcept
        : min(low)
        , max(high) {}

    float Pick(RandomStream& random) const noexcept { return random.Range(min, max); }
    float Largest() const noexcept { return min > max ? min : max; }
    friend constexpr bool operator==(const FloatRange&, const FloatRange&) = default;
};

struct ColorRange {
    Color min = Color::White();
    Color max = Color::White();

    constexpr ColorRange() = default;
    constexpr ColorRange(Color color) noexcept
        : min(color)
        , max(color) {}
    constexpr ColorRange(Color low, Color high) noexcept
        : min(low)
        , max(high) {}

    /// One mix of the two ends for all four channels.
    Color Pick(RandomStream& random) const noexcept;
    friend constexpr bool operator==(const ColorRange&, const ColorRange&) = default;
};

template <>
struct FieldKind<FloatRange> : LeafKind<FloatRange> {
    static std::optional<Value> Read(const ContentNode& node, ReadContext& context);
};
template <>
struct IsNumericField<FloatRange> : std::true_type {};

template <>
struct FieldKind<ColorRange> : LeafKind<ColorRange> {
    static std::optional<Value> Read(const ContentNode& node, ReadContext& context);
};

} // namespace engine
