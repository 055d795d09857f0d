// RandomStream: a small seeded generator that one particle system draws all its
// randomness from, so that a system replays the same picture for the same seed
// whatever else the game draws meanwhile. Float picks include both ends, as the
// game's generator does (engine/core/random.h).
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

private:
    std::uint32_t Next() noexcept;

    std::array<std::uint32_t, 4> _state{};
};

} // namespace engine
