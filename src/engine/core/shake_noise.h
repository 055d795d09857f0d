// Smooth noise for shakes: the same wobble on every machine for the same time.
#pragma once

#include <cstdint>

namespace engine {

/// A value in [-1, 1] that moves smoothly with `t` (one lattice point per whole
/// number); `strand` picks an independent one. Far out (an endless frequency) it holds still.
float ShakeNoise(double t, std::uint32_t strand) noexcept;

} // namespace engine
