/*
 * Computes each result directly from its arguments, with no sequence position kept between calls.
 */
#include <cmath>
#include <limits>

#include <engine/core/errors.h>
#include <foundation/math/sequences.h>

namespace foundation::Math {

float Halton(std::int32_t base, std::int32_t index) {
    // With base 1 the division in the loop would never shrink index, so the loop would not end.
    if (base < 2) throw engine::ArgumentError("Halton needs a base of 2 or more.");
    if (index < 1) return std::numeric_limits<float>::quiet_NaN();
    const float b = static_cast<float>(base);
    float fraction = 1.f;
    float result = 0.f;
    while (index > 0) {
        fraction /= b;
        // The digits of index come out lowest first and land mirrored behind the point: base 2,
        // index 6 (binary 110) gives 0 + 0.25 + 0.125 = 0.375.
        result += fraction * static_cast<float>(index % base);
        index /= base;
    }
    return result;
}

float TriangleWave(float f) {
    return 2.f * std::abs(f - std::floor(f + 0.5f)) - 1.f;
}

float SquareWave(float f) {
    return 2.f * (2.f * std::floor(f) - std::floor(2.f * f)) + 1.f;
}

} // namespace foundation::Math
