// RandomStream: a small seeded generator (xoshiro128**, seeded through
// SplitMix64). The game's generator (engine/core/random.h) draws from one; a
// particle system keeps its own, so that it replays the same picture for the
// same seed whatever else the game draws meanwhile. Float picks include both ends.
#pragma once

#include <array>
#include <cstdint>

namespace engine {

class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed) noexcept;

    /// A float in 0 to 1, both ends included.
    float Value() noexcept;
    /// A float between the two ends, both included (either order).
    float Range(float first, float second) noexcept;

    /// The next 32 random bits.
    std::uint32_t Next() noexcept;

private:
    std::array<std::uint32_t, 4> _state{};
};

} // namespace engine
