/*
 * Remaps, wraps and adds numbers within limits. The vector overloads pass through RemapEach and
 * RepeatEach, which call the scalar function for each component, so the rules live in the scalar
 * forms. The float results end in detail::Clamp, which also settles values that are not numbers;
 * the integer steps avoid signed overflow instead.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include <engine/core/errors.h>
#include <engine/core/numeric.h>
#include <foundation/math/clamps.h>

namespace foundation::Math {
namespace {

template <class Vector>
Vector RemapEach(const Vector& srcStart, const Vector& srcEnd, const Vector& dstStart, const Vector& dstEnd,
                 const Vector& x) {
    Vector result;
    for (glm::length_t i = 0; i < Vector::length(); ++i)
        result[i] = ClampedRemap(srcStart[i], srcEnd[i], dstStart[i], dstEnd[i], x[i]);
    return result;
}

template <class Vector>
Vector RepeatEach(const Vector& t, const Vector& length) {
    Vector result;
    for (glm::length_t i = 0; i < Vector::length(); ++i)
        result[i] = Repeat(t[i], length[i]);
    return result;
}

} // namespace

float ClampedRemap(float srcStart, float srcEnd, float dstStart, float dstEnd, float x) {
    float low = dstStart;
    float high = dstEnd;
    // The clamp needs sorted ends, while the interpolation keeps the direction given: from 0..10
    // to 100..0, an x of 12 gives -20 and clamps to 0.
    EnsureSize(low, high);
    const float t = (x - srcStart) / (srcEnd - srcStart);
    return detail::Clamp(dstStart + (dstEnd - dstStart) * t, low, high);
}
engine::Vector2 ClampedRemap(const engine::Vector2& srcStart, const engine::Vector2& srcEnd,
                             const engine::Vector2& dstStart, const engine::Vector2& dstEnd,
                             const engine::Vector2& x) {
    return RemapEach(srcStart, srcEnd, dstStart, dstEnd, x);
}
engine::Vector3 ClampedRemap(const engine::Vector3& srcStart, const engine::Vector3& srcEnd,
                             const engine::Vector3& dstStart, const engine::Vector3& dstEnd,
                             const engine::Vector3& x) {
    return RemapEach(srcStart, srcEnd, dstStart, dstEnd, x);
}
engine::Vector4 ClampedRemap(const engine::Vector4& srcStart, const engine::Vector4& srcEnd,
                             const engine::Vector4& dstStart, const engine::Vector4& dstEnd,
                             const engine::Vector4& x) {
    return RemapEach(srcStart, srcEnd, dstStart, dstEnd, x);
}

std::int32_t Repeat(std::int32_t t, std::int32_t length) {
    // Tested ahead of the sign, so a negative t with length 0 raises too.
    if (length == 0) throw engine::ArgumentError("Repeat needs a length other than 0.");
    // Two negative arguments could pass the smallest integer, so the sum wraps. With length 5, -1
    // gives 4 and -7 gives -2.
    if (t < 0) return engine::WrappingAdd(t, length);
    return t % length;
}
engine::Vector2Int Repeat(const engine::Vector2Int& t, const engine::Vector2Int& length) {
    return RepeatEach(t, length);
}
engine::Vector3Int Repeat(const engine::Vector3Int& t, const engine::Vector3Int& length) {
    return RepeatEach(t, length);
}
engine::Vector4Int Repeat(const engine::Vector4Int& t, const engine::Vector4Int& length) {
    return RepeatEach(t, length);
}

float Repeat01(float t) {
    // A t of -0.25 gives 0.75; a tiny negative t can round to 1 itself.
    return detail::Clamp(t - std::floor(t), 0.f, 1.f);
}

bool ClampedAdd(std::int32_t max, std::int32_t current, std::int32_t toChange, std::int32_t& changed,
                std::int32_t& newValue) {
    const std::int64_t sum = std::int64_t{current} + toChange;
    // The lower limit is applied last, so a negative max gives 0. With max 100, current 90 and
    // toChange 25 the sum 115 becomes 100, and changed is 10.
    const std::int64_t value = std::max<std::int64_t>(0, std::min<std::int64_t>(max, sum));
    newValue = static_cast<std::int32_t>(value);
    changed = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value - current, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    // A current above max moves even for a change of 0: 120 with max 100 gives a changed of -20
    // and true.
    return newValue != current;
}

} // namespace foundation::Math
