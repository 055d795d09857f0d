#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <engine/core/random.h>
#include <engine/core/static_state.h>

namespace engine::Random {
namespace {

constexpr std::uint64_t DEFAULT_SEED = 0x5157'4D45'5244'4545ull;

std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint32_t Rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

/// xoshiro128**: small, fast and of good quality.
struct Generator {
    std::array<std::uint32_t, 4> s{};
    std::vector<float> script;
    std::size_t scriptNext = 0;
    std::uint64_t draws = 0;

    explicit Generator(std::uint64_t seed = DEFAULT_SEED) { Reseed(seed); }

    void Reseed(std::uint64_t seed) {
        std::uint64_t state = seed;
        for (std::size_t i = 0; i < 4; i += 2) {
            const std::uint64_t v = SplitMix(state);
            s[i] = static_cast<std::uint32_t>(v);
            s[i + 1] = static_cast<std::uint32_t>(v >> 32);
        }
    }

    std::uint32_t Next() {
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

    bool NextScripted(float& value) {
        if (scriptNext >= script.size()) return false;
        value = std::clamp(script[scriptNext++], 0.f, 1.f);
        if (scriptNext == script.size()) {
            script.clear();
            scriptNext = 0;
        }
        return true;
    }
};

Static<Generator>& State() {
    static Static<Generator> generator;
    return generator;
}

Generator& G() {
    return State().Get();
}

/// 24 random bits spread over 0 to 1 so that both ends are reachable.
float UnitFromBits(std::uint32_t bits) {
    return static_cast<float>(bits >> 8) * (1.f / 16777215.f);
}

} // namespace

void Seed(std::uint64_t seed) {
    G().Reseed(seed);
}

float Value() {
    Generator& g = G();
    ++g.draws;
    float value;
    if (g.NextScripted(value)) return value;
    return UnitFromBits(g.Next());
}

float Range(float first, float second) {
    // Exact at both ends and never outside them, even for equal or adjacent ends.
    return std::lerp(first, second, Value());
}

std::int32_t Range(std::int32_t min, std::int32_t max) {
    if (min == max) return min;
    Generator& g = G();
    ++g.draws;
    const bool reversed = min > max;
    const std::int64_t low = reversed ? std::int64_t{max} + 1 : std::int64_t{min};
    const std::uint64_t span =
        static_cast<std::uint64_t>(reversed ? std::int64_t{min} - max : std::int64_t{max} - min);
    float scripted;
    std::uint64_t offset;
    if (g.NextScripted(scripted)) {
        offset = std::min<std::uint64_t>(
            static_cast<std::uint64_t>(static_cast<double>(scripted) * static_cast<double>(span)), span - 1);
    } else {
        // Lemire's multiply-and-reject: unbiased and deterministic.
        std::uint64_t product = std::uint64_t{g.Next()} * span;
        std::uint32_t low32 = static_cast<std::uint32_t>(product);
        if (low32 < span) {
            const std::uint32_t threshold = static_cast<std::uint32_t>((0x1'0000'0000ull - span) % span);
            while (low32 < threshold) {
                product = std::uint64_t{g.Next()} * span;
                low32 = static_cast<std::uint32_t>(product);
            }
        }
        offset = product >> 32;
    }
    return static_cast<std::int32_t>(low + static_cast<std::int64_t>(offset));
}

std::uint32_t Bits() {
    ++G().draws;
    return G().Next();
}

void Script(std::span<const float> values) {
    Generator& g = G();
    g.script.assign(values.begin(), values.end());
    g.scriptNext = 0;
}

void Script(std::initializer_list<float> values) {
    Script(std::span<const float>(values.begin(), values.size()));
}

std::uint64_t DrawCount() {
    return G().draws;
}

namespace detail {
void Reset() {
    G() = Generator{};
}
} // namespace detail

} // namespace engine::Random
