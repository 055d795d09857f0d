// The authored form of biomes and rooms, and the checks content must pass.
#include <engine/content/content_registry.h>
#include <engine/core/errors.h>
#include <engine/core/type_name.h>
#include <engine/render/field_kind_sprite.h>
#include <game/model/biomes/biomes_collection.h>
#include <game/model/biomes/biomes_types.h>
#include <game/model/checked_record_kind.h>

// These definitions come ahead of the Describe functions because the schemas of LevelConfig and
// BiomesCollection read lists of these types and need them complete. Reading either type then runs
// its ContentProblem overload below.
template <>
struct engine::FieldKind<game::model::BiomeConfig>
    : game::model::CheckedRecordKind<game::model::BiomeConfig> {};
template <>
struct engine::FieldKind<game::model::EnemySpawnEntry>
    : game::model::CheckedRecordKind<game::model::EnemySpawnEntry> {};

namespace game::model {

// Null passes, because a boss, a preview slot or an entry's enemy may be left out. Only Kind() is
// asked, not an authored field such as Biome(): when content runs this check, a referenced asset
// exists with its final type but its own fields are not set yet.
std::optional<FieldProblem> EnemyReferenceProblem(const ContentDefinition* definition, const char* field,
                                                  std::int32_t index) {
    if (!definition || definition->Kind() == ContentKind::Enemy) return std::nullopt;
    // ContentDefinition is polymorphic, so typeid of the dereferenced pointer gives the object's
    // own class and the message names what was actually referenced.
    return FieldProblem{field, "must name an enemy, not " + engine::ShortTypeName(typeid(*definition)),
                        index};
}

// Weight and health go unchecked: an entry with spawnWeight 0 or no enemy still loads, and
// IsValid() tells it from one that can spawn.
std::optional<FieldProblem> ContentProblem(const EnemySpawnEntry& entry) {
    return EnemyReferenceProblem(entry.enemy.TryGet(), "enemy");
}

// Stops at the first problem, so a biome with several reports one per load. The field names given
// here must match those in Describe: the error finds its line by them, and an unmatched name falls
// back to the record's line.
std::optional<FieldProblem> ContentProblem(const BiomeConfig& biome) {
    // The empty field name puts the error on the biome as a whole, which works even when
    // _levelConfigs was left out.
    if (biome.Count() == 0) return FieldProblem{{}, "a biome needs at least one room in _levelConfigs"};
    if (auto problem = EnemyReferenceProblem(biome.endBoss.TryGet(), "endBoss")) return problem;
    for (std::size_t i = 0; i < biome.selectionPreviewEnemies.size(); ++i) {
        // The index carries through to the error: a wrong third entry gives 2, so the label ends
        // in selectionPreviewEnemies[2] and the line is that element's.
        if (auto problem = EnemyReferenceProblem(biome.selectionPreviewEnemies[i].TryGet(),
                                                 "selectionPreviewEnemies", static_cast<std::int32_t>(i)))
            return problem;
    }
    return std::nullopt;
}

void EnemySpawnEntry::Describe(engine::Schema<EnemySpawnEntry>& schema) {
    schema.Field("enemy", &EnemySpawnEntry::enemy);
    schema.Field("health", &EnemySpawnEntry::health);
    schema.Field("spawnWeight", &EnemySpawnEntry::spawnWeight);
}

namespace EnemySpawnEntryCollectionsExtensions {

engine::Ref<const ContentDefinition> GetFeaturedEnemy(std::span<const EnemySpawnEntry> entries) noexcept {
    for (const EnemySpawnEntry& entry : entries) {
        // Tests the reference alone, not IsValid(): for an entry with no enemy, then slime at
        // weight 0, then turnip at weight 1, the result is slime.
        if (entry.enemy) return entry.enemy;
    }
    return {};
}

} // namespace EnemySpawnEntryCollectionsExtensions

void PlayerTargetingConfig::Describe(engine::Schema<PlayerTargetingConfig>& schema) {
    schema.Field("targetingMode", &PlayerTargetingConfig::targetingMode);
    schema.Field("randomOffsetExtents", &PlayerTargetingConfig::randomOffsetExtents);
    schema.Field("predictionLeadTime", &PlayerTargetingConfig::predictionLeadTime);
    schema.Field("predictionJitterExtents", &PlayerTargetingConfig::predictionJitterExtents);
    schema.Field("maxPredictionDistance", &PlayerTargetingConfig::maxPredictionDistance);
}

void HazardConfig::Describe(engine::Schema<HazardConfig>& schema) {
    schema.Field("spawnCount", &HazardConfig::spawnCount);
    schema.Field("initialSpawnDelay", &HazardConfig::initialSpawnDelay);
    schema.Field("spawnInterval", &HazardConfig::spawnInterval);
    schema.Field("telegraphInterval", &HazardConfig::telegraphInterval);
    schema.Field("spawnMode", &HazardConfig::spawnMode);
    schema.Field("spawnAvoidanceRadius", &HazardConfig::spawnAvoidanceRadius);
    schema.Field("wallAvoidanceRadius", &HazardConfig::wallAvoidanceRadius);
    schema.Field("playerTargeting", &HazardConfig::playerTargeting);
    schema.Field("burstMode", &HazardConfig::burstMode);
    schema.Field("sequentialShotDelay", &HazardConfig::sequentialShotDelay);
    schema.Field("onlyShowTelegraphBeforeFirstShot", &HazardConfig::onlyShowTelegraphBeforeFirstShot);
    schema.Field("enemyDamageOverride", &HazardConfig::enemyDamageOverride);
}

// As a static member this can reach the private lists, which other code reads only through
// Enemies(), PrimaryHazard() and SecondaryHazard().
void LevelConfig::Describe(engine::Schema<LevelConfig>& schema) {
    schema.Field("_enemies", &LevelConfig::_enemies);
    schema.Field("_hazards", &LevelConfig::_hazards);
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
    schema.Field("selectionPreviewEnemies", &BiomeConfig::selectionPreviewEnemies);
    schema.Field("hazard", &BiomeConfig::hazard);
    schema.Field("hazardTelegraph", &BiomeConfig::hazardTelegraph);
    schema.Field("secondaryHazard", &BiomeConfig::secondaryHazard);
    schema.Field("secondaryHazardTelegraph", &BiomeConfig::secondaryHazardTelegraph);
    schema.Field("endBoss", &BiomeConfig::endBoss);
    schema.Field("endBossHealth", &BiomeConfig::endBossHealth);
    schema.Field("hungerDrainMultiplier", &BiomeConfig::hungerDrainMultiplier);
    schema.Field("turnOffTheLights", &BiomeConfig::turnOffTheLights);
}

void BiomesCollection::Describe(engine::Schema<BiomesCollection>& schema) {
    schema.Field("_biomeConfigs", &BiomesCollection::_biomeConfigs);
}

// The types nest, from entries, ranges and modes up through rooms and biomes to the collection.
// EnemySpawnEntry and BiomeConfig must be registered before content reads them: without a schema
// their checked read reports an error and yields no value.
void RegisterBiomeTypes(engine::ContentRegistry& registry) {
    registry.AddRecord<EnemySpawnEntry>("EnemySpawnEntry");
    // The ranges come from foundation and may already be in the registry; the lookup keeps this
    // call from adding them a second time.
    if (!registry.FindType(typeid(foundation::MinMax))) registry.AddRecord<foundation::MinMax>("MinMax");
    if (!registry.FindType(typeid(foundation::MinMaxInt)))
        registry.AddRecord<foundation::MinMaxInt>("MinMaxInt");
    registry.AddEnum<SpawnMode>("SpawnMode", {{"SpawnPoints", SpawnMode::SpawnPoints},
                                              {"RandomArea", SpawnMode::RandomArea},
                                              {"PlayerTargeted", SpawnMode::PlayerTargeted}});
    registry.AddEnum<BurstMode>("BurstMode", {{"SimultaneousOnly", BurstMode::SimultaneousOnly},
                                              {"SequentialOnly", BurstMode::SequentialOnly},
                                              {"Alternate", BurstMode::Alternate}});
    registry.AddEnum<TargetingMode>("TargetingMode",
                                    {{"RandomAroundPlayer", TargetingMode::RandomAroundPlayer},
                                     {"PredictVelocity", TargetingMode::PredictVelocity},
                                     {"Alternate", TargetingMode::Alternate}});
    registry.AddRecord<PlayerTargetingConfig>("PlayerTargetingConfig");
    registry.AddRecord<HazardConfig>("HazardConfig");
    registry.AddRecord<LevelConfig>("LevelConfig");
    registry.AddRecord<BiomeConfig>("BiomeConfig");
    // The collection is registered as a data asset, unlike the records above, which are held by
    // value inside it.
    registry.AddDataAsset<BiomesCollection>("BiomesCollection");
}

} // namespace game::model
