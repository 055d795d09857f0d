// BiomeId: the biome a piece of content belongs to. Statistics count per biome
// with it; biomes 1 to 4 are the game's, None is content of no biome.
#pragma once

#include <cstdint>

namespace game::model {

enum class BiomeId : std::uint8_t { None = 0, Biome1 = 1, Biome2 = 2, Biome3 = 3, Biome4 = 4 };

namespace BiomeIdExtensions {

/// The number of gameplay biomes.
inline constexpr int COUNT = 4;

constexpr bool IsGameplayBiome(BiomeId biome) noexcept {
    return biome >= BiomeId::Biome1 && biome <= BiomeId::Biome4;
}

/// Biome1 to Biome4 give 0 to 3; any other value gives -1.
constexpr int ToIndex(BiomeId biome) noexcept {
    return IsGameplayBiome(biome) ? static_cast<int>(biome) - 1 : -1;
}

/// A stored number as a biome: its low byte when that names Biome1 to Biome4, else None.
constexpr BiomeId Sanitize(std::int32_t stored) noexcept {
    const auto biome = static_cast<BiomeId>(static_cast<std::uint32_t>(stored) & 0xffu);
    return IsGameplayBiome(biome) ? biome : BiomeId::None;
}

} // namespace BiomeIdExtensions
} // namespace game::model
