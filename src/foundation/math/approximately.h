// Whether two floats count as the same value: health "changes", a shake's
// amplitude "is zero". a and b are equal when |a - b| is below a millionth of
// the larger magnitude, or below eight of the smallest positive floats near 0.
// Identical values (infinities included) are always equal.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace foundation {

inline bool Approximately(float a, float b) noexcept {
    if (a == b) return true;
    const float scale = std::max(std::fabs(a), std::fabs(b));
    const float tolerance = std::max(0.000001f * scale, 8.f * std::numeric_limits<float>::denorm_min());
    return std::fabs(a - b) < tolerance;
}

} // namespace foundation
