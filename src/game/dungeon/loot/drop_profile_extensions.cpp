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
    const std::int64_t state = random.State();
    random.NextInt(0, 1);
    const std::int64_t span = std::int64_t{profile.amount.max} - profile.amount.min;
    return static_cast<std::int32_t>(profile.amount.min + ((state * span) >> 32));
}

} // namespace game::dungeon::DropProfileExtensions
