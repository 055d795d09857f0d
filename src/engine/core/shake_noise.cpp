/*
 * Blends pseudo-random values at neighbouring whole numbers with a smoothstep curve, keeping no
 * state.
 */
#include <cmath>

#include <engine/core/numeric.h>
#include <engine/core/shake_noise.h>

namespace engine {
namespace {

/// A value in [-1, 1] for each whole number.
float Lattice(std::uint32_t i) noexcept {
    i ^= i >> 16;
    i *= 0x7feb352du;
    i ^= i >> 15;
    i *= 0x846ca68bu;
    i ^= i >> 16;
    return static_cast<float>(i & 0xFFFFu) / 32767.5f - 1.f;
}

} // namespace

float ShakeNoise(double t, std::uint32_t strand) noexcept {
    const double floor = std::floor(t);
    const auto i = static_cast<std::uint32_t>(SaturatingCast<std::int64_t>(floor) & 0xFFFFFFFF);
    // An infinite t would give not-a-number here; 0 keeps the plain lattice value.
    const auto f = std::isfinite(t) ? static_cast<float>(t - floor) : 0.f;
    const float s = f * f * (3.f - 2.f * f);
    // Strands interleave on the lattice: at i = 3, strand 0 reads points 6 and 8, strand 1 reads 7
    // and 9.
    const float a = Lattice(i * 2u + strand);
    const float b = Lattice((i + 1u) * 2u + strand);
    return a + (b - a) * s;
}

} // namespace engine
