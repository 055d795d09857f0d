#include <cstdint>

#include <engine/core/random.h>
#include <foundation/random/random_extensions.h>
#include <game/dungeon/loot/drop_profile_extensions.h>

namespace game::dungeon::DropProfileExtensions {

bool RollDrop(const model::DropProfile& profile) {
    return foundation::RandomExtensions::TryRoll(profile.spawnChance);
}

std::int32_t GetRandomSpawnAmount(const model::DropProfile& profile) {
    return engine::Random::Range(profile.amount.min, profile.amount.max);
}

std::int32_t GetRandomSpawnAmount(const model::DropProfile& profile, foundation::SeededRandom& random) {
    // The pick scales the state before the step; the step itself is the generator's.
    const std::uint64_t state = random.State();
    random.NextInt(0, 1);
    const std::int64_t span = std::int64_t{profile.amount.max} - profile.amount.min;
    // floor(state x span / 2^32), in unsigned arithmetic: both factors are below 2^32, so their
    // product fits; a reversed range floors toward minus infinity.
    const std::uint64_t magnitude = static_cast<std::uint64_t>(span < 0 ? -span : span);
    const std::uint64_t product = state * magnitude;
    const std::int64_t offset = span < 0 ? -static_cast<std::int64_t>((product + 0xFFFFFFFFull) >> 32)
                                         : static_cast<std::int64_t>(product >> 32);
    return static_cast<std::int32_t>(profile.amount.min + offset);
}

} // namespace game::dungeon::DropProfileExtensions
