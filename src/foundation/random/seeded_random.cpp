#include <cmath>

#include <engine/core/errors.h>
#include <foundation/random/seeded_random.h>

namespace foundation {

SeededRandom::SeededRandom(std::uint32_t seed)
    : _state(seed) {
    if (seed == 0) throw engine::ArgumentError("A seeded generator needs a seed other than 0.");
}

std::uint32_t SeededRandom::NextState() noexcept {
    // Marsaglia's 13, 17, 5 triple: a full period of 2^32 - 1 over the non-zero states.
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return _state;
}

float SeededRandom::NextFloat(float min, float max) {
    // 24 bits give every float step of [0, 1) without rounding.
    const float t = static_cast<float>(NextState() >> 8) * (1.f / 16777216.f);
    if (min == max) return min;
    // Mixing the ends cannot overflow, even for the widest ranges.
    float value = min * (1.f - t) + max * t;
    const float low = min < max ? min : max;
    const float high = min < max ? max : min;
    if (value < low) value = low;
    if (value > high) value = high;
    if (value == max) value = std::nextafter(max, min);
    return value;
}

std::int32_t SeededRandom::NextInt(std::int32_t min, std::int32_t max) {
    const std::uint32_t bits = NextState();
    if (min == max) return min;
    const bool reversed = min > max;
    const std::int64_t low = reversed ? std::int64_t{max} + 1 : std::int64_t{min};
    const std::uint64_t span =
        static_cast<std::uint64_t>(reversed ? std::int64_t{min} - max : std::int64_t{max} - min);
    // Scaling keeps one step per draw; a value's chance is off by at most span / 2^32.
    const std::uint64_t offset = (std::uint64_t{bits} * span) >> 32;
    return static_cast<std::int32_t>(low + static_cast<std::int64_t>(offset));
}

} // namespace foundation
