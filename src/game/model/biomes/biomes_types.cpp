// The authored form of biomes and rooms, and the checks content must pass.
#include <engine/content/content_registry.h>
#include <engine/core/errors.h>
#include <engine/render/field_kind_sprite.h>
#include <game/model/biomes/biomes_collection.h>
#include <game/model/biomes/biomes_types.h>
#include <game/model/checked_record_kind.h>

template <>
struct engine::FieldKind<game::model::BiomeConfig>
    : game::model::CheckedRecordKind<game::model::BiomeConfig> {};

namespace game::model {

std::optional<std::string> ContentProblem(const BiomeConfig& biome) {
    if (biome.Count() == 0) return "a biome needs at least one room in _levelConfigs";
    return std::nullopt;
}

void LevelConfig::Describe(engine::Schema<LevelConfig>& schema) {
    schema.Field("killScoreRequirement", &LevelConfig::killScoreRequirement);
    schema.Field("chestHealth", &LevelConfig::chestHealth);
    schema.Field("carnivorousPlantHealth", &LevelConfig::carnivorousPlantHealth);
}

void BiomeConfig::Describe(engine::Schema<BiomeConfig>& schema) {
    schema.Field("_levelConfigs", &BiomeConfig::_levelConfigs);
    schema.Field("spiceDrop", &BiomeConfig::spiceDrop);
    schema.Field("dungeonTemplate", &BiomeConfig::dungeonTemplate);
    schema.Field("name", &BiomeConfig::name);
    schema.Field("selectionPreviewImage", &BiomeConfig::selectionPreviewImage);
    schema.Field("endBossHealth", &BiomeConfig::endBossHealth);
    schema.Field("hungerDrainMultiplier", &BiomeConfig::hungerDrainMultiplier);
    schema.Field("turnOffTheLights", &BiomeConfig::turnOffTheLights);
}

void BiomesCollection::Describe(engine::Schema<BiomesCollection>& schema) {
    schema.Field("_biomeConfigs", &BiomesCollection::_biomeConfigs);
}

void RegisterBiomeTypes(engine::ContentRegistry& registry) {
    registry.AddRecord<LevelConfig>("LevelConfig");
    registry.AddRecord<BiomeConfig>("BiomeConfig");
    registry.AddDataAsset<BiomesCollection>("BiomesCollection");
}

} // namespace game::model
