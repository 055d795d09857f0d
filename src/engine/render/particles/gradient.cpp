/*
 * Builds a gradient's key list once, sorted, and looks colours up in it by binary search. Evaluate
 * depends on what the constructor ensures: finite times in ascending order, and a null pointer
 * rather than an empty vector for no keys.
 */
#include <algorithm>
#include <cmath>

#include <engine/content/schema.h>
#include <engine/core/errors.h>
#include <engine/render/particles/gradient.h>

namespace engine {

void GradientKey::Describe(Schema<GradientKey>& schema) {
    schema.Field("time", &GradientKey::time);
    schema.Field("color", &GradientKey::color);
}

Gradient::Gradient(std::initializer_list<GradientKey> keys)
    : Gradient(std::span<const GradientKey>(keys.begin(), keys.size())) {}

Gradient::Gradient(std::span<const GradientKey> keys) {
    if (keys.empty()) return;
    for (const GradientKey& key : keys) {
        // A not-a-number time has no place in the order that the binary searches need, and an
        // infinite one would spoil the division in Evaluate.
        if (!std::isfinite(key.time)) throw ArgumentError("A gradient key's time must be a finite number.");
    }
    auto sorted = std::make_shared<std::vector<GradientKey>>();
    sorted->reserve(keys.size());
    for (const GradientKey& key : keys) {
        // After the keys of equal time, so that those keep the order given.
        const auto at = std::upper_bound(sorted->begin(), sorted->end(), key.time,
                                         [](float t, const GradientKey& other) { return t < other.time; });
        sorted->insert(at, key);
    }
    _keys = std::move(sorted);
}

Color Gradient::Evaluate(float time) const noexcept {
    if (!_keys) return Color::White();
    const std::vector<GradientKey>& keys = *_keys;
    if (!(time > keys.front().time)) return keys.front().color; // not-a-number reads the start
    if (time >= keys.back().time) return keys.back().color;
    // The time is now strictly between the first and last keys, so `next` is neither begin nor
    // end. With keys at 0, 0.5, 0.5 and 1, time 0.5 starts from the second of the equal pair,
    // which makes a hard step.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const GradientKey& key) { return t < key.time; });
    const GradientKey& a = *(next - 1);
    const GradientKey& b = *next;
    // Never divides by zero, as b.time > time >= a.time. Between keys at 0.2 and 0.6, time 0.3
    // gives 0.25.
    const float t = (time - a.time) / (b.time - a.time);
    return {std::lerp(a.color.r, b.color.r, t), std::lerp(a.color.g, b.color.g, t),
            std::lerp(a.color.b, b.color.b, t), std::lerp(a.color.a, b.color.a, t)};
}

std::span<const GradientKey> Gradient::Keys() const noexcept {
    if (!_keys) return {};
    return *_keys;
}

bool operator==(const Gradient& a, const Gradient& b) noexcept {
    // Copies share one vector and empty gradients are both null, so neither needs its keys
    // compared.
    if (a._keys == b._keys) return true;
    const std::span<const GradientKey> x = a.Keys();
    const std::span<const GradientKey> y = b.Keys();
    return std::equal(x.begin(), x.end(), y.begin(), y.end());
}

} // namespace engine
