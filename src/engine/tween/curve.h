// Curve: a keyed curve with tangents, as designers draw them. Between two keys
// the value follows a cubic Hermite segment shaped by the first key's out
// tangent and the second key's in tangent (slopes in value per unit of time);
// before the first key and after the last it holds their values. An infinite
// tangent makes the segment a step that holds the first key's value.
//
// A curve is an immutable value: its keys are shared between copies, so copying
// one (into a tween, say) allocates nothing. A curve can ease a tween, read at
// the tween's linear progress from 0 to 1. Content authors a curve as a list
// of keys (see engine/content/field_kind_curve.h).
#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

namespace engine {

template <class T>
class Schema;

struct CurveKey {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;
    float outTangent = 0.f;

    /// Authored as a map of these four fields (see tween_content.h).
    static void Describe(Schema<CurveKey>& schema);

    friend constexpr bool operator==(const CurveKey&, const CurveKey&) = default;
};

class Curve {
public:
    /// The empty curve: it reads 0 everywhere.
    Curve() noexcept = default;
    /// Keys in any order; they are sorted by time, keys with equal times kept in the given order.
    /// Raises ArgumentError for a time that is not finite.
    Curve(std::initializer_list<CurveKey> keys);
    explicit Curve(std::span<const CurveKey> keys);

    float Evaluate(float time) const noexcept;

    std::span<const CurveKey> Keys() const noexcept;
    bool IsEmpty() const noexcept { return !_keys; }

    /// Equal keys, whether or not they are shared.
    friend bool operator==(const Curve& a, const Curve& b) noexcept;

private:
    std::shared_ptr<const std::vector<CurveKey>> _keys;
};

} // namespace engine
