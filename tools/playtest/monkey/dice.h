// The monkey's own dice: a small generator whose numbers are the same for a seed on every
// machine and standard library, so that a monkey's session can be played again.
#pragma once

#include <cstdint>

namespace playtest::monkey {

class Dice {
public:
    explicit Dice(std::uint64_t seed)
        : _state(seed ^ 0x6d6f6e6b65790000ULL) {}

    /// SplitMix64.
    std::uint64_t Next() noexcept {
        std::uint64_t z = (_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    /// From 0 up to but not including 1.
    double Unit() noexcept { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    double Between(double low, double high) noexcept { return low + (high - low) * Unit(); }
    /// From 0 up to but not including `count` (0 for none).
    int Below(int count) noexcept {
        return count <= 0 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(count));
    }
    bool Chance(double probability) noexcept { return Unit() < probability; }

private:
    std::uint64_t _state;
};

} // namespace playtest::monkey
