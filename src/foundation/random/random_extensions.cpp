/*
 * Turns draws from engine::Random into rolls, counts, signs, directions and points, keeping no
 * state of its own, so adding, dropping or reordering a draw changes what later callers get.
 */
#include <cmath>

#include <engine/core/random.h>
#include <foundation/math/angles.h>
#include <foundation/random/random_extensions.h>

namespace foundation::RandomExtensions {

bool TryRoll(float chance) {
    if (chance >= 1.f) return true;
    return engine::Random::Value() <= chance;
}

bool TryRoll() {
    return engine::Random::Range(0, 2) == 1;
}

std::uint32_t RollMany(std::uint32_t count, float chance) {
    if (chance >= 1.f) return count;
    // A draw can be exactly 0, which would pass the test in the loop at chance 0; this exit rules
    // that out.
    if (chance <= 0.f) return 0;
    std::uint32_t successes = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (engine::Random::Value() <= chance) ++successes;
    }
    return successes;
}

float GetRandomPolarity(float multiplier) {
    return engine::Random::Range(0, 2) == 1 ? multiplier : -multiplier;
}

bool RandomInt(std::int32_t numerator, std::int32_t denominator) {
    // With 10 and 7 the picks 7, 8 and 9 succeed, a chance of 3 in 10.
    return engine::Random::Range(0, numerator) >= denominator;
}

bool RandomInt(std::uint32_t numerator, std::uint32_t denominator) {
    return engine::Random::Range(0.f, static_cast<float>(numerator)) >= static_cast<float>(denominator);
}

engine::Vector2 GetRandomDirection2DRad(float rangeRadians) {
    const float angle = engine::Random::Range(0.f, rangeRadians);
    return {std::cos(angle), std::sin(angle)};
}

engine::Vector2 GetRandomDirection2DDeg(float rangeDegrees) {
    return GetRandomDirection2DRad(rangeDegrees * Math::DEG_TO_RAD);
}

engine::Vector2 GetRandomPositionInBounds(const engine::Vector2& minValues,
                                          const engine::Vector2& maxValues) {
    // Drawn in separate statements to fix the order; swapping them would give other points from
    // the same generator state.
    const float x = engine::Random::Range(minValues.x, maxValues.x);
    const float y = engine::Random::Range(minValues.y, maxValues.y);
    return {x, y};
}

} // namespace foundation::RandomExtensions
