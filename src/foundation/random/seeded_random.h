// A small seedable generator held by value: a 32-bit xorshift state that the
// owner advances in place, one step per draw. It is separate from the game's
// global generator (engine::Random), so a caller can replay its own sequence.
#pragma once

#include <cstdint>

namespace foundation {

class SeededRandom {
public:
    /// A fixed, valid state.
    SeededRandom() = default;
    /// A zero state would only ever give zero: a seed of 0 raises ArgumentError.
    explicit SeededRandom(std::uint32_t seed);

    std::uint32_t State() const noexcept { return _state; }

    /// A float from `min` up to but excluding `max`; equal ends give `min`, and
    /// reversed ends a value between them (never `max`).
    float NextFloat(float min, float max);
    /// An integer from `min` up to but excluding `max`; equal ends give `min`;
    /// with `min` above `max`, one from above `max` up to and including `min`.
    std::int32_t NextInt(std::int32_t min, std::int32_t max);

    friend bool operator==(const SeededRandom&, const SeededRandom&) = default;

private:
    std::uint32_t NextState() noexcept;

    std::uint32_t _state = 0x6E62'4EB7u;
};

} // namespace foundation
