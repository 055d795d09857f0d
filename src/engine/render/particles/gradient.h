// Gradient: colours keyed over a span of 0 to 1 (a particle's life, a trail's
// length), blended linearly between keys and held before the first and after
// the last. The empty gradient is white everywhere, so that it leaves what it
// multiplies unchanged.
//
// Like a curve, a gradient is an immutable value whose keys are shared between
// copies. Content writes it as a list of keys in any order of time:
//
//   colorOverLifetime: [{ time: 0, color: "#ffffff" }, { time: 1, color: "#ffffff00" }]
#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include <engine/core/math_types.h>

namespace engine {

template <class T>
class Schema;

struct GradientKey {
    float time = 0.f;
    Color color = Color::White();

    static void Describe(Schema<GradientKey>& schema);
    friend constexpr bool operator==(const GradientKey&, const GradientKey&) = default;
};

class Gradient {
public:
    /// The empty gradient: white everywhere.
    Gradient() noexcept = default;
    /// Keys in any order; sorted by time, equal times kept in the given order. Raises ArgumentError
    /// for a time that is not finite.
    Gradient(std::initializer_list<GradientKey> keys);
    explicit Gradient(std::span<const GradientKey> keys);

    Color Evaluate(float time) const noexcept;

    std::span<const GradientKey> Keys() const noexcept;
    bool IsEmpty() const noexcept { return !_keys; }

    friend bool operator==(const Gradient& a, const Gradient& b) noexcept;

private:
    std::shared_ptr<const std::vector<GradientKey>> _keys;
};

} // namespace engine
