// Random decisions on the game's generator (engine::Random): chance rolls, a
// coin flip, counts of successes, a random sign, directions and positions.
// Picks from sequences are in random_picks.h. Main thread only: the generator's
// sequence is shared by the whole game.
#pragma once

#include <cstdint>

#include <engine/core/math_types.h>

namespace foundation::RandomExtensions {

/// True without a draw when the chance is at least 1; otherwise when a draw in
/// 0 to 1 (ends included) is at most the chance. Not-a-number draws and fails.
bool TryRoll(float chance);
/// A fair coin flip.
bool TryRoll();

/// How many of `count` rolls succeed; no draws when the chance is at least 1
/// (all succeed) or at most 0 (none does).
std::uint32_t RollMany(std::uint32_t count, float chance);

/// The multiplier or its negative, with equal chance.
float GetRandomPolarity(float multiplier);

/// True when a pick from 0 up to but excluding the numerator is at least the
/// denominator, so a numerator not above the denominator never succeeds.
bool RandomInt(std::int32_t numerator, std::int32_t denominator);
/// True when a float pick from 0 to the numerator (ends included) is at least
/// the denominator.
bool RandomInt(std::uint32_t numerator, std::uint32_t denominator);

/// A unit vector turned counterclockwise from +x by a pick from 0 to the range
/// (ends included).
engine::Vector2 GetRandomDirection2DRad(float rangeRadians);
engine::Vector2 GetRandomDirection2DDeg(float rangeDegrees);

/// A point with each coordinate picked between the ends (included), x first.
engine::Vector2 GetRandomPositionInBounds(const engine::Vector2& minValues, const engine::Vector2& maxValues);

} // namespace foundation::RandomExtensions
