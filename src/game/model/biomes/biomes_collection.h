// BiomesCollection: the authored list of biomes. A biome's index here is the
// biome index used everywhere: the kitchen's choice, the save's count of
// biomes completed, the run's biome. Read-only while the game runs.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <engine/scene/data_asset.h>
#include <game/model/biomes/biome_config.h>

namespace game::model {

class BiomesCollection final : public engine::DataAsset {
public:
    using const_iterator = std::vector<BiomeConfig>::const_iterator;

    /// Authored as `_biomeConfigs`.
    static void Describe(engine::Schema<BiomesCollection>& schema);

    std::int32_t Count() const noexcept { return static_cast<std::int32_t>(_biomeConfigs.size()); }
    /// The biome at this index; raises engine::IndexOutOfRangeError outside 0 to Count() - 1.
    const BiomeConfig& operator[](std::int32_t index) const;
    std::span<const BiomeConfig> BiomeConfigs() const noexcept { return _biomeConfigs; }
    const_iterator begin() const noexcept { return _biomeConfigs.begin(); }
    const_iterator end() const noexcept { return _biomeConfigs.end(); }

private:
    std::vector<BiomeConfig> _biomeConfigs;
};

} // namespace game::model
