// The one seedable random generator of the game. The same seed and inputs give
// the same game. Float picks include both ends; integer picks exclude the top.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

namespace engine::Random {

void Seed(std::uint64_t seed);
/// The seed the generator was last given, its default one until then. Streams of
/// their own (room dressing) start from it, so that a seed replays them too.
std::uint64_t CurrentSeed();

/// A float in 0 to 1, both ends included.
float Value();
/// A float between the two ends, both included (either order).
float Range(float first, float second);
/// An integer from `min` up to but excluding `max`; equal ends give `min`; with
/// `min` above `max`, one from above `max` up to and including `min`.
std::int32_t Range(std::int32_t min, std::int32_t max);
/// 32 random bits.
std::uint32_t Bits();

/// Makes the next draws return these values (each in 0 to 1) before the generator
/// takes over again; an integer pick maps its value onto the range. For tests.
void Script(std::span<const float> values);
void Script(std::initializer_list<float> values);
/// Draws made since the world began, scripted ones included.
std::uint64_t DrawCount();

namespace detail {
void Reset();
}

} // namespace engine::Random
