/*
 * Serves random picks from one shared generator. Value() and the integer Range() count a draw,
 * then take a queued scripted value if there is one and otherwise advance the stream; the float
 * Range() goes through Value(). Bits() counts too but leaves the queue alone. The order of draws
 * decides the results, so an added draw shifts the picks after it.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <engine/core/random.h>
#include <engine/core/random_stream.h>
#include <engine/core/static_state.h>

namespace engine::Random {
namespace {

constexpr std::uint64_t DEFAULT_SEED = 0x5157'4D45'5244'4545ull;

/// The game's one generator, and the values a test has scripted for it.
struct Generator {
    RandomStream stream;
    std::vector<float> script;
    std::size_t scriptNext = 0;
    std::uint64_t draws = 0;

    std::uint64_t seed;

    explicit Generator(std::uint64_t seed = DEFAULT_SEED)
        : stream(seed)
        , seed(seed) {}

    // Keeps the script and the draw count, so values still queued come before the new seed's
    // numbers.
    void Reseed(std::uint64_t value) {
        seed = value;
        stream.Seed(value);
    }
    std::uint32_t Next() { return stream.Next(); }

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

} // namespace

void Seed(std::uint64_t seed) {
    G().Reseed(seed);
}

std::uint64_t CurrentSeed() {
    return G().seed;
}

float Value() {
    Generator& g = G();
    ++g.draws;
    float value;
    if (g.NextScripted(value)) return value;
    return g.stream.Value();
}

float Range(float first, float second) {
    // Exact at both ends and never outside them, even for equal or adjacent ends.
    return std::lerp(first, second, Value());
}

std::int32_t Range(std::int32_t min, std::int32_t max) {
    // Equal ends return before anything is drawn: no count, no scripted value used, the stream
    // unmoved.
    if (min == max) return min;
    Generator& g = G();
    ++g.draws;
    const bool reversed = min > max;
    // 64-bit arithmetic, as the span can exceed an int32. Range(5, 2) gives low 3 and span 3, thus
    // 3, 4 or 5.
    const std::int64_t low = reversed ? std::int64_t{max} + 1 : std::int64_t{min};
    const std::uint64_t span =
        static_cast<std::uint64_t>(reversed ? std::int64_t{min} - max : std::int64_t{max} - min);
    float scripted;
    std::uint64_t offset;
    if (g.NextScripted(scripted)) {
        // With span 6 a scripted 0.5 gives offset 3; a 1 gives 6, which the cap brings down to 5.
        offset = std::min<std::uint64_t>(
            static_cast<std::uint64_t>(static_cast<double>(scripted) * static_cast<double>(span)), span - 1);
    } else {
        // Lemire's multiply-and-reject: unbiased and deterministic.
        std::uint64_t product = std::uint64_t{g.Next()} * span;
        std::uint32_t low32 = static_cast<std::uint32_t>(product);
        if (low32 < span) {
            // The remainder of 2^32 divided by span: 4 for span 6. Low halves under it are redrawn
            // to keep the offsets equally likely; as it is below span, the outer test can skip
            // this division.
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
