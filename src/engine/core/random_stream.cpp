/*
 * Expands a 64-bit seed into the four state words, then steps that state once for each draw, so
 * equal seeds replay equal sequences.
 */
#include <cmath>

#include <engine/core/random_stream.h>

namespace engine {
namespace {

std::uint64_t SplitMix(std::uint64_t& state) noexcept {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Needs k from 1 to 31, since shifting a 32-bit value by 32 is undefined.
std::uint32_t Rotl(std::uint32_t x, int k) noexcept {
    return (x << k) | (x >> (32 - k));
}

} // namespace

void RandomStream::Seed(std::uint64_t seed) noexcept {
    std::uint64_t state = seed;
    for (std::size_t i = 0; i < _state.size(); i += 2) {
        // Each mixed value fills two words. Two successive outputs always differ, so the state
        // can't become all zeros, which Next() could never leave.
        const std::uint64_t v = SplitMix(state);
        _state[i] = static_cast<std::uint32_t>(v);
        _state[i + 1] = static_cast<std::uint32_t>(v >> 32);
    }
}

std::uint32_t RandomStream::Next() noexcept {
    // xoshiro128**
    std::array<std::uint32_t, 4>& s = _state;
    const std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

float RandomStream::Value() noexcept {
    // 24 bits spread over 0 to 1 so that both ends are reachable.
    return static_cast<float>(Next() >> 8) * (1.f / 16777215.f);
}

float RandomStream::Range(float first, float second) noexcept {
    return std::lerp(first, second, Value());
}

} // namespace engine
