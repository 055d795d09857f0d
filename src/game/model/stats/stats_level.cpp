// The level group's wave sizes per biome.
#include <algorithm>
#include <cmath>
#include <limits>

#include <game/model/stats/stats.h>

namespace game::model {

std::uint32_t Level::GetEnemiesPerWaveForBiome(std::int32_t biomeIndex) const noexcept {
    switch (std::clamp(biomeIndex, 0, BIOME_COUNT - 1)) {
    case 0:
        return enemiesPerWaveBiome1;
    case 1:
        return enemiesPerWaveBiome2;
    case 2:
        return enemiesPerWaveBiome3;
    default:
        return enemiesPerWaveBiome4;
    }
}

std::int32_t Level::GetRoomEntryEnemiesForBiome(std::int32_t biomeIndex) const noexcept {
    const float burst =
        std::ceil(roomEntryEnemyWaveMultiplier * static_cast<float>(GetEnemiesPerWaveForBiome(biomeIndex)));
    // Not-a-number and negatives give none; a burst beyond the integers is cut to the largest.
    if (!(burst > 0.f)) return 0;
    if (burst >= static_cast<float>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(burst);
}

} // namespace game::model
