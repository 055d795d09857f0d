#include <engine/core/random_stream.h>
#include <engine/core/static_state.h>
#include <game/dungeon/room/decoration_random.h>

namespace game::dungeon::DecorationRandom {

namespace {
constexpr std::uint64_t SEED = 0x5EED'DEC0'4A7E'0001ull;
engine::Static<engine::RandomStream> s_stream{engine::RandomStream(SEED)};
} // namespace

std::int32_t RangeInclusive(std::int32_t min, std::int32_t max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min + 1);
    const std::uint64_t offset = (static_cast<std::uint64_t>(s_stream.Get().Next()) * span) >> 32;
    return static_cast<std::int32_t>(min + static_cast<std::int64_t>(offset));
}

} // namespace game::dungeon::DecorationRandom
