/*
 * Maps draws to integer ranges from one shared stream, which is seeded on first use and again
 * whenever the game's seed has changed.
 */
#include <engine/core/random.h>
#include <engine/core/random_stream.h>
#include <engine/core/static_state.h>
#include <game/dungeon/room/decoration_random.h>

namespace game::dungeon::DecorationRandom {

namespace {

/// Keeps the dressing's stream apart from the game's own though both grow from one seed.
constexpr std::uint64_t SALT = 0x5EED'DEC0'4A7E'0001ull;

struct Stream {
    engine::RandomStream stream{0};
    std::uint64_t seed = 0;
    bool started = false;
};

engine::Static<Stream> s_stream{Stream{}};

engine::RandomStream& Current() {
    Stream& state = s_stream.Get();
    const std::uint64_t seed = engine::Random::CurrentSeed();
    // The flag matters for seed 0, which equals the default and would otherwise leave the stream
    // unsalted.
    if (!state.started || state.seed != seed) {
        state.stream.Seed(seed ^ SALT);
        state.seed = seed;
        state.started = true;
    }
    return state.stream;
}

} // namespace

std::int32_t RangeInclusive(std::int32_t min, std::int32_t max) {
    // A range of one value takes no draw, so the stream does not advance.
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min + 1);
    // For 1 to 3 the span is 3, and a draw of 2^31 gives offset 1, hence 2.
    const std::uint64_t offset = (static_cast<std::uint64_t>(Current().Next()) * span) >> 32;
    return static_cast<std::int32_t>(min + static_cast<std::int64_t>(offset));
}

} // namespace game::dungeon::DecorationRandom
