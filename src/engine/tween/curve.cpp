#include <algorithm>
#include <cmath>

#include <engine/core/errors.h>
#include <engine/tween/curve.h>

namespace engine {
namespace {

float Segment(const CurveKey& a, const CurveKey& b, float time) noexcept {
    const float span = b.time - a.time; // > 0: `a` is at or before the time, `b` after it
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float u = (time - a.time) / span;
    const float u2 = u * u;
    const float u3 = u2 * u;
    const float h00 = 2.f * u3 - 3.f * u2 + 1.f;
    const float h10 = u3 - 2.f * u2 + u;
    const float h01 = -2.f * u3 + 3.f * u2;
    const float h11 = u3 - u2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

} // namespace

Curve::Curve(std::initializer_list<CurveKey> keys)
    : Curve(std::span<const CurveKey>(keys.begin(), keys.size())) {}

Curve::Curve(std::span<const CurveKey> keys) {
    if (keys.empty()) return;
    for (const CurveKey& key : keys) {
        // Sorting needs a strict order, which not-a-number would break.
        if (!std::isfinite(key.time)) throw ArgumentError("A curve key's time must be a finite number.");
    }
    auto sorted = std::make_shared<std::vector<CurveKey>>();
    sorted->reserve(keys.size());
    for (const CurveKey& key : keys) {
        // After the keys of equal time: they keep the order given. Curves have few keys.
        const auto at = std::upper_bound(sorted->begin(), sorted->end(), key.time,
                                         [](float t, const CurveKey& other) { return t < other.time; });
        sorted->insert(at, key);
    }
    _keys = std::move(sorted);
}

float Curve::Evaluate(float time) const noexcept {
    if (!_keys) return 0.f;
    const std::vector<CurveKey>& keys = *_keys;
    if (!(time > keys.front().time)) return keys.front().value; // not-a-number reads the start
    if (time >= keys.back().time) return keys.back().value;
    // The first key after `time`; it exists and is not the first key.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const CurveKey& key) { return t < key.time; });
    return Segment(*(next - 1), *next, time);
}

std::span<const CurveKey> Curve::Keys() const noexcept {
    if (!_keys) return {};
    return *_keys;
}

bool operator==(const Curve& a, const Curve& b) noexcept {
    if (a._keys == b._keys) return true;
    const std::span<const CurveKey> x = a.Keys();
    const std::span<const CurveKey> y = b.Keys();
    return std::equal(x.begin(), x.end(), y.begin(), y.end());
}

} // namespace engine
